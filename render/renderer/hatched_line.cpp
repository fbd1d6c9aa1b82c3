// Hatched lines: short strokes across the path, one every space, each
// turned, moved and bent a little at random.
#include "model/geometry/random16.h"
#include "model/geometry/units.h"
#include "render/renderer/path_walker.h"
#include "render/renderer/renderer.h"
#include "render/renderer/segment_stroker.h"
#include "render/renderer/styled_lines.h"

namespace penmoor {
namespace {

// Twips.
inline constexpr int32_t kHatchSpaces[4] = {20, 30, 40, 80};
inline constexpr int32_t kHatchRotationDegrees[4] = {0, 20, 60, 180};
inline constexpr int32_t kMinHalfLength = 10;
inline constexpr int32_t kMaxHalfLength = 200;
inline constexpr int32_t kMaxHatchWidth = 80;
// A curve whose ends are closer than this gives no reliable tangent (a
// sliver left at a corner); the part just walked is asked instead.
inline constexpr int32_t kShortCurve = 20;

// The direction of the path at the walker's position.
int32_t PathDirection(const PathWalker& walker) {
  const int32_t remaining = Point::HalfMaxAxisDistance(walker.current.start, walker.current.end);
  const int32_t walked = Point::HalfMaxAxisDistance(walker.walked.start, walker.walked.end);
  // Init sets walked equal to current, so at the path's start the strict comparison falls through
  // to current. Later, 5 left after a walked part of 100 takes the direction at the walked part's
  // end, while 5 left after 3 still uses current.
  if (remaining < kShortCurve && remaining < walked) {
    return Curve::TangentAngle(walker.walked, kFixedOne);
  }
  return Curve::TangentAngle(walker.current, 0);
}

// The line's width sets how long the hatches are, not how thick: width 100 gives a half length of
// 50, width 12 is raised to 10 and width 600 is held to 200.
int32_t HalfLength(const LineStyle& line) { return Clamp(kMinHalfLength, line.width / 2, kMaxHalfLength); }

}  // namespace

// Thickness grows with hatch length: params[0] of 2 and a half length of 50 give 100 / 8 = 12. The
// lower limit of 1 keeps a zero parameter from giving a zero width.
int16_t HatchedLineWidth(const LineStyle& line) {
  return static_cast<int16_t>(Clamp(1, line.params[0] * HalfLength(line) / 8, kMaxHatchWidth));
}

void LayOutHatchedLine(const CRenderer& renderer, const Path& path, const LineStyle& line,
                       const std::function<void(const Curve&)>& visit) {
  PathWalker walker;
  walker.Init(path);
  Random16 rng;
  // Seeding from the path's first point makes the same path and line repeat the same hatches each
  // time they are laid out.
  Random16::SeedFromPoint(rng, walker.Position());
  const int32_t r = HalfLength(line);
  const int32_t space = kHatchSpaces[Clamp(0, line.params[1], 3)];
  const int32_t rotation = kHatchRotationDegrees[Clamp(0, line.params[2], 3)] * kDegree;
  // Each variation is a share of the half length and never exceeds it: with r = 50, params[3] of 2
  // gives 100 / 5 = 20.
  const int32_t jiggle = Clamp(0, line.params[3] * r / 5, r);
  const int32_t bend = Clamp(0, line.params[4] * r / 3, r);
  const int32_t lengthVariation = Clamp(0, line.params[5] * r / 3, r);
  // Only a hatch's centre is tested below, so the margin covers r, a length variation of up to
  // another r, and the stroke's width.
  const Rect visible = VisibleArea(renderer, 2 * r + HatchedLineWidth(line));

  // The table keeps space at 20 or more. Advance(0) would not move the walker and this loop would
  // not end.
  for (; !walker.atEnd; walker.Advance(space)) {
    const int32_t direction = PathDirection(walker);
    Point half;
    Point::FromPolar(r + Random16::Next(rng, lengthVariation),
                     direction + kDeg90 + Random16::Next(rng, rotation), nullptr, half);
    Point centre = walker.Position();
    Random16::JitterPoint(rng, centre, jiggle);
    Curve hatch;
    Curve::SetLine(centre + half, centre - half, hatch);
    if (bend != 0) {
      Point control = hatch.control;
      Random16::JitterPoint(rng, control, bend);
      Curve::Set(hatch.start, control, hatch.end, hatch);
    }
    // The test comes after the random draws, so a hatch out of view still uses up its numbers.
    // Skipping it earlier would change all the hatches after it as the view scrolls.
    if (Rect::ContainsPoint(visible, centre)) visit(hatch);
  }
}

void StrokeHatchedLine(CRenderer& renderer, const Path& path, const LineStyle& line) {
  SegmentStroker stroker(renderer, line);
  // This replaces the width in line, which stands for hatch length here.
  stroker.SetWidth(HatchedLineWidth(line));
  LayOutHatchedLine(renderer, path, line, [&](const Curve& hatch) {
    stroker.AddCurve(hatch);
    // Ends the stroke after each hatch, so that one stroker can serve them all without joining
    // them.
    stroker.Finish();
  });
}

}  // namespace penmoor
