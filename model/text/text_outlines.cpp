#include "model/text/text_outlines.h"

#include "model/geometry/curve.h"
#include "model/geometry/matrix.h"
#include "model/planar/styles.h"
#include "model/text/glyph_outliner.h"
#include "model/text/glyph_placement.h"
#include "render/raster/scan_converter.h"

namespace penmoor {
namespace {

// Dimmed fills in the scan converter's dimmed mode.
constexpr RenderMode kDimmedMode = 1;

// Each contour is a non-zero fill chain in glyph units: the converter's
// matrix places the glyph, so a counter wound the other way stays open.
class ScanFillSink : public GlyphCurveSink {
 public:
  ScanFillSink(CScanConverter& converter, const FillStyle& fill) : converter_(converter), fill_(fill) {}

  void BeginContour(const Point& start) override {
    converter_.BeginFill(&fill_, nullptr, start, EdgeKind::NonZero);
  }
  void AddCurve(const Curve& c) override {
    if (c.isLine) {
      converter_.LineTo(c.end);
    } else {
      converter_.CurveTo(c.control, c.end);
    }
  }

 private:
  CScanConverter& converter_;
  const FillStyle& fill_;
};

}  // namespace

bool WantsOutlineText(const CRenderer& r) {
  return (r.flagsB & RenderFlagsB::OutlineText) != 0 && r.scanConverter != nullptr &&
         (r.flagsA & RenderFlagsA::EditedText) == 0;
}

bool DrawTextOutlines(CRenderer& r, int count, const Point& origin, const char* bytes,
                      const int32_t* advances, const TextStyle& style) {
  if (r.scanConverter == nullptr || (style.styleFlags & kStyleTrueType) == 0) return false;
  const std::unique_ptr<FontFace> face = style.CreateFont(kGlyphOutlineHeight);
  if (face == nullptr) return false;
  FillStyle fill{};
  fill.kind = kFillSolid;
  fill.colour = style.colour;
  fill.renderMode = (r.flagsA & RenderFlagsA::Dimmed) != 0 ? kDimmedMode : 0;
  CScanConverter& converter = *r.scanConverter;
  ScanFillSink sink(converter, fill);
  GlyphOutliner outliner(sink);
  outliner.SetFace(face.get());
  converter.AdvancePass();
  bool drawn = true;
  ForEachRunChar(count, bytes, advances, style, origin.x, [&](uint16_t code, int32_t penX) {
    if (!drawn) return;
    Matrix glyph;
    PlaceGlyph(style.size, {penX, origin.y}, r.currentMatrix, glyph);
    converter.SetMatrix(glyph, nullptr);
    drawn = outliner.OutlineChar(code);
  });
  // The converter takes back the renderer's own matrices.
  r.UpdateTransform();
  return drawn;
}

}  // namespace penmoor
