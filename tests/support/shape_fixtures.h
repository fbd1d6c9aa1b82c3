// Shapes for object and document tests, drawn from strokes in the
// geometry notation.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/objects/pic_shape.h"
#include "model/planar/colours.h"
#include "tests/support/planar_fixtures.h"

namespace penmoor {

// A new shape whose strokes have a black line and a red fill.
inline CPicShape* ShapeWithStrokes(const std::vector<std::string>& strokes) {
  auto* shape = new CPicShape();
  const uint16_t line = SolidLine(shape->map, 20, kBlack);
  const uint16_t fill = SolidFill(shape->map, kRed);
  for (const std::string& s : strokes) EXPECT_EQ(AddStroke(shape->map, s, {line, fill, 0}), 0);
  CommitEdit(shape->map);
  return shape;
}

}  // namespace penmoor
