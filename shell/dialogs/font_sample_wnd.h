// CFontSampleWnd: the Font dialog's preview, a piece of text in the style
// chosen, centred on a light grey baseline a quarter up from the bottom.
// It paints as the drawing paints text: through the GDI renderer, with
// outlines filled by the anti-aliasing scan converter above 14 points.
#pragma once

#include <QImage>
#include <QWidget>
#include <string>

#include "model/text/pic_text.h"
#include "model/text/text_style.h"

namespace penmoor {

// Sizes above this many twips are drawn as anti-aliased outlines.
inline constexpr int16_t kOutlineSampleSize = 280;
// The attributes the preview takes: all of a character's but colour.
inline constexpr TextStyleMask kSampleStyleMask = 507;

// The sample's first line: carriage returns in the first 25 characters
// become blanks, cut after the last blank among them when that lies past
// the fourth character, else after 20 characters.
std::string SampleLine(const std::string& sample);

class CFontSampleWnd : public QWidget {
 public:
  CFontSampleWnd(const std::string& sample, const TextStyle& style, QWidget* parent);

  const TextStyle& Style() const { return style_; }
  void SetStyle(const TextStyle& style);
  // What painting shows, at the widget's size and resolution.
  QImage Render() const;
  // Whether Render fills glyph outlines through the scan converter.
  bool DrawsOutlines() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TextStyle style_;
  // Placed anew at the baseline for every picture.
  mutable CPicText text_;
};

}  // namespace penmoor
