// The parts of the transform commands that others call.
#pragma once

namespace penmoor {

class CPicObj;

// Scale by Percent opens with the percentage last confirmed in this run.
inline constexpr double kDefaultScalePercent = 100.0;
double LastScalePercent();
// For tests: back to the value at start-up.
void ResetLastScalePercent();

// Takes the object's rotation, slant and scaling away, the centre of its
// bounds kept; nothing for an object without them or with empty bounds.
// Inside an open change.
void RemoveTransform(CPicObj& object);

}  // namespace penmoor
