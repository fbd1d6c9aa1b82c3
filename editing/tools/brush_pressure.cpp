#include "editing/tools/brush_pressure.h"

#include <algorithm>

#include "editing/tools/brush_shape.h"
#include "model/geometry/fixed.h"

namespace penmoor {

void BrushPressure::Start(int32_t axisMinimum, int32_t axisMaximum) {
  enabled = true;
  minimum = axisMinimum;
  const int64_t span = int64_t{axisMaximum} - axisMinimum;
  range = static_cast<int32_t>(std::clamp<int64_t>(span, 1, INT32_MAX));
  last = range;
}

bool BrushPressure::Update(int32_t reading) {
  if (!enabled) return false;
  // The comparison is with the clamped value: readings at or below the
  // minimum all paint the smallest footprint and need no rebuild.
  const auto v = static_cast<int32_t>(std::clamp<int64_t>(int64_t{reading} - minimum, 0, range));
  if (v == last) return false;
  last = v;
  return true;
}

int32_t BrushPressure::FootprintFactor() const {
  return FixDiv(SaturateInt32(int64_t{kCaptureUnitsPerPixel} * last), range, kFixedFracBits);
}

int32_t BrushPressure::CursorScale() const { return FixDiv(last, range, kFixedFracBits); }

}  // namespace penmoor
