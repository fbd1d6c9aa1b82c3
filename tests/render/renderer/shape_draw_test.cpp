// Drawing a shape without a scan converter: faces through FillRegion,
// then the strokes as chains of one line, sorted; the visible part only;
// the flags' effect on the styles; outline mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/planar/loops.h"
#include "render/renderer/shape_ops.h"
#include "tests/render/renderer/recording_renderer.h"
#include "tests/render/renderer/shape_fixture.h"

namespace penmoor {
namespace {

using Calls = std::vector<std::string>;

// Checks what DrawShape sends to a renderer that has no scan converter, by comparing the recorded
// calls and paths. With FullDrawing set, faces arrive first as filled paths, then edges joined
// into chains of one line, sorted by width with selected ones last. Without that flag the same
// shape comes out as thin outlines that ignore its styles. Each recorded call of a path adds one
// entry to both calls and paths, so an index into one fits the other as long as no other kind of
// call is recorded.
std::vector<Curve> CurvesOfText(const std::string& text) {
  Path path;
  ParsePath(text, path);
  return CurvesOf(path);
}

class ShapeDrawTest : public ShapeFixture {
 protected:
  // Has no device and no clip, and starts in full drawing mode.
  RecordingRenderer renderer;
};

TEST_F(ShapeDrawTest, FacesComeFirstThenStrokesThinUnderThickAndSelectedOnTop) {
  const uint16_t thick = SolidLine(map, 6, kBlack);
  const uint16_t thin = SolidLine(map, 1, kBlue);
  Stroke("300,0 400,0", {thick});
  Stroke("300,200 400,200", {thin});
  Square(0, 0, 100, 100, thin, SolidFill(map, kRed));
  Stroke("300,100 400,100", {thick});
  // The point is the middle of the thin stroke. Selection lifts it above the thick lines in spite
  // of its width of 1, and ShowSelection makes it show as mode 3.
  SelectLineAt({350, 200});
  renderer.flagsB |= RenderFlagsB::ShowSelection;

  renderer.DrawShape(map);
  EXPECT_EQ(renderer.calls, (Calls{
                                "path fill #FF0000FF mode 0",
                                "path line 1 #FFFF0000 mode 0",  // the square, one closed chain
                                "path line 6 #FF000000 mode 0",
                                "path line 6 #FF000000 mode 0",
                                "path line 1 #FFFF0000 mode 3",  // selected
                            }));
}

TEST_F(ShapeDrawTest, OnlyWhatReachesTheClipIsDrawn) {
  const uint16_t line = SolidLine(map, 1, kBlack);
  Square(0, 0, 100, 100, line, SolidFill(map, kRed));
  Square(2000, 0, 2100, 100, line, SolidFill(map, kBlue));
  Stroke("0,1000 100,1000", {line});
  // The second square lies to the right of this clip and the loose stroke below it, so one fill
  // and one line remain. The bounds check proves that the line is the near square's.
  renderer.SetClipRect({0, 500, 0, 500});

  renderer.DrawShape(map);
  EXPECT_EQ(renderer.calls, (Calls{"path fill #FF0000FF mode 0", "path line 1 #FF000000 mode 0"}));
  Path outline;
  ParsePath(renderer.paths[1], outline);
  Rect bounds;
  Path::GetBounds(outline, bounds);
  EXPECT_EQ(bounds, (Rect{0, 100, 0, 100}));
}

TEST_F(ShapeDrawTest, ChainsRunThroughVerticesWhereTheLineGoesOnAlone) {
  struct Case {
    const char* name;
    std::vector<std::string> strokes;
    bool breakAtCorners;
    size_t chains;
  };
  // A chain ends at a vertex where a third edge meets, so the fork at (100, 0) gives three chains.
  // In the smooth case the control points (50, -50) and (150, 50) give the same direction, (50,
  // 50), on both sides of the joint, so it is no corner.
  const Case cases[] = {
      {"a polyline", {"0,0 100,0 200,50 300,0"}, false, 1},
      {"three edges at one vertex", {"0,0 100,0 200,0", "100,0 100,100"}, false, 3},
      {"a corner", {"0,0 100,0 100,100"}, false, 1},
      {"a corner, broken at corners", {"0,0 100,0 100,100"}, true, 2},
      {"a smooth joint, broken at corners", {"0,0 c 50,-50 100,0 c 150,50 200,0"}, true, 1},
  };
  for (const Case& c : cases) {
    PlanarMap shape;
    ASSERT_EQ(InitPlanarMap(shape, nullptr), 0);
    LineStyle style{};
    style.colour = kBlack;
    style.width = 2;
    // The break is a property of the line style, which is why the same corner yields one chain or
    // two.
    style.flags = c.breakAtCorners ? kLineBreakAtCorners : 0;
    const uint16_t line = FindOrAddLineStyle(shape, style);
    for (const std::string& s : c.strokes) ASSERT_EQ(AddStroke(shape, s, {line}), 0);
    RecordingRenderer r;
    r.DrawShape(shape);
    EXPECT_EQ(r.CallsStartingWith("path line").size(), c.chains) << c.name;
  }
}

TEST_F(ShapeDrawTest, AChainOfDifferentLinesSplitsWhereTheLineChanges) {
  const uint16_t a = SolidLine(map, 2, kBlack);
  const uint16_t b = SolidLine(map, 2, kRed);
  Stroke("0,0 100,0", {a});
  Stroke("100,0 200,0", {b});
  Stroke("200,0 300,0", {a});
  renderer.DrawShape(map);
  // The two stretches of line a have the same style but do not touch, so they can't join across
  // line b.
  EXPECT_EQ(renderer.CallsStartingWith("path line").size(), 3u);
}

TEST_F(ShapeDrawTest, ALongChainIsDrawnInPiecesThatJoin) {
  std::string zigzag = "0,0";
  for (int i = 1; i <= 1000; ++i) zigzag += " " + std::to_string(i * 10) + "," + (i % 2 ? "10" : "0");
  Stroke(zigzag, {SolidLine(map, 1, kBlack)});
  renderer.DrawShape(map);
  ASSERT_EQ(renderer.paths.size(), 2u);
  const std::vector<Curve> first = CurvesOfText(renderer.paths[0]);
  const std::vector<Curve> second = CurvesOfText(renderer.paths[1]);
  EXPECT_EQ(first.size(), 801u);  // a piece ends once its weight passes 800
  // Each straight edge weighs 1, so the first piece takes 801 edges and the second the other 199.
  // The equal totals show that none is lost or drawn twice at the cut.
  EXPECT_EQ(first.size() + second.size(), 1000u);
  EXPECT_EQ(first.back().end, second.front().start);
}

// More chains than a fixed table of 5461 would hold: all are stroked.
TEST_F(ShapeDrawTest, EveryChainIsStrokedHoweverManyThereAre) {
  ASSERT_EQ(LinkGridEdges(map, 55, 20, {0, 0}, 0, 0), 0);
  const uint16_t line = SolidLine(map, 1, kBlack);
  const std::vector<Edge*> edges = MapEdges(map);
  // The edges all share one line index, so chains can end only because of the vertices and not
  // through a change of line.
  for (Edge* e : edges) e->line = line;
  ASSERT_GT(edges.size(), 5461u);
  renderer.DrawShape(map);
  // Every vertex of the grid is a fork but the four corners, where two
  // edges make one chain.
  EXPECT_EQ(renderer.CallsStartingWith("path line").size(), edges.size() - 4);
}

TEST_F(ShapeDrawTest, FlagsChangeTheWorkingCopiesOfTheStyles) {
  Square(0, 0, 100, 100, SolidLine(map, 2, kBlue), SolidFill(map, kRed));
  Square(200, 0, 300, 100, 0, SolidFill(map, kBlack));
  struct Case {
    uint8_t flagsA;
    uint8_t flagsB;
    Calls expected;
  };
  // All cases draw the same map. Red turns white in the first and must be red again in the second,
  // which holds only if the flags change copies and not the map's own styles. The second also
  // shows that Dimmed outranks AllSelected: mode 1, not 2 or 3.
  const Case cases[] = {
      {RenderFlagsA::BlackAndWhite, 0,
       {"path fill #FFFFFFFF mode 0", "path fill #FF000000 mode 0", "path line 2 #FF000000 mode 0"}},
      {RenderFlagsA::Dimmed, RenderFlagsB::AllSelected,
       {"path fill #FF0000FF mode 1", "path fill #FF000000 mode 1", "path line 2 #FFFF0000 mode 1"}},
      {0, RenderFlagsB::AllSelected,
       {"path fill #FF0000FF mode 2", "path fill #FF000000 mode 2", "path line 2 #FFFF0000 mode 3"}},
  };
  for (const Case& c : cases) {
    RecordingRenderer r;
    r.flagsA |= c.flagsA;
    r.flagsB |= c.flagsB;
    r.DrawShape(map);
    Calls expected = c.expected;
    // The last call is kept out of the sort, so the check still demands that the stroke comes
    // after both faces.
    std::sort(r.calls.begin(), r.calls.end() - 1);  // the faces in either order
    std::sort(expected.begin(), expected.end() - 1);
    EXPECT_EQ(r.calls, expected) << int(c.flagsA) << " " << int(c.flagsB);
  }
}

TEST_F(ShapeDrawTest, AFaceWithAHoleIsOnePathWithoutTheHole) {
  const uint16_t red = SolidFill(map, kRed);
  Square(0, 0, 300, 300, 0, red);
  // The outline runs counterclockwise, so the last fill, red, lies outside it and the inside has
  // none.
  Stroke(CounterclockwiseSquare(100, 100, 200, 200), {0, 0, red});  // outside the island: red
  RecordingDevice device;
  RecordingRenderer r(&device);
  r.DrawShape(map);
  ASSERT_EQ(r.calls, Calls{"path fill #FF0000FF mode 0"});
  EXPECT_EQ(device.opaqueCalls, 1);
  Path outline;
  ParsePath(r.paths[0], outline);
  // One path holds both boundaries: a point between them is inside it, and the centre of the hole
  // is not.
  EXPECT_EQ(Path::ContainsPoint(outline, {50, 50}), 1);
  EXPECT_EQ(Path::ContainsPoint(outline, {150, 150}), 0);
}

TEST_F(ShapeDrawTest, OutlineModeDrawsEveryEdgeThinAndSelectedOnesWide) {
  const uint16_t line = SolidLine(map, 6, kBlue);
  Square(0, 0, 100, 100, line, SolidFill(map, kRed));
  Stroke("300,0 400,0", {line});
  SelectLineAt({350, 0});
  struct Case {
    uint8_t flagsA;
    uint8_t flagsB;
    Calls expected;
  };
  // Selection shows only when a flag asks for it: no edge is wide in the first case, the selected
  // stroke in the second, both outlines in the third. The expected lists are in sorted order,
  // where \"-2\" comes before \"1\" because the minus sign sorts below digits.
  const Case cases[] = {
      {0, 0, {"path line 1 #FF000000 mode 0", "path line 1 #FF000000 mode 0"}},
      {0, RenderFlagsB::ShowSelection, {"path line -2 #FF000000 mode 0", "path line 1 #FF000000 mode 0"}},
      {RenderFlagsA::Dimmed, RenderFlagsB::AllSelected,
       {"path line -2 #FF808080 mode 0", "path line -2 #FF808080 mode 0"}},
  };
  for (const Case& c : cases) {
    RecordingRenderer r;
    // Assigned rather than added, since this drops the FullDrawing bit set by the constructor and
    // so selects outline mode.
    r.flagsA = c.flagsA;
    r.flagsB = c.flagsB;
    r.DrawShape(map);
    std::sort(r.calls.begin(), r.calls.end());
    EXPECT_EQ(r.calls, c.expected) << int(c.flagsA) << " " << int(c.flagsB);
  }
}

TEST_F(ShapeDrawTest, OutlineModeWithOnlyChangedDrawsTheEdgesOfTheOpenEdit) {
  const uint16_t line = SolidLine(map, 1, kBlack);
  Square(0, 0, 100, 100, line, 0);
  // Closes the edit that holds the square. The stroke that follows belongs to a new open edit, and
  // its two edges are the ones drawn, as one path.
  CommitEdit(map);
  Stroke("300,0 400,0 400,100", {line});
  renderer.flagsA = RenderFlagsA::OnlyChanged;
  renderer.DrawShape(map);
  EXPECT_EQ(renderer.paths, std::vector<std::string>{"300,0 400,0 400,100"});
}

}  // namespace
}  // namespace penmoor
