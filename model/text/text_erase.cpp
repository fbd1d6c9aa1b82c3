// Erasing the characters under an eraser's stroke: characters whose
// boxes lie in the painted area go, and of those whose boxes it crosses,
// the ones whose glyphs it covers.
#include <utility>
#include <vector>

#include "model/planar/planar_map.h"
#include "model/text/glyph_region_probes.h"
#include "model/text/painted_area.h"
#include "model/text/pic_text.h"
#include "model/text/placed_chars.h"
#include "model/text/placed_glyph.h"

namespace penmoor {
namespace {

// Blanks have no ink; they are erased by a box one advance wide reaching
// a quarter of the size above the baseline, about where a word's small
// letters stand.
constexpr int32_t kBlankHeightDivisor = 4;

Rect EraseBox(const CPicText& text, const TextLine& line, int64_t pen, const TextChar& c) {
  if (HasInk(c)) return PlacedInk(line, pen, c);
  Rect box;
  Rect::FromCoords(SaturateInt32(pen), line.baseline - text.styles[c.style].size / kBlankHeightDivisor,
                   SaturateInt32(pen + c.laidAdvance), line.baseline, box);
  return box;
}

}  // namespace

void CPicText::EraseUnder(PlanarMap& paint) {
  EnsureLayout();
  if (ClassifyRectAgainstMap(paint, inkBounds, &matrix) == kOutside) return;
  CGlyphShapeProbe probe;
  auto covered = [&](const TextLine& line, int64_t pen, const TextChar& c) {
    const Classification box = ClassifyRectAgainstMap(paint, EraseBox(*this, line, pen, c), &matrix);
    if (box != kCrossing || !HasInk(c)) return box == kInside;
    const PlacedGlyph glyph = PlacedGlyph::Of(*this, line, pen, c);
    if (!probe.SelectStyle(glyph.style)) return false;
    Matrix placement;
    glyph.ToParent(matrix, placement);
    return probe.Classify(c.code, paint, placement) == kInside;
  };
  // Marked characters as ranges [first, end) of consecutive indexes,
  // collected before any is deleted: deleting changes the layout.
  std::vector<std::pair<int32_t, int32_t>> ranges;
  for (const TextLine& line : lines) {
    if (!Rect::IsEmpty(line.ink) && ClassifyRectAgainstMap(paint, line.ink, &matrix) == kOutside) continue;
    ForEachPlacedChar(*this, line, [&](int32_t k, int64_t pen, const TextChar& c) {
      if (!covered(line, pen, c)) return false;
      if (!ranges.empty() && ranges.back().second == k) {
        ranges.back().second = k + 1;
      } else {
        ranges.emplace_back(k, k + 1);
      }
      return false;
    });
  }
  // From the last range back, so the earlier indexes stay valid. The last
  // paragraph mark is never selected, so it stays.
  for (auto range = ranges.rbegin(); range != ranges.rend(); ++range) {
    SetSelection(range->first, range->second);
    DeleteSelection();
  }
}

}  // namespace penmoor
