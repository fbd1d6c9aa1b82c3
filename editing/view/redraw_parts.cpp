#include "editing/view/redraw_parts.h"

#include <cstdint>

namespace penmoor {

namespace {

// Regions of more rectangles than this are drawn as their box: joining
// them would cost more than it saves.
constexpr int kMaxRegionRects = 64;

int64_t PixelCount(const QRect& r) { return int64_t{r.width()} * r.height(); }

// The cost of drawing parts: their pixels and a pass for each.
int64_t DrawCost(const std::vector<QRect>& parts) {
  int64_t cost = 0;
  for (const QRect& part : parts) cost += PixelCount(part) + kRedrawPassPixels;
  return cost;
}

// Joins the pair whose union adds the fewest pixels, while that is fewer
// than a pass costs.
void JoinCheapPairs(std::vector<QRect>& parts) {
  for (;;) {
    std::size_t bestA = 0;
    std::size_t bestB = 0;
    int64_t bestAdded = kRedrawPassPixels;
    for (std::size_t a = 0; a < parts.size(); ++a) {
      for (std::size_t b = a + 1; b < parts.size(); ++b) {
        const int64_t added = PixelCount(parts[a] | parts[b]) - PixelCount(parts[a]) - PixelCount(parts[b]);
        if (added < bestAdded) {
          bestAdded = added;
          bestA = a;
          bestB = b;
        }
      }
    }
    if (bestA == bestB) return;
    parts[bestA] |= parts[bestB];
    parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(bestB));
  }
}

}  // namespace

std::vector<QRect> RedrawnParts(const QRegion& dirty) {
  const std::vector<QRect> box{dirty.boundingRect()};
  if (dirty.rectCount() > kMaxRegionRects) return box;
  std::vector<QRect> parts(dirty.begin(), dirty.end());
  JoinCheapPairs(parts);
  return DrawCost(parts) < DrawCost(box) ? parts : box;
}

}  // namespace penmoor
