// Stippled lines: blobs of varying size scattered along the path, one
// every spacing, stamped as one fill (or placed by a back end's own).
#include "model/geometry/random16.h"
#include "model/geometry/units.h"
#include "render/renderer/blob_path.h"
#include "render/renderer/path_walker.h"
#include "render/renderer/renderer.h"
#include "render/renderer/stamper.h"
#include "render/renderer/styled_lines.h"

namespace penmoor {
namespace {

// A 16.16 scale of s x 64 makes a blob's radius s twips.
inline constexpr int32_t kBlobScalePerTwip = kFixedOne / kStippleBlobRadius;
inline constexpr int kBlobPoints = 4;
inline constexpr int32_t kBlobJitter = 256;
// Twips. Dots below this radius would vanish on most devices.
inline constexpr int32_t kMinDotSize = 13;
inline constexpr int32_t kMinVisibleDot = 4;
inline constexpr int32_t kMinRadius = 10;
inline constexpr int32_t kMaxRadius = 200;
// Large and medium dots reach at least this size, even on thin lines.
inline constexpr int32_t kMinLargeDot = 40;
inline constexpr int32_t kSpacingPerDensity = 15;
inline constexpr int32_t kMinSpacing = 10;
inline constexpr int32_t kMaxSpacing = 80;

}  // namespace

void LayOutStippledLine(const CRenderer& renderer, const Path& path, const LineStyle& line,
                        Path (&blobs)[kStippleBlobCount], const std::function<void(const StippleDot&)>& visit) {
  PathWalker walker;
  walker.Init(path);
  const int32_t r = Clamp(kMinRadius, line.width / 2, kMaxRadius);
  const int32_t largest = std::max(r, kMinLargeDot);
  const int32_t size =
      Clamp(kMinDotSize, line.params[0] * (largest - kMinDotSize) / 3 + kMinDotSize, largest);
  const int32_t variation = Clamp(0, line.params[1] * size / 4, r);
  const int32_t spacing =
      Clamp(kMinSpacing, (line.params[2] + 1) * kSpacingPerDensity, kMaxSpacing);
  const int32_t scatter = Clamp(kMinRadius, r, kMaxRadius);

  Random16 rng;
  Random16::SeedFromPoint(rng, walker.Position());
  for (int k = kStippleBlobCount - 1; k >= 0; --k) {
    MakeBlobPath(blobs[k], rng, kStippleBlobRadius, kBlobPoints, kBlobJitter);
  }
  const Rect visible = VisibleArea(renderer, size);
  for (int i = 0; !walker.atEnd; ++i, walker.Advance(spacing)) {
    const int32_t s = size + Random16::NextSquared(rng, variation);
    if (s <= kMinVisibleDot) continue;
    Point p = walker.Position();
    Random16::JitterPoint(rng, p, scatter);
    if (!Rect::ContainsPoint(visible, p)) continue;
    visit({i % kStippleBlobCount, s * kBlobScalePerTwip, p});
  }
}

void StrokeStippledLine(CRenderer& renderer, const Path& path, const LineStyle& line) {
  FillStyle fill{};
  fill.colour = line.colour;
  fill.renderMode = line.renderMode;
  Stamper stamper(renderer, fill);
  Path blobs[kStippleBlobCount];
  LayOutStippledLine(renderer, path, line, blobs, [&](const StippleDot& dot) {
    Matrix at;
    Matrix::SetScale(dot.scale, dot.scale, at);
    at.tx = dot.at.x;
    at.ty = dot.at.y;
    stamper.Stamp(blobs[dot.shape], at);
  });
  stamper.End();
}

}  // namespace penmoor
