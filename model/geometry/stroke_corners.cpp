// Corners of a stroke: arc lengths, turning angles, and the merging of
// corners that lie too close together to be separate turns.
#include "model/geometry/stroke_fit.h"

#include <cstdlib>

#include "model/geometry/units.h"

namespace penmoor {

namespace {

// A cluster of close corners spans at most this many reaches; a longer
// run of tight turns (a scribble) keeps a corner every few reaches.
constexpr int64_t kMaxClusterReaches = 3;

// The index of the sample reached walking from sample 0 by step (+1 or -1),
// at most count samples, stopping at the first one beyond reach.
int WalkBeyondReach(const int64_t* arc, int count, int step, int32_t reach) {
  int at = 0;
  for (int walked = 0; walked < count; ++walked) {
    at += step;
    if (std::llabs(arc[at] - arc[0]) > reach) break;
  }
  return at;
}

}  // namespace

void ComputeArcLengths(const Point* samples, int n, int64_t* arc) {
  if (n <= 0) return;
  arc[0] = 0;
  for (int i = 1; i < n; ++i) arc[i] = arc[i - 1] + Point::Distance(samples[i - 1], samples[i]);
}

int32_t TurnAngleAt(const Point* samples, const int64_t* arc, int backCount, int forwardCount,
                    int32_t reach) {
  const int forward = WalkBeyondReach(arc, forwardCount, 1, reach);
  const int back = WalkBeyondReach(arc, backCount, -1, reach);
  // Both directions point backward along the stroke, so a straight run
  // gives 0 and a reversal 180 degrees.
  const int32_t backDirection = Point::AngleFrom(samples[back], &samples[0]);
  const int32_t forwardDirection = Point::AngleFrom(samples[0], &samples[forward]);
  int32_t turn = std::abs(backDirection - forwardDirection);
  if (turn > kDeg180) turn = kDeg360 - turn;
  return turn;
}

int FindCorners(const Point* samples, const int64_t* arc, int n, int32_t cornerAngle,
                int32_t maxGap, int32_t reach, uint16_t* corners) {
  const int64_t gap = maxGap != 0 ? maxGap : kFixedMax;
  int count = 0;
  corners[count++] = 0;
  for (int i = 1; i <= n - 2; ++i) {
    const bool nextToGap = arc[i] - arc[i - 1] > gap || arc[i + 1] - arc[i] > gap;
    if (nextToGap || TurnAngleAt(samples + i, arc + i, i, n - i - 1, reach) > cornerAngle) {
      corners[count++] = static_cast<uint16_t>(i);
    }
  }
  corners[count++] = static_cast<uint16_t>(n - 1);
  return count;
}

int MergeCornerClusters(const int64_t* arc, int n, int32_t reach, uint16_t* corners, int count) {
  // Written in place: the kept corner of a closed cluster never lands
  // beyond the cluster's own first slot, which is no longer read.
  int kept = 0;
  int clusterStart = 0;
  for (int j = 1; j < count; ++j) {
    const int64_t step = arc[corners[j]] - arc[corners[j - 1]];
    const int64_t span = arc[corners[j]] - arc[corners[clusterStart]];
    if (step > reach || span > kMaxClusterReaches * reach) {
      corners[kept++] = corners[(clusterStart + j - 1) / 2];
      clusterStart = j;
    }
  }
  // Corners near either end of the stroke merge into that end.
  if (kept == 0) ++kept;
  corners[0] = 0;
  corners[kept++] = static_cast<uint16_t>(n - 1);
  return kept;
}

}  // namespace penmoor
