// CLinePreviewWnd: the Line Style dialog's preview, a test stroke with
// corners and a curve drawn in the style through the GDI renderer and
// the anti-aliasing scan converter; with zoom, one straight stroke at
// four times the size.
#pragma once

#include <QImage>
#include <QWidget>
#include <deque>

#include "model/geometry/path.h"
#include "model/geometry/rect.h"
#include "model/planar/styles.h"

namespace penmoor {

inline constexpr int kPreviewZoom = 4;

// The strokes for the twips rectangle area: one path, or with Break at
// Corners the three straight segments and the curve apart; zoomed, one
// straight segment. pixel: one device pixel in twips.
std::deque<Path> PreviewStrokes(const Rect& area, const LineStyle& style, bool zoom, int32_t pixel);

class CLinePreviewWnd : public QWidget {
 public:
  CLinePreviewWnd(const LineStyle& style, QWidget* parent);

  const LineStyle& Style() const { return style_; }
  bool Zoomed() const { return zoom_; }
  void SetStyle(const LineStyle& style, bool zoom);
  QImage Render() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  LineStyle style_;
  bool zoom_ = false;
};

}  // namespace penmoor
