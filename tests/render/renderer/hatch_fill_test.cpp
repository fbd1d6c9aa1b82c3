// Hatch fills: the banded boundary index behind them, the background,
// the two rules that keep strokes inside, and stipple dots that never
// cross the boundary.
#include "render/renderer/hatch_fill.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "model/geometry/units.h"
#include "model/planar/loops.h"
#include "render/renderer/banded_edge_index.h"
#include "render/renderer/segment_stroker.h"
#include "render/raster/color_record.h"
#include "tests/render/renderer/device_log.h"
#include "tests/render/renderer/holed_face.h"
#include "tests/render/renderer/recording_renderer.h"
#include "tests/render/renderer/shape_fixture.h"
#include "tests/render/renderer/style_builders.h"

namespace penmoor {
namespace {

constexpr const char* kSquare = "0,0 1000,0 1000,1000 0,1000 0,0";
// An L: the square less its lower right quarter-and-more.
constexpr const char* kEll = "0,0 1000,0 1000,400 400,400 400,1000 0,1000 0,0";

// Cuts are found to within a few twips of the outline.
constexpr int32_t kCutTolerance = 3;

// Whether p lies within the cut tolerance of a straight outline.
bool NearOutline(const Path& region, const Point& p) {
  // Measures to the chord from start to end, which is right for straight pieces; curved outlines
  // need RandomRegion's own version.
  for (const Curve& c : CurvesOf(region)) {
    if (Point::DistanceToSegment(c.start, c.end, p) <= kCutTolerance) return true;
  }
  return false;
}

BandedEdgeIndex IndexOf(const Path& region) {
  BandedEdgeIndex index;
  Rect huge;
  Rect::SetHuge(huge);
  // The region is given either as a loop or, as here, as a path, with the other argument null.
  index.Init(nullptr, &region, 0, huge, nullptr);
  return index;
}

TEST(BandedEdgeIndexTest, PointsInsideAPathRegion) {
  struct Case {
    const char* region;
    Point p;
    bool inside;
  };
  // At y 400 a horizontal line through the point meets corners of the L, which must be neither
  // missed nor counted twice. The curved region's top edge peaks at y -250, halfway to its control
  // point, so (500, -300) is outside although the control point lies beyond it.
  const Case cases[] = {
      {kEll, {200, 200}, true},
      {kEll, {700, 200}, true},
      {kEll, {200, 700}, true},
      {kEll, {700, 700}, false},
      {kEll, {1200, 200}, false},
      {kEll, {-5, 500}, false},
      {kEll, {200, 400}, true},  // on a vertex's height
      {kEll, {500, 399}, true},
      {kEll, {500, 401}, false},
      {"0,0 c 500,-500 1000,0 c 1500,500 1000,1000 c 500,1500 0,1000 c -500,500 0,0",
       {500, 500},
       true},
      {"0,0 c 500,-500 1000,0 c 1500,500 1000,1000 c 500,1500 0,1000 c -500,500 0,0",
       {500, -300},
       false},
  };
  for (const Case& c : cases) {
    Path region;
    ParsePath(c.region, region);
    EXPECT_EQ(IndexOf(region).ContainsPoint(c.p), c.inside) << c.region << " at " << c.p;
  }
}

// A random region around (0, 0): a star of straight and curved pieces,
// and random points, some inside, some out.
struct RandomRegion {
  explicit RandomRegion(uint32_t seed) : random(seed) {
    const int corners = 5 + static_cast<int>(random() % 20);
    // Entries 1, 4, 7 and so on are control points, so two never stand side by side, and the
    // closing entry is on the curve. The text gathers the same entries in path notation for
    // failure messages.
    for (int i = 0; i < corners; ++i) {
      const int32_t angle = static_cast<int32_t>(int64_t{kDeg360} * i / corners);
      Point p;
      Point::FromPolar(200 + static_cast<int32_t>(random() % 1800), angle, nullptr, p);
      Path::AppendEntry(region, p, i % 3 == 1);
      text += (i % 3 == 1 ? "c " : "") + std::to_string(p.x) + "," + std::to_string(p.y) + " ";
    }
    Path::AppendEntry(region, {region.entries[0].x, region.entries[0].y}, false);
  }
  Point NextPoint() {
    // Braces evaluate their parts from left to right and std::mt19937 yields a fixed sequence, so
    // a seed gives the same points with each compiler. The range of -2200 to 2199 goes past the
    // largest radius, 1999.
    return {static_cast<int32_t>(random() % 4400) - 2200,
            static_cast<int32_t>(random() % 4400) - 2200};
  }
  // Points this close to the outline may fall either way by rounding.
  bool NearOutline(const Point& p) const {
    for (const Curve& c : CurvesOf(region)) {
      const bool near = c.isLine ? Point::DistanceToSegment(c.start, c.end, p) <= kCutTolerance
                                 : Curve::NearestPoint(c, p, kCutTolerance, nullptr) != kNoParam;
      if (near) return true;
    }
    return false;
  }

