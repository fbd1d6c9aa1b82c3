// AreaSet: the areas listed in the buckets of a grid over their bounds,
// as a compressed sparse row, so a query reads only its own buckets.
#include "model/planar/area_set.h"

#include <algorithm>
#include <cmath>

namespace penmoor {

namespace {

// A grid of at most 64 x 64 buckets, about one per area.
constexpr int32_t kMostBucketsPerSide = 64;

int32_t BucketOf(int32_t v, int32_t lo, int32_t hi, int32_t count) {
  const int64_t span = static_cast<int64_t>(hi) - lo + 1;
  const int64_t offset = std::clamp<int64_t>(static_cast<int64_t>(v) - lo, 0, span - 1);
  return static_cast<int32_t>(offset * count / span);
}

}  // namespace

AreaSet::AreaSet(std::vector<Rect> areas) {
  std::erase_if(areas, [](const Rect& r) { return Rect::IsEmpty(r); });
  areas_ = std::move(areas);
  Rect::SetEmpty(bounds_);
  for (const Rect& r : areas_) Rect::Union(bounds_, r, bounds_);
  const int32_t side = static_cast<int32_t>(std::ceil(std::sqrt(static_cast<double>(areas_.size()))));
  columns_ = rows_ = std::clamp(side, 1, kMostBucketsPerSide);
  first_.assign(static_cast<size_t>(columns_) * rows_ + 1, 0);
  // Counted, then placed: each placement advances its bucket's start.
  const auto forEachBucket = [this](const Rect& r, auto visit) {
    int32_t col0, col1, row0, row1;
    BucketRange(r, col0, col1, row0, row1);
    for (int32_t row = row0; row <= row1; ++row) {
      for (int32_t col = col0; col <= col1; ++col) visit(static_cast<size_t>(row) * columns_ + col);
    }
  };
  for (const Rect& r : areas_) forEachBucket(r, [&](size_t b) { ++first_[b + 1]; });
  for (size_t b = 1; b < first_.size(); ++b) first_[b] += first_[b - 1];
  items_.resize(first_.back());
  std::vector<uint32_t> next(first_.begin(), first_.end() - 1);
  for (uint32_t i = 0; i < areas_.size(); ++i) forEachBucket(areas_[i], [&](size_t b) { items_[next[b]++] = i; });
}

void AreaSet::BucketRange(const Rect& r, int32_t& col0, int32_t& col1, int32_t& row0, int32_t& row1) const {
  col0 = BucketOf(r.xmin, bounds_.xmin, bounds_.xmax, columns_);
  col1 = BucketOf(r.xmax, bounds_.xmin, bounds_.xmax, columns_);
  row0 = BucketOf(r.ymin, bounds_.ymin, bounds_.ymax, rows_);
  row1 = BucketOf(r.ymax, bounds_.ymin, bounds_.ymax, rows_);
}

bool AreaSet::Overlaps(const Rect& r) const {
  if (areas_.empty() || Rect::IsEmpty(r) || !Rect::Overlaps(bounds_, r)) return false;
  int32_t col0, col1, row0, row1;
  BucketRange(r, col0, col1, row0, row1);
  for (int32_t row = row0; row <= row1; ++row) {
    for (int32_t col = col0; col <= col1; ++col) {
      const size_t b = static_cast<size_t>(row) * columns_ + col;
      for (uint32_t k = first_[b]; k < first_[b + 1]; ++k) {
        if (Rect::Overlaps(areas_[items_[k]], r)) return true;
      }
    }
  }
  return false;
}

}  // namespace penmoor
