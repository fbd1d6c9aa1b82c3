// The brush footprint: the tool's shape description (BrushShape) and the
// run of horizontal spans it stamps into the capture raster
// (BrushFootprint). The capture raster has four units per screen pixel,
// so a footprint built with kCaptureFootprintFactor has the shape's size
// in screen pixels.
#pragma once

#include <cstdint>
#include <memory>

#include "model/geometry/units.h"

namespace penmoor {

inline constexpr int32_t kCaptureUnitsPerPixel = 4;
inline constexpr int32_t kCaptureFootprintFactor = kCaptureUnitsPerPixel * kFixedOne;

inline constexpr int32_t kBrushEllipse = 0;
inline constexpr int32_t kBrushRectangle = 1;
inline constexpr int32_t kBrushSlantedBar = 2;

// Six int32 fields, copied as a block.
struct BrushShape {
  int32_t kind;
  int32_t usePressure;  // flag
  int32_t scale;        // 16.16: the chosen brush size
  int32_t width;        // screen pixels at scale 1.0
  int32_t height;
  int32_t slant;  // slanted bar: pixels from the bottom row's centre to the top row's

  friend constexpr bool operator==(const BrushShape&, const BrushShape&) = default;
};

inline constexpr BrushShape kInitialBrushShape{kBrushEllipse, 0, kFixedOne, 20, 20, 0};

// The shape's width and height at size factor x shape.scale (16.16).
void GetBrushShapeSize(const BrushShape& shape, int32_t factor, int32_t& width, int32_t& height);

// sqrt(1 - t^2) for t in 16.16 (0..1), from a 17-entry table with linear
// interpolation inside each sixteenth; 1.0 at t <= 0, 0 at t >= 1.0.
int32_t CircleHalfWidth(int32_t t);

// The brush as spans around its centre: rows firstRow..lastRow, each from
// Left(row) to Right(row), both relative to the centre.
class BrushFootprint {
 public:
  int16_t firstRow = 0;
  int16_t lastRow = -1;  // empty until built

  // Rebuilds for the shape at size factor x shape.scale (16.16). 0, or -1
  // when the row arrays cannot be allocated (the footprint is then empty).
  int Build(const BrushShape& shape, int32_t factor);

  bool IsEmpty() const { return lastRow < firstRow; }
  int16_t Left(int32_t row) const { return left_[row - firstRow]; }
  int16_t Right(int32_t row) const { return right_[row - firstRow]; }
  // The smallest Left and the largest Right over all rows.
  void GetExtent(int32_t& leftmost, int32_t& rightmost) const;

 private:
  int Allocate(int32_t first, int32_t last);
  void BuildEllipse(int32_t w, int32_t h);
  void BuildSlantedBar(int32_t w, int32_t h, int32_t slant);

  std::unique_ptr<int16_t[]> left_;
  std::unique_ptr<int16_t[]> right_;
};

}  // namespace penmoor
