// Large regions: the point estimate that decides on bands, and the bands
// themselves, which cover the region exactly.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/planar/loops.h"
#include "render/renderer/shape_ops.h"
#include "tests/render/renderer/recording_renderer.h"
#include "tests/render/renderer/shape_fixture.h"

namespace penmoor {
namespace {

// A closed outline of the given number of straight edges: a zigzag top
// above a 200 twips tall block, clockwise.
std::string ZigzagBlock(int edges) {
  const int teeth = edges - 3;
  std::string text = "0,0";
  for (int i = 1; i <= teeth; ++i) {
    text += " " + std::to_string(4 * i) + "," + (i % 2 ? "10" : "0");
  }
  return text + " " + std::to_string(4 * teeth) + ",200 0,200 0,0";
}

class RegionBandsTest : public ShapeFixture {
 protected:
  Loop& OnlyFace() {
    for (Loop* loop : MapLoops(map)) {
      if (IsOuter(*loop)) return *loop;
    }
    ADD_FAILURE() << "no face";
    return *map.loopRoot.firstChild;
  }
};

TEST_F(RegionBandsTest, ManyEdgesMakeMoreBandsThatTogetherCoverTheRegion) {
  struct Case {
    int edges;
    size_t bands;
  };
  const Case cases[] = {{200, 2}, {201, 3}, {2500, 9}, {2501, 10}};
  for (const Case& c : cases) {
    PlanarMap shape;
    ASSERT_EQ(InitPlanarMap(shape, nullptr), 0);
    const uint16_t red = SolidFill(shape, kRed);
    Path outline;
    ParsePath(ZigzagBlock(c.edges), outline);
    ASSERT_EQ(AddPathEdges(shape, outline, 0, 0, red), 0);
    Loop* face = nullptr;
    for (Loop* loop : MapLoops(shape)) {
      if (IsOuter(*loop)) face = loop;
    }
    ASSERT_NE(face, nullptr);
    ASSERT_EQ(face->edgeCount, c.edges);

    RecordingRenderer r;
    FillStyle fill{};
    fill.colour = kRed;
    fill.renderMode = 2;
    FillRegionInBands(r, *face, fill);
    EXPECT_EQ(r.regions.size(), c.bands) << c.edges;
    double area = 0;
    for (size_t i = 0; i < r.calls.size(); ++i) {
      EXPECT_EQ(r.calls[i], "path fill #FF0000FF mode 2");  // the fill as given, mode included
      Path band;
      ParsePath(r.paths[i], band);
      area += PathSignedArea(band);
    }
    EXPECT_NEAR(std::abs(area), FaceArea(*face), 1.0) << c.edges;
  }
}

TEST_F(RegionBandsTest, PointsAreCountedOverTheFaceAndItsHoles) {
  const uint16_t red = SolidFill(map, kRed);
  Square(0, 0, 300, 300, 0, red);
  Stroke("100,100 c 150,50 200,100 200,200 100,200 100,100", {0, red, 0});  // one curved side
  Loop& face = OnlyFace();
  // Eight edges, one of them curved.
  struct Case {
    int32_t limit;
    int32_t curveWeight;
    bool exceeds;
  };
  const Case cases[] = {
      {7, 1, true},    // more edges than the limit
      {9, 1, false},   // even weighted every edge stays within
      {14, 8, true},   // 7 + 8 points
      {15, 8, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RegionPointsExceed(face, c.limit, c.curveWeight), c.exceeds)
        << c.limit << " weight " << c.curveWeight;
  }
}

}  // namespace
}  // namespace penmoor
