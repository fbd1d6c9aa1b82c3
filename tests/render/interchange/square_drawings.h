// Drawings of filled squares for the interchange tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/objects/pic_shape.h"
#include "tests/support/planar_fixtures.h"

namespace penmoor {

inline constexpr uint32_t kStyleRed = 0xFF0000FF;
inline constexpr uint32_t kStyleBlue = 0xFFFF0000;

// A shape of closed squares in twips, filled with the colours and
// outlined black (20 twips), placed as the editor draws them.
struct SquareSpec {
  int32_t left, top, size;
  uint32_t colour;
};

inline CPicShape* SquaresShape(const std::vector<SquareSpec>& squares) {
  auto* shape = new CPicShape();
  const uint16_t line = SolidLine(shape->map, 20, 0xFF000000);
  for (const SquareSpec& s : squares) {
    const uint16_t fill = SolidFill(shape->map, s.colour);
    const int32_t r = s.left + s.size, b = s.top + s.size;
    const std::string path = std::to_string(s.left) + "," + std::to_string(s.top) + " " + std::to_string(r) + "," +
                             std::to_string(s.top) + " " + std::to_string(r) + "," + std::to_string(b) + " " +
                             std::to_string(s.left) + "," + std::to_string(b) + " " + std::to_string(s.left) + "," +
                             std::to_string(s.top);
    // Clockwise on the screen: the inside is on the right.
    EXPECT_EQ(AddStroke(shape->map, path, {line, 0, fill}), 0);
  }
  CommitEdit(shape->map);
  return shape;
}

// A red square of an inch at (1440, 1440) and a blue one of half an inch
// beside it.
inline CPicShape* RedAndBlueSquares() {
  return SquaresShape({{1440, 1440, 1440, kStyleRed}, {3600, 1440, 720, kStyleBlue}});
}

}  // namespace penmoor
