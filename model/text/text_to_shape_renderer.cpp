/*
 * Turns runs of text into solid faces of a planar map. DrawText places each character with the
 * current matrix, outlines it into a glyph map and adds that to one merge batch, flushed when the
 * run ends. A character that fails does not stop the run.
 */
#include "model/text/text_to_shape_renderer.h"

#include <memory>

#include "model/objects/map_merge_batch.h"
#include "model/text/glyph_map.h"
#include "model/text/glyph_outliner.h"
#include "model/text/glyph_placement.h"

namespace penmoor {

CTextToShapeRenderer::CTextToShapeRenderer(PlanarMap& target) : CRenderer(nullptr, nullptr), target_(target) {}

bool CTextToShapeRenderer::DrawText(int count, const Point& origin, const char* bytes, const int32_t* advances,
                                    const TextStyle& style) {
  const std::unique_ptr<FontFace> face = style.CreateFont(kGlyphOutlineHeight);
  FillStyle fill{};
  fill.kind = kFillSolid;
  fill.colour = style.colour;
  GlyphMap glyph;
  GlyphOutliner outliner(glyph);
  outliner.SetFace(face.get());
  MapMergeBatch batch(target_);
  bool converted = face != nullptr;
  ForEachRunChar(count, bytes, advances, style, origin.x, [&](uint16_t code, int32_t penX) {
    if (face == nullptr || !glyph.Fresh()) {
      converted = false;
      return;
    }
    PlaceGlyph(style.size, {penX, origin.y}, currentMatrix, outliner.matrix);
    const bool outlined = outliner.OutlineChar(code);
    // FillInto stands first so that short-circuiting cannot skip it after an earlier failure.
    converted = glyph.FillInto(batch, fill) && outlined && converted;
  });
  if (batch.Flush() != 0) converted = false;
  // Stays set across runs once one has failed.
  failed = failed || !converted;
  return converted;
}

}  // namespace penmoor
