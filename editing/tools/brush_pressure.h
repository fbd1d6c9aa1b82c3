// Pen pressure during a brush stroke: the tablet's normal-pressure axis
// mapped onto the footprint size (full pressure paints the shape at its
// size) and onto the scale of the pressure cursor.
#pragma once

#include <cstdint>

namespace penmoor {

struct BrushPressure {
  bool enabled = false;  // the tablet delivers pressure and the shape uses it
  int32_t minimum = 0;   // the axis minimum
  int32_t range = 1;     // maximum - minimum, at least 1
  int32_t last = 1;      // pressure above the minimum, 0..range; full at the start

  // Turns pressure on for an axis of minimum..maximum.
  void Start(int32_t axisMinimum, int32_t axisMaximum);
  // Takes a raw pressure reading; true when the footprint must be rebuilt
  // (pressure is on and the clamped value changed).
  bool Update(int32_t reading);
  // 16.16 factor for BrushFootprint::Build: 4.0 at full pressure, since
  // the capture raster has four units per pixel.
  int32_t FootprintFactor() const;
  // 16.16 factor of the brush-shaped cursor: 1.0 at full pressure.
  int32_t CursorScale() const;
};

}  // namespace penmoor
