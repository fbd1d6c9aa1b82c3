// AreaSet: a few to a few thousand rects, and whether a rect overlaps any
// of them, at the cost of the rects near it. An edit that reaches only
// around its own edges (a stroke merged into a drawing) describes where
// it reaches with one, instead of one Rect around all of it.
#pragma once

#include <cstdint>
#include <vector>

#include "model/geometry/rect.h"

namespace penmoor {

class AreaSet {
 public:
  // Empty rects are left out.
  explicit AreaSet(std::vector<Rect> areas);

  const std::vector<Rect>& Areas() const { return areas_; }
  // Touching counts, as with Rect::Overlaps.
  bool Overlaps(const Rect& r) const;

 private:
  // The buckets of a coarse grid over the areas' bounds that r meets.
  void BucketRange(const Rect& r, int32_t& col0, int32_t& col1, int32_t& row0, int32_t& row1) const;

  std::vector<Rect> areas_;
  Rect bounds_;
  int32_t columns_ = 1;
  int32_t rows_ = 1;
  // The areas of bucket b are items_[first_[b]] .. items_[first_[b + 1] - 1].
  std::vector<uint32_t> first_;
  std::vector<uint32_t> items_;
};

}  // namespace penmoor
