// Drawing a shape through a scan converter, checked on the pixels it
// paints: fills as chains between faces, strokes in passes over them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/geometry/units.h"
#include "render/renderer/fill_chains.h"
#include "tests/render/renderer/dib_canvas.h"
#include "tests/render/renderer/recording_renderer.h"
#include "tests/render/renderer/shape_fixture.h"

namespace penmoor {
namespace {

// Draws planar maps through a real scan converter into a small bitmap and checks pixels, pass
// counts and visibility marks. The fixture builds the map, and Draw attaches the converter, draws
// the shape and flushes it, since edges stay pending in the converter until FlushRaster paints
// them. Fills share the first pass and each line index then takes a pass of its own, which is what
// puts strokes over fills. Tests that need another clip or several shapes set up their own
// renderer instead of calling Draw.
class ScanShapeTest : public ShapeFixture {
 protected:
  // The converter is attached without any ConcatMatrix call, so UpdateTransform is called to bring
  // it in step before drawing. The pass count is read ahead of the flush and so covers just what
  // DrawShape began.
  void Draw() {
    renderer.scanConverter = canvas.converter.get();
    renderer.UpdateTransform();
    renderer.DrawShape(map);
    passes = canvas.converter->passCounter;
    renderer.FlushRaster();
  }

  // Declared before the renderer, so it is destroyed after it: the renderer holds a plain pointer
  // to the canvas's converter.
  DibCanvas canvas{64, 64};
  RecordingRenderer renderer;  // full drawing
  int64_t passes = 0;
};

TEST_F(ScanShapeTest, TwoFacesOfOneFillMeetWithoutASeam) {
  const uint16_t red = SolidFill(map, kRed);
  Square(0, 0, 20, 20, 0, red);
  Square(20, 0, 40, 20, 0, red);
  Draw();
  EXPECT_EQ(passes, 1);  // all fills of a shape are one pass
  EXPECT_EQ(canvas.Count(PixelOf(kRed)), 40 * 20);
  // Column 20 is where the two squares meet, the place where a gap or a blend would show.
  for (int y = 0; y < 20; ++y) EXPECT_EQ(canvas.At(20, y), PixelOf(kRed)) << y;
}

TEST_F(ScanShapeTest, AFaceInsideAFaceShowsItsOwnFill) {
  const uint16_t red = SolidFill(map, kRed);
  Square(0, 0, 40, 40, 0, red);
  // On a clockwise outline the last fill lies inside, so the inner square is blue and its
  // surroundings stay red.
  Stroke(ClockwiseSquare(10, 10, 30, 30), {0, red, SolidFill(map, kBlue)});
  Draw();
  EXPECT_EQ(canvas.Count(PixelOf(kBlue)), 20 * 20);
  EXPECT_EQ(canvas.Count(PixelOf(kRed)), 40 * 40 - 20 * 20);
}

TEST_F(ScanShapeTest, StrokesLieOverFillsAndThickOverThin) {
  const uint16_t thin = SolidLine(map, 1, kGreen);
  const uint16_t thick = SolidLine(map, 6, kBlack);
  const uint16_t red = SolidFill(map, kRed);
  Square(0, 0, 40, 40, 0, red);
  Stroke("20,0 20,40", {thick, red, red});
  Stroke("0,30 40,30", {thin, red, red});  // added last, still drawn under the thick line
  Draw();
  // The two lines cross at (20, 30), where the thick one must win. The next two points lie on one
  // line each, and the last on the fill alone.
  EXPECT_EQ(canvas.At(20, 30), PixelOf(kBlack));
  EXPECT_EQ(canvas.At(10, 30), PixelOf(kGreen));
  EXPECT_EQ(canvas.At(20, 10), PixelOf(kBlack));
  EXPECT_EQ(canvas.At(10, 10), PixelOf(kRed));
}

TEST_F(ScanShapeTest, ThePassAdvancesOnlyWhereTheLineIndexChanges) {
  struct Case {
    const char* name;
    int chainsOfA;
    int chainsOfB;
    bool selectOneOfA;
    // The fills' pass is counted even though these shapes have no fills: three chains of one line
    // make 1 + 1 = 2, and two lines make 1 + 2 = 3.
    int64_t passes;  // one for the fills, then one per line index
  };
  const Case cases[] = {
      {"one line", 3, 0, false, 2},
      {"two lines", 3, 2, false, 3},
      {"a selected chain is a line of its own", 3, 0, true, 3},
  };
  for (const Case& c : cases) {
    PlanarMap shape;
    ASSERT_EQ(InitPlanarMap(shape, nullptr), 0);
    const uint16_t a = SolidLine(shape, 2, kBlack);
    const uint16_t b = SolidLine(shape, 2, kBlue);
    for (int i = 0; i < c.chainsOfA + c.chainsOfB; ++i) {
      const std::string y = std::to_string(10 * i);
      ASSERT_EQ(AddStroke(shape, "0," + y + " 30," + y, {i < c.chainsOfA ? a : b}), 0);
    }
    if (c.selectOneOfA) {
      // The point (15, 0) is the middle of the first chain. Selecting it splits line a into a
      // plain and a selected index, so the count rises from 2 to 3.
      ASSERT_EQ(SetEdgeLineSelected(shape, *EdgeWithMiddleAt(shape, {15, 0}), true), 0);
    }
    DibCanvas target(64, 64);
    RecordingRenderer r;
    r.scanConverter = target.converter.get();
    r.DrawShape(shape);
    EXPECT_EQ(target.converter->passCounter, c.passes) << c.name;
  }
}

TEST_F(ScanShapeTest, NothingOutsideTheClipReachesTheConverter) {
  const uint16_t line = SolidLine(map, 1, kBlack);
  Square(2000, 0, 2100, 40, line, SolidFill(map, kRed));
  const RECT device{0, 0, 64, 64};
  CRenderer clipped(nullptr, &device);
  // A plain CRenderer starts with no flags, unlike the recording one, so full drawing has to be
  // switched on here.
  clipped.flagsA = RenderFlagsA::FullDrawing;
  clipped.scanConverter = canvas.converter.get();
  clipped.UpdateTransform();
  clipped.DrawShape(map);
  EXPECT_FALSE(canvas.converter->HasPendingEdges());
}

TEST_F(ScanShapeTest, AHoleOutsideTheClipTakesTheVisibilityOfItsFace) {
  const uint16_t red = SolidFill(map, kRed);
  Square(0, 0, 4000, 4000, 0, red);
  Stroke(ClockwiseSquare(3000, 3000, 3100, 3100), {0, red, SolidFill(map, kBlue)});
  renderer.SetClipRect({0, 40, 0, 40});
  ASSERT_TRUE(MarkVisibleLoops(renderer, map));
  for (Loop* loop : MapLoops(map)) {
    // The far square gives two loops with the same bounds: the outer loop of the blue face, which
    // is not marked, and the hole in the red face, which is marked because the red face reaches
    // the clip.
    const bool farAway = loop->bounds.xmin == TwipsToMapUnits(3000);
    const bool hole = farAway && !IsOuter(*loop);
    EXPECT_EQ(IsMarkedForPaint(map, loop), !farAway || hole) << loop->bounds << " outer " << IsOuter(*loop);
  }
}

// Special fills are drawn face by face within the fills' pass, and the
// chains then leave their faces alone.
TEST_F(ScanShapeTest, SpecialFillsAreDrawnInTheFillPassBeforeTheStrokes) {
  FillStyle gradient{};
  gradient.kind = kFillLinearGradient;
  gradient.colour = kRed;
  gradient.secondColour = kBlue;
  Matrix::SetIdentity(gradient.matrix);
  Square(0, 0, 40, 40, SolidLine(map, 2, kBlack), FindOrAddFillStyle(map, gradient));
  Draw();
  // The face is painted by the gradient, under the stroke that follows it.
  const uint32_t inside = canvas.At(20, 20);
  // Pixel (60, 60) lies outside the 40 by 40 square and serves as the background colour. The
  // gradient's exact colour is left open.
  EXPECT_NE(inside, canvas.At(60, 60)) << "the face is filled";
  EXPECT_NE(inside, PixelOf(kBlack));
  EXPECT_EQ(passes, 2);
  EXPECT_EQ(canvas.At(0, 20), PixelOf(kBlack));
}

}  // namespace
}  // namespace penmoor
