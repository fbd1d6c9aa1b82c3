// Span regions for the brush tests: regions read back as text per row,
// and discs and rings painted with an ellipse footprint.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <string>

#include "editing/tools/brush_shape.h"
#include "editing/tools/span_region.h"
#include "model/geometry/point.h"

namespace penmoor {

inline constexpr double kPi = 3.14159265358979;

// "x0-x1 x0-x1" for one row, in list order.
inline std::string RowText(const SpanRegion& region, int32_t row) {
  std::string text;
  for (const Span* s = region.FirstSpan(row); s; s = s->next) {
    if (!text.empty()) text += " ";
    text += std::to_string(s->x0) + "-" + std::to_string(s->x1);
  }
  return text;
}

// Every non-empty row's text by row.
inline std::map<int32_t, std::string> RegionRows(const SpanRegion& region) {
  std::map<int32_t, std::string> rows;
  for (int32_t y = region.firstRow; y <= region.lastRow; ++y) {
    if (region.FirstSpan(y)) rows[y] = RowText(region, y);
  }
  return rows;
}

// A round footprint of the given diameter in capture units.
inline void BuildRoundFootprint(BrushFootprint& footprint, int32_t diameter) {
  const BrushShape shape{kBrushEllipse, 0, kFixedOne, diameter, diameter, 0};
  ASSERT_EQ(footprint.Build(shape, kFixedOne), 0);
}

inline void PaintDisc(SpanRegion& region, Point centre, int32_t diameter) {
  BrushFootprint footprint;
  BuildRoundFootprint(footprint, diameter);
  ASSERT_EQ(region.StampSegment(footprint, centre, centre), 0);
}

// A ring as a brush would paint it: a round footprint stamped along the
// 64 sides of a polygon around the centre.
inline void PaintRing(SpanRegion& region, Point centre, int32_t radius, int32_t brushDiameter) {
  BrushFootprint footprint;
  BuildRoundFootprint(footprint, brushDiameter);
  constexpr int kSides = 64;
  auto corner = [&](int i) {
    const double angle = 2 * kPi * i / kSides;
    return Point{centre.x + static_cast<int32_t>(radius * std::cos(angle)),
                 centre.y + static_cast<int32_t>(radius * std::sin(angle))};
  };
  for (int i = 0; i < kSides; ++i) {
    ASSERT_EQ(region.StampSegment(footprint, corner(i), corner(i + 1)), 0);
  }
}

}  // namespace penmoor
