// Small drawings for the Paint Bucket tests: outlines drawn as strokes
// with a black line in a map of their own, and the faces, edges and fills
// read back at points given in twips.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/geometry/rect.h"
#include "model/geometry/units.h"
#include "model/planar/loops.h"
#include "model/planar/map_check.h"
#include "model/planar/map_ops.h"
#include "model/planar/planar_map.h"
#include "model/planar/styles.h"
#include "tests/support/planar_fixtures.h"

namespace penmoor {

inline std::string TwipsPoint(int32_t x, int32_t y) {
  return std::to_string(x) + "," + std::to_string(y);
}

// A square stroke whose left side is open for gap twips around its
// middle: the stroke runs from the lower end of the opening round the
// square to its upper end.
inline std::string OpenSquare(int32_t x0, int32_t y0, int32_t size, int32_t gap) {
  const int32_t middle = y0 + size / 2;
  return TwipsPoint(x0, middle + gap / 2) + " " + TwipsPoint(x0, y0 + size) + " " +
         TwipsPoint(x0 + size, y0 + size) + " " + TwipsPoint(x0 + size, y0) + " " +
         TwipsPoint(x0, y0) + " " + TwipsPoint(x0, middle - gap / 2);
}

inline Rect TwipsRect(int32_t xmin, int32_t xmax, int32_t ymin, int32_t ymax) {
  return {TwipsToMapUnits(xmin), TwipsToMapUnits(xmax), TwipsToMapUnits(ymin),
          TwipsToMapUnits(ymax)};
}

inline FillStyle SolidStyle(uint32_t colour) {
  FillStyle fill{};
  fill.kind = kFillSolid;
  fill.colour = colour;
  return fill;
}

// Everything the tests draw lies within this, in twips.
inline const Rect kWholeDrawing = TwipsRect(-5000, 10000, -5000, 10000);

class FillMapTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(InitPlanarMap(map, nullptr), 0);
    line = SolidLine(map, 20, 0xFF000000);
  }

  // A fresh map for the next case of a table.
  void Reset() {
    FreePlanarMapContents(map);
    SetUp();
  }

  // Each stroke as its own committed edit, loops built as a normalised
  // map has them.
  void Draw(const std::vector<std::string>& strokes, StrokeStyle style = {}) {
    if (style.line == 0) style.line = line;
    for (const std::string& stroke : strokes) {
      SCOPED_TRACE("stroke " + stroke);
      ASSERT_EQ(AddStroke(map, stroke, style), 0);
      CommitEdit(map);
      ASSERT_EQ(NormalizePlanarMap(map), 0);
    }
    ASSERT_EQ(BuildLoops(map), 0);
    ASSERT_EQ(CheckMapInvariants(map), "");
  }

  // The face under a point in twips; null when there is none.
  Loop* FaceAt(int32_t x, int32_t y) {
    Loop* loop = FindLoopAtPoint(map, MapPoint(x, y));
    return loop && IsOuter(*loop) ? loop : nullptr;
  }

  // The fill of the face under a point in twips without its selection
  // bit; 0 when it has none or there is no face.
  uint16_t FillAtPoint(int32_t x, int32_t y) {
    const Loop* face = FaceAt(x, y);
    return face ? face->fill & kStyleIndexMask : 0;
  }

  Edge* EdgeNear(int32_t x, int32_t y) {
    return FindNearestEdge(map, MapPoint(x, y), TwipsToMapUnits(4), nullptr, nullptr);
  }

  PlanarMap map;
  uint16_t line = 0;
};

}  // namespace penmoor
