// Glyph outlines as curves, the winding of points against them, and the
// glyph step of hit testing and classifying a text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/geometry/path.h"
#include "model/text/glyph_probe.h"
#include "model/text/glyph_region_probes.h"
#include "model/text/glyph_winding.h"
#include "model/text/pic_text.h"
#include "tests/model/text/glyph_fixtures.h"
#include "tests/model/text/text_fixtures.h"
#include "tests/support/geometry_notation.h"

namespace penmoor {
namespace {

TEST(GlyphOutlinerTest, EveryContourChainsAndClosesWithAStraightCurveToItsStart) {
  bool outlined = false;
  const ContourLog o = OutlineOf('o', StyleWith("Arial", 1440), &outlined);
  ASSERT_TRUE(outlined);
  ASSERT_EQ(o.contours.size(), 2u);  // the outside and the counter
  for (const ContourLog::Contour& contour : o.contours) {
    ASSERT_GE(contour.curves.size(), 3u);
    Point at = contour.start;
    for (const Curve& c : contour.curves) {
      EXPECT_EQ(c.start, at);
      at = c.end;
    }
    EXPECT_EQ(at, contour.start);
    EXPECT_EQ(contour.curves.back().isLine, 1);
  }
  // A blank glyph outlines to nothing and still succeeds; no face, no outline.
  EXPECT_TRUE(OutlineOf(' ', StyleWith("Arial", 1440), &outlined).contours.empty());
  EXPECT_TRUE(outlined);
  ContourLog log;
  GlyphOutliner faceless(log);
  EXPECT_FALSE(faceless.OutlineChar('o'));
}

// Three contours in twips: S, a square whose top bulges up in one curve
// (it rises to y = -100 and falls back), and two overlapping clockwise
// rectangles T1, T2 beside the bulge.
//
//              S's bulge
//   T1/T2     .-'''''-.
//   +---+   /           \   .
//   +---+  +-------------+  y = 0
//          |      S      |
//          +-------------+  y = 300
const char* const kContours[] = {
    "0,0 0,300 300,300 300,0 c 150,-200 0,0",     // S, counterclockwise: +1 inside
    "-100,-60 100,-60 100,40 -100,40 -100,-60",   // T1, clockwise: -1 inside
    "-90,-50 110,-50 110,30 -90,30 -90,-50",      // T2
};

TEST(WindingCounterTest, CurvesThatTurnBackInYCountBothCrossingsWithTheirOwnSigns) {
  std::vector<Curve> curves;
  for (const char* contour : kContours) {
    Path path;
    ParsePath(contour, path);
    for (const Curve& c : CurvesOf(path)) curves.push_back(c);
  }
  struct Case {
    Point point;
    int32_t winding;
  };
  // Signing a turning curve by its ends would count 2 more for the
  // points left of the bulge's two sides (and within its hull, where the
  // curve is subdivided): (50, -80) would land inside, and (20, -40),
  // inside both rectangles, would come out 0 (outside).
  const Case cases[] = {
      {{50, -80}, 0},    // above the rectangles, ray through both sides of the bulge
      {{20, -40}, -2},   // in T1 and T2, ray through both sides of the bulge
      {{-120, -10}, 0},  // left of everything
      {{200, -10}, 1},   // under the bulge: its falling side only
      {{150, -50}, 1},
      {{150, 150}, 1},   // in S's square
      {{-20, 150}, 0},   // left of S
      {{400, -10}, 0},   // right of everything
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.point);
    WindingCounter counter;
    counter.Reset(c.point);
    for (const Curve& curve : curves) counter.Add(curve);
    EXPECT_EQ(counter.Winding(), c.winding);
  }
}

class GlyphPointTest : public ::testing::Test {
 protected:
  TextStyle style = StyleWith("Arial", 1440);  // an inch: strokes ~150 twips wide
  Rect o = GlyphBounds('o', style);
  Rect l = GlyphBounds('l', style);
};

TEST_F(GlyphPointTest, ACounterIsOutsideAndAStrokeIsInside) {
  struct Case {
    uint16_t code;
    Point point;
    int32_t tolerance;
    bool inside;
    bool near;
  };
  const Point lStem = Centre(l);
  const Case cases[] = {
      {'o', Centre(o), 10, false, false},                    // the counter
      {'o', {o.xmin + 20, Centre(o).y}, 10, true, false},    // the left of the bowl
      {'o', {o.xmin + 5, Centre(o).y}, 10, true, true},      // close to its outline
      {'l', lStem, 10, true, false},
      {'l', {l.xmin - 30, lStem.y}, 50, false, true},        // beside the stem, in reach
      {'l', {l.xmin - 30, lStem.y}, 10, false, false},
      {'l', {l.xmin - 30, lStem.y}, 0, false, false},        // no tolerance: never near
  };
  CGlyphPointProbe probe;
  ASSERT_TRUE(probe.SelectStyle(style));
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<char>(c.code) << " " << c.point << " tol " << c.tolerance);
    ASSERT_TRUE(probe.Test(c.code, c.point, c.tolerance));
    EXPECT_EQ(probe.Inside(), c.inside);
    EXPECT_EQ(probe.Near(), c.near);
  }
}

