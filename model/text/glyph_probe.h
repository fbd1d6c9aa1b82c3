// Glyph probes: a character's outline tested against something as the
// outliner walks it. CGlyphProbe holds the style's face at glyph size and
// an outliner whose sink is the probe; CGlyphPointProbe asks whether a
// point lies inside a glyph or near its outline (hit testing). The probes
// that classify a glyph against a path or painted area are in
// glyph_region_probes.h.
#pragma once

#include <cstdint>
#include <memory>

#include "model/geometry/curve.h"
#include "model/geometry/matrix.h"
#include "model/geometry/point.h"
#include "model/text/glyph_outliner.h"
#include "model/text/glyph_winding.h"
#include "model/text/text_style.h"
#include "platform/fonts/font_face.h"

namespace penmoor {

class CGlyphProbe : protected GlyphCurveSink {
 public:
  CGlyphProbe() = default;
  CGlyphProbe(const CGlyphProbe&) = delete;
  CGlyphProbe& operator=(const CGlyphProbe&) = delete;

  // The style's face at glyph size, kept while consecutive styles ask for
  // the same font; curves then come out in twips of the style's size,
  // relative to the pen position on the baseline. False when no face
  // could be found.
  bool SelectStyle(const TextStyle& style);
  // False when no style is selected or the glyph has no outline.
  bool OutlineChar(uint16_t code);

 protected:
  void AddCurve(const Curve&) override {}

  GlyphOutliner outliner_{*this};
  Matrix toTwips_;  // glyph units to twips of the selected style

 private:
  std::unique_ptr<FontFace> face_;
};

class CGlyphPointProbe : public CGlyphProbe {
 public:
  // Outlines the character with the point and tolerance (twips, relative
  // to the pen position); the outline result. Afterwards Inside and Near
  // tell where the point lies.
  bool Test(uint16_t code, const Point& point, int32_t tolerance);
  bool Inside() const { return winding_.Inside(); }
  bool Near() const { return near_; }

 private:
  void AddCurve(const Curve& curve) override;

  WindingCounter winding_;
  Point point_{0, 0};
  int32_t tolerance_ = 0;
  bool near_ = false;
};

}  // namespace penmoor