  std::mt19937 random;
  Path region;
  std::string text;
};

// The banded index answers point tests as the path's own slow scan of
// every curve does.
TEST(BandedEdgeIndexTest, AgreesWithThePathsPointTestOnRandomRegions) {
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    RandomRegion r(seed);
    const BandedEdgeIndex index = IndexOf(r.region);
    for (int i = 0; i < 300; ++i) {
      const Point p = r.NextPoint();
      if (r.NearOutline(p)) continue;
      ASSERT_EQ(index.ContainsPoint(p), Path::ContainsPoint(r.region, p) != 0)
          << "seed " << seed << " region " << r.text << " point " << p;
    }
  }
}

TEST(BandedEdgeIndexTest, CurvesAreClassifiedAndCutAtTheBoundary) {
  struct Case {
    const char* region;
    const char* curve;
    Classification kind;
    std::vector<std::string> kept;
  };
  // Below y 400 the L is 400 wide, so the line at y 700 keeps x 0 to 400, and the one at x 500
  // keeps y 0 to 400. An empty list with kCrossing means that some output is expected, but no
  // exact text.
  const Case cases[] = {
      {kSquare, "100,100 900,900", kInside, {"100,100 900,900"}},
      {kSquare, "1100,0 1500,900", kOutside, {}},
      {kSquare, "-500,500 1500,500", kCrossing, {"0,500 1000,500"}},
      {kEll, "-100,700 1100,700", kCrossing, {"0,700 400,700"}},
      {kEll, "500,-100 500,1100", kCrossing, {"500,0 500,400"}},
      {kEll, "-100,700 c 1000,700 200,-100", kCrossing, {}},  // checked point by point
  };
  for (const Case& c : cases) {
    Path region;
    ParsePath(c.region, region);
    const BandedEdgeIndex index = IndexOf(region);
    const Curve curve = CurveOf(c.curve);
    EXPECT_EQ(index.ClassifyCurve(curve), c.kind) << c.curve;
    DeviceLogRenderer r;
    {
      LineStyle line{};
      line.colour = kBlack;
      line.width = 1;
      // The inner braces destroy the stroker before the log is read, so a last stroke it may still
      // hold back is logged too.
      SegmentStroker stroker(r, line);
      index.ClipCurve(curve, stroker);
    }
    if (!c.kept.empty() || c.kind != kCrossing) {
      EXPECT_EQ(r.Texts(), c.kept) << c.curve;
    } else {
      EXPECT_FALSE(r.log.empty()) << c.curve;
    }
    for (const LoggedPath& p : r.log) {
      for (const Point& q : p.OnCurvePoints()) {
        // A cut end is in whole units and may land just outside, so ContainsPoint alone would be
        // too strict.
        EXPECT_TRUE(index.ContainsPoint(q) || NearOutline(region, q)) << c.curve << " keeps " << q;
      }
    }
  }
}

TEST(BandedEdgeIndexTest, SplittingAtAHeightMeetsExactlyThere) {
  const Curve c = CurveOf("0,0 300,100 40,1000");
  // The curve's heights 0, 100 and 1000 rise throughout, so each y is met once; 1 and 999 cut
  // right beside the ends. One exact shared point keeps neighbouring pieces from leaving a gap or
  // overlapping.
  for (int32_t y : {1, 250, 999}) {
    Curve above, below;
    SplitCurveAtY(c, y, above, below);
    EXPECT_EQ(above.end, below.start);
    EXPECT_EQ(above.end.y, y);
    EXPECT_EQ(above.start, c.start);
    EXPECT_EQ(below.end, c.end);
  }
}

TEST_F(HoledFaceTest, AHoleIsOutsideTheRegion) {
  Loop* face = OuterFace();
  ASSERT_NE(face, nullptr);
  BandedEdgeIndex index;
  Rect huge;
  Rect::SetHuge(huge);
  index.Init(face, nullptr, 0, huge, nullptr);
  EXPECT_TRUE(index.ContainsPoint({100, 100}));
  EXPECT_TRUE(index.ContainsPoint({800, 500}));
  EXPECT_FALSE(index.ContainsPoint({500, 500}));
  EXPECT_FALSE(index.ContainsPoint({1500, 500}));
}

TEST_F(HoledFaceTest, StippleDotsAvoidTheHoleAndTheEdges) {
  Loop* face = OuterFace();
  ASSERT_NE(face, nullptr);
  FillStyle fill{};
  fill.kind = kFillStipple;
  fill.colour = kBlack;
  DeviceLogRenderer r;
  r.DrawSpecialFill(nullptr, face, fill);
  // An empty log would pass the loop below, so a minimum count comes first. On-curve points are
  // checked because a round dot's control points need not lie on its outline.
  EXPECT_GT(r.log.size(), 30u);
  for (const LoggedPath& dot : r.log) {
    for (const Point& p : dot.OnCurvePoints()) {
      const bool inHole = p.x > 300 && p.x < 700 && p.y > 300 && p.y < 700;
      EXPECT_TRUE(p.x > 0 && p.x < 1000 && p.y > 0 && p.y < 1000 && !inHole) << p;
    }
  }
}

FillStyle Hatch(uint8_t kind, uint8_t flags, uint32_t second, RenderMode mode) {
  Matrix identity;
  Matrix::SetIdentity(identity);
  FillStyle fill = MakeFill(kind, kBlack, second, identity, flags);
  fill.renderMode = mode;
  return fill;
}

std::vector<LoggedPath> DrawFill(const char* regionText, const FillStyle& fill) {
  Path region;
  ParsePath(regionText, region);
  DeviceLogRenderer r;
  r.DrawStyledPath(region, nullptr, &fill);
  return r.log;
}

TEST(HatchFillTest, ABackgroundOnlyWhenThereIsOne) {
  struct Case {
    uint32_t second;
    RenderMode mode;
    bool background;
    uint32_t colour;
  };
  // A second colour of 0 stands for no background, except in selected mode, which puts white
  // there.
  const Case cases[] = {
      {0, kModeNormal, false, 0},
      {0, kModeSelected, true, kWhite},
      {kGreen, kModeNormal, true, kGreen},
  };
  for (const Case& c : cases) {
    const auto log = DrawFill(kSquare, Hatch(kFillDiagonalLines, 0, c.second, c.mode));
    // log[0] is the background if there is one, drawn first so that the strokes land on top of it;
    // a second entry proves that strokes follow.
    ASSERT_GT(log.size(), 1u);
    EXPECT_EQ(log[0].filled, c.background) << "second " << Hex(c.second);
    if (c.background) {
      EXPECT_EQ(Hex(log[0].colour), Hex(c.colour));
    }
    for (size_t i = 1; i < log.size(); ++i) EXPECT_FALSE(log[i].filled);
  }
}

// Cut strokes end on the boundary; whole or halved strokes stay inside
// without reaching it.
TEST(HatchFillTest, StrokesAreKeptInsideByEitherRule) {
  for (uint8_t kind : {kFillRaggedCrossHatch, kFillDiagonalLines, kFillCrossHatchLines}) {
    // The flag decides what happens to a stroke that crosses the outline: 0 cuts it there,
    // kHatchKeepWhole keeps it whole or halves it. The 0 is written as uint8_t because a braced
    // list in a range for needs a single element type.
    for (uint8_t flags : {uint8_t{0}, kHatchKeepWhole}) {
      const auto log = DrawFill(kEll, Hatch(kind, flags, 0, kModeNormal));
      ASSERT_FALSE(log.empty());
      Path region;
      ParsePath(kEll, region);
      const BandedEdgeIndex index = IndexOf(region);
      int onBoundary = 0;
      for (const LoggedPath& stroke : log) {
        EXPECT_EQ(stroke.lineWidth, 1);
        for (const Point& p : stroke.OnCurvePoints()) {
          const bool inside = index.ContainsPoint(p);
          // ContainsPoint may answer true on the outline itself, so just the points it places
          // outside are counted. The total is a lower bound, yet more than 10 shows that strokes
          // are cut at the edge.
          const bool boundary = !inside && NearOutline(region, p);
          onBoundary += boundary;
          // Kept whole or halved, every end lies inside.
          EXPECT_TRUE(inside || (flags == 0 && boundary))
              << "kind " << int(kind) << " flags " << int(flags) << " at " << p;
        }
      }
      if (flags == 0) {
        EXPECT_GT(onBoundary, 10) << "kind " << int(kind);
      }
    }
  }
}

}  // namespace
}  // namespace penmoor
