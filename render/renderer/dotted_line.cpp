// Dotted lines: round dots of the line's width, one every spacing along
// the path, stamped as one fill.
#include "model/geometry/units.h"
#include "render/renderer/path_walker.h"
#include "render/renderer/renderer.h"
#include "render/renderer/stamper.h"
#include "render/renderer/styled_lines.h"

namespace penmoor {
namespace {

// Twips. Dots stay visible on hairlines and affordable on thick lines;
// spacing is capped so that very wide lines still read as dotted.
inline constexpr int32_t kMinDotRadius = 5;
inline constexpr int32_t kMaxDotRadius = 200;
inline constexpr int32_t kMinDotSpacing = 5;
inline constexpr int32_t kMaxDotSpacing = 400;
// The dot is made at this radius and scaled down to its size (16.16
// scale r x 64): an ellipse as small as a dot would come out lopsided.
inline constexpr int32_t kDotModelRadius = 1024;
inline constexpr int32_t kDotScalePerTwip = kFixedOne / kDotModelRadius;

}  // namespace

DotLayout DottedLineLayout(const LineStyle& line) {
  const int32_t r = Clamp(kMinDotRadius, line.width / 2, kMaxDotRadius);
  return {r, Clamp(kMinDotSpacing, line.params[0] + 2 * r, kMaxDotSpacing)};
}

void StrokeDottedLine(CRenderer& renderer, const Path& path, const LineStyle& line) {
  const auto [r, spacing] = DottedLineLayout(line);
  Path dot;
  if (MakeEllipsePath(
          dot, {-kDotModelRadius, kDotModelRadius, -kDotModelRadius, kDotModelRadius}) != 0) {
    return;
  }
  const Rect visible = VisibleArea(renderer, r);
  FillStyle fill{};
  fill.colour = line.colour;
  fill.renderMode = line.renderMode;
  Stamper stamper(renderer, fill);
  PathWalker walker;
  for (walker.Init(path); !walker.atEnd; walker.Advance(spacing)) {
    const Point& p = walker.Position();
    if (!Rect::ContainsPoint(visible, p)) continue;
    Matrix at;
    Matrix::SetScale(r * kDotScalePerTwip, r * kDotScalePerTwip, at);
    at.tx = p.x;
    at.ty = p.y;
    stamper.Stamp(dot, at);
  }
  stamper.End();
}

}  // namespace penmoor
