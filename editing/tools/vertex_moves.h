// Moving the points where lines meet in a planar map while the Arrow
// drags them. Positions are map units. The edges at a moved point are
// logged for undo and wait for re-insertion (normalisation puts them
// back), so the map keeps its topology until the edit closes.
#pragma once

#include <cstdint>

#include "model/planar/planar_map.h"

namespace penmoor {

// The vertex moves to point and every edge at it follows with its end; a
// straight edge stays straight. 0, or -1 when the undo log cannot grow.
int MoveVertex(PlanarMap& map, Vertex& vertex, const Point& point);

// A smooth joint of exactly two curves moves onto the line between their
// controls, at t (16.16) from the second control toward the first, so
// the curves stay tangent there. Other vertices stay. 0 or -1.
int RecentreSmoothJoint(PlanarMap& map, Vertex& vertex, int32_t t);

// Where a smooth joint lies between the controls of its two curves, as
// RecentreSmoothJoint takes it; one half for any other vertex.
int32_t SmoothJointRatio(const Vertex& vertex);

// A vertex where exactly two edges meet tangentially.
bool IsSmoothJointOfTwo(const Vertex& vertex);

}  // namespace penmoor
