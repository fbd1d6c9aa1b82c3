#include "editing/commands/smooth_params.h"

#include <algorithm>
#include <array>

#include "model/geometry/units.h"

namespace penmoor {

namespace {

struct Column {
  PackedTolerance line, curve, maxPieceLength, shape, shortChain;
};

// By strength 0, 1, 2+. Straighten allows straight segments and
// recognises shapes, more eagerly with each use; Smooth fits curves
// only, each use with a looser curve tolerance.
constexpr std::array<Column, 3> kStraighten{{
    {0x0A004010, 0x0100FF00, 0x5000FF00, 0x0A004010, 0x0A00FF00},
    {0x0E004015, 0x0200FF00, 0x6400FF00, 0x10004010, 0x0D00FF00},
    {0x14004020, 0x0300FF00, 0x7800FF00, 0x1E004010, 0x1000FF00},
}};
constexpr std::array<Column, 3> kSmooth{{
    {0x01004000, 0x0080FF00, 0x2800FF00, 0x01004000, 0},
    {0x01004000, 0x0300FF00, 0x6400FF00, 0x01004000, 0x0C00FF00},
    {0x01004000, 0x0600FF00, 0x7800FF00, 0x01004000, 0x1000FF00},
}};

constexpr PackedTolerance kCornerReach = 0x0100FF00;
constexpr int32_t kCornerAngle = 30 * kDegree;
// The longest step between flattened points, in screen pixels.
constexpr int32_t kStraightenGapPixels = 15;
constexpr int32_t kSmoothGapPixels = 100;

}  // namespace

RefitParams RefitParamsFor(RefitKind kind, uint16_t strength, int32_t unitsPerPixel) {
  const bool straighten = kind == RefitKind::kStraighten;
  const Column& c = (straighten ? kStraighten : kSmooth)[std::min<uint16_t>(strength, kStrongestRefit)];
  RefitParams params{};
  params.fit.lineTolerance = c.line;
  params.fit.curveTolerance = c.curve;
  params.fit.cornerReach = kCornerReach;
  params.fit.cornerAngle = kCornerAngle;
  params.fit.maxPieceLength = c.maxPieceLength;
  params.fit.maxGap = (straighten ? kStraightenGapPixels : kSmoothGapPixels) * unitsPerPixel;
  params.shape = c.shape;
  params.shortChain = c.shortChain;
  return params;
}

}  // namespace penmoor
