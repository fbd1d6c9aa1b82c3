// A planar map to draw, built from strokes in twips, with the styles the
// shape tests use.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "model/planar/map_ops.h"
#include "model/planar/planar_map.h"
#include "tests/support/planar_fixtures.h"

namespace penmoor {

inline constexpr uint32_t kRed = 0xFF0000FF;
inline constexpr uint32_t kGreen = 0xFF00FF00;
inline constexpr uint32_t kBlue = 0xFFFF0000;
inline constexpr uint32_t kBlack = 0xFF000000;
inline constexpr uint32_t kWhite = 0xFFFFFFFF;

class ShapeFixture : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(InitPlanarMap(map, nullptr), 0); }

  void Stroke(const std::string& twips, StrokeStyle style) {
    ASSERT_EQ(AddStroke(map, twips, style), 0) << twips;
  }
  // A square face, clockwise, filled on its inside.
  void Square(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint16_t line, uint16_t fill) {
    Stroke(ClockwiseSquare(x0, y0, x1, y1), {line, 0, fill});
  }
  void SelectLineAt(Point twips) {
    Edge* edge = EdgeWithMiddleAt(map, twips);
    ASSERT_NE(edge, nullptr);
    ASSERT_EQ(SetEdgeLineSelected(map, *edge, true), 0);
  }

  PlanarMap map;
};

}  // namespace penmoor
