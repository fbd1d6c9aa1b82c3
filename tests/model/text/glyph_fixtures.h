// Glyphs read back for the glyph tests: each contour's curves as the
// outliner hands them over, and a glyph's bounds in twips of a style
// relative to its pen position on the baseline.
#pragma once

#include <memory>
#include <vector>

#include "model/geometry/curve.h"
#include "model/geometry/matrix.h"
#include "model/geometry/rect.h"
#include "model/text/glyph_outliner.h"
#include "model/text/glyph_placement.h"
#include "model/text/text_style.h"

namespace penmoor {

class ContourLog : public GlyphCurveSink {
 public:
  void BeginContour(const Point& start) override { contours.push_back({start, {}}); }
  void AddCurve(const Curve& c) override { contours.back().curves.push_back(c); }

  struct Contour {
    Point start;
    std::vector<Curve> curves;
  };
  std::vector<Contour> contours;
};

// The glyph of code in the style, scaled to twips at the pen (0, 0).
inline ContourLog OutlineOf(uint16_t code, const TextStyle& style, bool* outlined = nullptr) {
  ContourLog log;
  const std::unique_ptr<FontFace> face = style.CreateFont(kGlyphOutlineHeight);
  GlyphOutliner outliner(log);
  outliner.SetFace(face.get());
  Matrix identity;
  Matrix::SetIdentity(identity);
  PlaceGlyph(style.size, {0, 0}, identity, outliner.matrix);
  const bool ok = outliner.OutlineChar(code);
  if (outlined != nullptr) *outlined = ok;
  return log;
}

inline Rect GlyphBounds(uint16_t code, const TextStyle& style) {
  Rect bounds;
  Rect::SetEmpty(bounds);
  for (const ContourLog::Contour& contour : OutlineOf(code, style).contours) {
    for (const Curve& c : contour.curves) {
      Rect r;
      Curve::Bounds(c, r);
      Rect::Union(bounds, r, bounds);
    }
  }
  return bounds;
}

inline Point Centre(const Rect& r) { return {(r.xmin + r.xmax) / 2, (r.ymin + r.ymax) / 2}; }

}  // namespace penmoor
