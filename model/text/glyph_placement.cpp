/*
 * Derives the style a glyph is drawn in and the matrix that sets it at the pen.
 */
#include "model/text/glyph_placement.h"

#include "model/geometry/fixed.h"
#include "model/geometry/units.h"

namespace penmoor {

TextStyle GlyphStyleOf(const TextStyle& style, int16_t& shift) {
  TextStyle glyph = style;
  uint16_t scriptSize = 0;
  if (style.GetScriptMetrics(scriptSize, shift)) {
    glyph.size = static_cast<int16_t>(scriptSize);
    glyph.avgCharWidth = static_cast<int16_t>(FixMul(kScriptScale, style.avgCharWidth, kFixedFracBits));
  }
  return glyph;
}

// With size equal to kGlyphOutlineHeight the scale is one. The pen offset is not scaled, so it
// stays in twips.
void PlaceGlyph(int32_t size, const Point& pen, const Matrix& after, Matrix& out) {
  const int32_t scale = FixDiv(size, kGlyphOutlineHeight, kFixedFracBits);
  Matrix toPen;
  Matrix::SetScale(scale, scale, toPen);
  toPen.tx = pen.x;
  toPen.ty = pen.y;
  Matrix::Concat(toPen, after, out);
}

}  // namespace penmoor
