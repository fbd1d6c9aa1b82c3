// GlyphOutliner: reads a character's glyph from a face opened at
// kGlyphOutlineHeight and hands it, contour by contour, to a sink as the
// kernel's quadratic curves. Points arrive from the face in 16.16 glyph
// units (y growing downward) and leave as integer glyph units through
// the outliner's matrix, which places them in the sink's space.
#pragma once

#include <cstdint>

#include "model/geometry/curve.h"
#include "model/geometry/matrix.h"
#include "model/geometry/point.h"
#include "platform/fonts/font_face.h"

namespace penmoor {

// Receives one glyph: each contour starts, gets its curves in order
// (closed by a straight curve back to its start, even a zero-length one)
// and ends.
class GlyphCurveSink {
 public:
  virtual void BeginContour(const Point& start) { (void)start; }
  virtual void AddCurve(const Curve& curve) = 0;
  virtual void EndContour() {}

 protected:
  ~GlyphCurveSink() = default;
};

class GlyphOutliner {
 public:
  explicit GlyphOutliner(GlyphCurveSink& sink) : sink_(sink) { Matrix::SetIdentity(matrix); }
  GlyphOutliner(const GlyphOutliner&) = delete;
  GlyphOutliner& operator=(const GlyphOutliner&) = delete;

  // Not owned; null outlines nothing.
  void SetFace(const FontFace* face) { face_ = face; }
  // Feeds the glyph of a character code to the sink; false when there is
  // no face or the glyph has no outline. A blank glyph (a space) feeds
  // nothing and succeeds.
  bool OutlineChar(uint16_t code);

  Matrix matrix;  // glyph units to the sink's space

 private:
  void Emit(const Curve& glyphUnits);

  GlyphCurveSink& sink_;
  const FontFace* face_ = nullptr;
  GlyphOutline outline_;  // kept between characters to reuse its storage
};

}  // namespace penmoor
