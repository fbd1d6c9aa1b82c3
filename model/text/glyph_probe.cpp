/*
 * Holds one face opened at kGlyphOutlineHeight and puts the text size into a matrix instead. A
 * point test resets its state, then the outliner feeds the curves back through AddCurve.
 */
#include "model/text/glyph_probe.h"

#include "model/text/glyph_placement.h"

namespace penmoor {
namespace {

bool SameFont(const FontRequest& a, const FontRequest& b) {
  return a.faceName == b.faceName && a.height == b.height && a.width == b.width && a.bold == b.bold &&
         a.italic == b.italic && a.charSet == b.charSet && a.pitchAndFamily == b.pitchAndFamily;
}

}  // namespace

bool CGlyphProbe::SelectStyle(const TextStyle& style) {
  const FontRequest request = style.GetFontRequest(kGlyphOutlineHeight);
  if (face_ == nullptr || !SameFont(face_->Request(), request)) {
    face_ = FontFace::Open(request);
    // The outliner keeps a bare pointer, and the assignment above has destroyed the face it
    // pointed to.
    outliner_.SetFace(face_.get());
  }
  Matrix identity;
  Matrix::SetIdentity(identity);
  PlaceGlyph(style.size, {0, 0}, identity, toTwips_);
  outliner_.matrix = toTwips_;
  return face_ != nullptr;
}

bool CGlyphProbe::OutlineChar(uint16_t code) { return outliner_.OutlineChar(code); }

bool CGlyphPointProbe::Test(uint16_t code, const Point& point, int32_t tolerance) {
  winding_.Reset(point);
  point_ = point;
  tolerance_ = tolerance;
  near_ = false;
  return OutlineChar(code);
}

void CGlyphPointProbe::AddCurve(const Curve& curve) {
  winding_.Add(curve);
  // The winding needs every curve, while nearness is settled by the first close one. A tolerance
  // of 0 turns it off.
  if (!near_ && tolerance_ > 0) {
    near_ = Curve::NearestPoint(curve, point_, tolerance_, nullptr) != kNoParam;
  }
}

}  // namespace penmoor
