// Elliptic arcs as the system's path context makes them: cubic Beziers of
// at most a quarter turn each. Boxes are inclusive logical rectangles; the
// y axis points down, so "anticlockwise" is anticlockwise on the page.
#pragma once

#include <vector>

#include "model/geometry/point.h"
#include "platform/metafile/emf_format.h"
#include "platform/metafile/emf_records.h"

namespace penmoor {

// Where the ray from the box's centre towards direction meets the ellipse.
Point ArcRadialPoint(const RECTL32& box, const Point& direction);
Point AngleArcEndPoint(const AngleArcRecord& arc);

struct ArcPoints {
  Point start;
  std::vector<Point> beziers;  // three points a piece: two controls, an end
};

// The arc of the box's ellipse from the start radial to the end radial in
// the given direction; start and end on one radial give the whole ellipse.
ArcPoints EllipseArc(const RECTL32& box, const Point& start, const Point& end, uint32_t direction);
// The whole ellipse, from its rightmost point anticlockwise.
ArcPoints FullEllipse(const RECTL32& box);
// A circle's arc, angles in degrees anticlockwise.
ArcPoints AngleArcPoints(const AngleArcRecord& arc);
// An arc of the ellipse in box from parametric angle start over sweep
// (radians, positive anticlockwise).
ArcPoints ParametricArc(const RECTL32& box, double start, double sweep);

}  // namespace penmoor
