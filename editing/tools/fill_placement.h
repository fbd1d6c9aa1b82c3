// Placing a gradient or pattern fill on the area it is about to fill: a
// linear or peaked gradient is stretched over the area along the user's
// drag (or along its own direction), a radial one is centred where the
// drag ended and reaches the area's farthest point, a hatch turns to the
// drag's direction. The matrix maps the fill's own square onto the area.
#pragma once

#include <cstdint>

#include "model/geometry/point.h"
#include "model/planar/planar_map.h"
#include "model/planar/styles.h"

namespace penmoor {

// Whether the Paint Bucket and the Brush place gradients and patterns
// from the click, or leave the fill's own matrix as it is.
enum class GradientMode : int32_t { kClickPosition = 0, kLockGradient = 1 };

// What the drag after a click gave, in twips: its ends, and whether it
// went far enough to set a direction.
struct FillDrag {
  bool dragged;
  Point start;
  Point end;
};

// The feedback the drag after a click shows: none (the fill is not
// placed), the line of a direction, or a handle at a radial centre.
enum class FillDragFeedback : uint8_t { kNone, kLine, kHandle };

FillDragFeedback FillDragFeedbackFor(const FillStyle& fill, GradientMode mode);

// Sets fill's matrix for the edges bordering loop, or without a loop for
// the edges bordering a selected fill (selectedOnly) or all edges; loops
// must be built. drag is the drag after the click, null when there was no
// click (a brush stroke). Returns whether the matrix was set: a solid or
// stipple fill, a locked gradient or no edges leave it as it is.
bool PlaceFill(const PlanarMap& map, const Loop* loop, bool selectedOnly, GradientMode mode,
               const FillDrag* drag, FillStyle& fill);

}  // namespace penmoor