TEST_F(GlyphPointTest, TextHitsFollowTheGlyphsNotTheBoxes) {
  auto text = MakeText("lo", style, 5000);
  Matrix::SetTranslation(700, 300, text->matrix);
  const TextLine& line = text->lines[0];
  const Point lPen{700 + line.x, 300 + line.baseline};
  const Point oPen{lPen.x + text->chars[0].laidAdvance, lPen.y};
  auto hits = [&](Point pen, Point glyphPoint) {
    ObjectHitQuery q;
    q.point = {pen.x + glyphPoint.x, pen.y + glyphPoint.y};
    q.tolerance = 10;
    return text->HitTest(q);
  };
  EXPECT_TRUE(hits(lPen, Centre(l)));
  EXPECT_FALSE(hits(oPen, Centre(o)));             // inside the o's box, in its counter
  EXPECT_TRUE(hits(oPen, {o.xmin + 20, Centre(o).y}));
  EXPECT_FALSE(hits(lPen, {l.xmax + 60, Centre(l).y}));  // l's box, right of its stem
}

TEST_F(GlyphPointTest, ALassoInsideACounterSelectsNothingAndOneThroughAStemCrosses) {
  auto text = MakeText("lo", style, 5000);
  const TextLine& line = text->lines[0];
  const Point lPen{line.x, line.baseline};
  const Point oPen{lPen.x + text->chars[0].laidAdvance, lPen.y};
  auto classify = [&](Point pen, Rect r) {
    Path lasso;
    Rect::Offset(pen.x, pen.y, r);
    EXPECT_EQ(MakeRectPath(lasso, r), 0);
    return text->ClassifyAgainst(lasso);
  };
  const Point counter = Centre(o);
  EXPECT_EQ(classify(oPen, {counter.x - 40, counter.x + 40, counter.y - 40, counter.y + 40}), kOutside);
  EXPECT_EQ(classify(lPen, {l.xmin - 100, Centre(l).x, l.ymin - 100, l.ymax + 100}), kCrossing);
  // Round the whole o but nothing of the l: the o alone is inside, so
  // the text crosses.
  EXPECT_EQ(classify(oPen, {o.xmin - 20, o.xmax + 20, o.ymin - 20, o.ymax + 20}), kCrossing);
  CGlyphPathProbe probe;
  ASSERT_TRUE(probe.SelectStyle(style));
  Path around;
  ASSERT_EQ(MakeRectPath(around, {o.xmin - 20, o.xmax + 20, o.ymin - 20, o.ymax + 20}), 0);
  Matrix atPen, farLeft;
  Matrix::SetIdentity(atPen);
  Matrix::SetTranslation(-3000, 0, farLeft);
  EXPECT_EQ(probe.Classify('o', around, atPen), kInside);
  EXPECT_EQ(probe.Classify('l', around, farLeft), kOutside);
  EXPECT_EQ(probe.Classify('o', around, farLeft), kOutside);
}

}  // namespace
}  // namespace penmoor
