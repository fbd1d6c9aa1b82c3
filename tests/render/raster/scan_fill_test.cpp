// Fills without anti-aliasing: exact pixels, object order, and that each
// pixel is written once however many objects cover it.
#include <gtest/gtest.h>

#include "render/raster/scan_converter.h"
#include "tests/render/raster/scan_fixtures.h"

namespace penmoor::scantest {
namespace {

struct ExactFill {
  const char* name;
  std::string shape;
  EdgeKind kind;
  // Rows from the top, each ended by a newline as Picture writes them.
  std::string picture;
};

// A pixel is filled when its centre lies inside the shape. In the triangle, the centres of row 0
// are at y = 0.5, where the slanted side is at x = 6 x (1 - 0.5 / 4) = 5.25, so the centres 0.5 to
// 4.5 give five pixels; in row 3 the side is at 0.75, which leaves one.
TEST(ScanFill, ShapesCoverThePixelsWhoseCentresTheyContain) {
  const ExactFill cases[] = {
      {"rectangle", Rectangle(1, 1, 4, 3), EdgeKind::OneSided,
       "......\n"
       ".###..\n"
       ".###..\n"
       "......\n"},
      {"one pixel", Rectangle(2, 1, 3, 2), EdgeKind::OneSided,
       "......\n"
       "..#...\n"
       "......\n"
       "......\n"},
      {"triangle", "0,0 6,0 0,4", EdgeKind::OneSided,
       "#####.\n"
       "####..\n"
       "##....\n"
       "#.....\n"},
      // The inner square is wound twice: a hole by parity, filled by
      // the non-zero rule.
      {"parity hole", Rectangle(0, 0, 6, 4) + " 0,0 " + Rectangle(2, 1, 4, 3) + " 2,1 0,0", EdgeKind::OneSided,
       "######\n"
       "##..##\n"
       "##..##\n"
       "######\n"},
      {"non-zero overlap", Rectangle(0, 0, 6, 4) + " 0,0 " + Rectangle(2, 1, 4, 3) + " 2,1 0,0", EdgeKind::NonZero,
       "######\n"
       "######\n"
       "######\n"
       "######\n"},
  };
  // The last two cases use the same outline and differ only in the fill rule. The line joining the
  // outer and inner squares is drawn out and back, so it encloses nothing itself.
  for (const ExactFill& c : cases) {
    Target32 t(6, 4);
    CScanConverter sc(BoxOf(6, 4), false, &t.dib);
    FillShape(sc, c.shape, kBlack, c.kind);
    sc.Render();
    EXPECT_EQ(t.Picture(), c.picture) << c.name;
  }
}

TEST(ScanFill, LaterObjectsCoverEarlierOnesAndEachPixelIsWrittenOnce) {
  Target32 t(8, 6);
  CScanConverter sc(BoxOf(8, 6), false, &t.dib);
  FillShape(sc, Rectangle(0, 0, 6, 4), kRed);
  FillShape(sc, Rectangle(2, 1, 8, 6), kBlue);
  FillShape(sc, Rectangle(3, 2, 5, 3), kRed);
  // The same colour again over itself: one record per pass, still once.
  FillShape(sc, Rectangle(3, 2, 5, 3), kRed);
  sc.Render();
  EXPECT_EQ(t.Picture(),
            "rrrrrr..\n"
            "rrbbbbbb\n"
            "rrbrrbbb\n"
            "rrbbbbbb\n"
            "..bbbbbb\n"
            "..bbbbbb\n");
  // The four rectangles cover 24 + 30 + 2 + 2 = 58 pixels between them, but only the 42 that end
  // up painted may be counted.
  EXPECT_EQ(sc.pixelWrites, uint64_t(8 * 6 - t.Count(kWhitePixel)));
}

TEST(ScanFill, InOnePassHigherModeAndColourWin) {
  Target32 t(4, 1);
  CScanConverter sc(BoxOf(4, 1), false, &t.dib);
  // A single pass for both fills, so sending order does not decide between them. The dark blue is
  // sent last and still loses pixel 1, where both lie; pixel 3 has only the dark blue.
  sc.AdvancePass();
  const FillStyle dark = SolidFill(Colour(0, 0, 8));
  const FillStyle bright = SolidFill(Colour(0, 0, 255));
  // Two chains of one pass: the brighter blue wins where both cover.
  sc.BeginFill(&bright, nullptr, {0, 0}, EdgeKind::OneSided);
  SendOutline(sc, Rectangle(0, 0, 3, 1));
  sc.BeginFill(&dark, nullptr, {1, 0}, EdgeKind::OneSided);
  SendOutline(sc, Rectangle(1, 0, 4, 1));
  sc.Render();
  EXPECT_EQ(t.At(1, 0), 0x0000FFu);
  EXPECT_EQ(t.At(3, 0), 0x000008u);
}

TEST(ScanFill, TwoSidedChainsBetweenEqualFillsAddNoEdges) {
  Target32 t(4, 4);
  CScanConverter sc(BoxOf(4, 4), false, &t.dib);
  sc.AdvancePass();
  const FillStyle red = SolidFill(kRed);
  // A separate style object with the same colour: the two sides have to be compared by content,
  // not by address.
  const FillStyle redAgain = SolidFill(kRed);
  // When BeginFill returns false the chain is dropped, and the LineTo calls that follow it add
  // nothing. The same holds when both fills are null.
  EXPECT_FALSE(sc.BeginFill(&red, &redAgain, {0, 0}, EdgeKind::TwoSided));
  sc.LineTo({0, 4});
  EXPECT_FALSE(sc.BeginFill(nullptr, nullptr, {0, 0}, EdgeKind::TwoSided));
  sc.LineTo({4, 4});
  EXPECT_FALSE(sc.HasPendingEdges());
  // One fill missing: the chain becomes one-sided.
  EXPECT_TRUE(sc.BeginFill(nullptr, &red, {1, 0}, EdgeKind::TwoSided));
  SendOutline(sc, Rectangle(1, 0, 3, 4));
  sc.Render();
  // The rectangle is 2 pixels wide and 4 high, so 8 pixels show that the fill works when given as
  // the second argument alone.
  EXPECT_EQ(t.Count(0xFF0000), 8);
}

TEST(ScanFill, TwoFacesOfAMapShareTheirChain) {
  // A left face red, a right face blue, their shared chain sent once as
  // a two-sided chain: no gap and no overlap between them.
  Target32 t(6, 2);
  CScanConverter sc(BoxOf(6, 2), false, &t.dib);
  sc.AdvancePass();
  const FillStyle red = SolidFill(kRed);
  const FillStyle blue = SolidFill(kBlue);
  sc.BeginFill(&red, nullptr, {0, 0}, EdgeKind::TwoSided);
  sc.LineTo({3, 0});
  // Skips the side at x = 3, which is left for the shared chain. MoveTo starts another piece of
  // the same fill, with no new BeginFill.
  sc.MoveTo({3, 2});
  sc.LineTo({0, 2});
  sc.LineTo({0, 0});
  sc.BeginFill(&blue, nullptr, {3, 0}, EdgeKind::TwoSided);
  sc.LineTo({6, 0});
  sc.LineTo({6, 2});
  sc.LineTo({3, 2});
  // The shared side is sent once with both fills, and it closes the red face and the blue one
  // together. Left out, both faces would stay open along x = 3.
  sc.BeginFill(&blue, &red, {3, 0}, EdgeKind::TwoSided);
  sc.LineTo({3, 2});
  sc.Render();
  EXPECT_EQ(t.Picture(), "rrrbbb\nrrrbbb\n");
  EXPECT_EQ(sc.pixelWrites, 12u);
}

TEST(ScanFill, PathsAreFilledThenStrokedAsTwoObjects) {
  Path path;
  ParsePath("1,1 7,1 7,5 1,5 1,1", path);
  const FillStyle fill = SolidFill(kRed);
  const LineStyle line = SolidLine(kBlue, 1);
  Target32 t(9, 7);
  CScanConverter sc(BoxOf(9, 7), false, &t.dib);
  sc.DrawPath(path, &line, &fill, EdgeKind::OneSided);
  sc.Render();
  EXPECT_EQ(t.Picture(),
            ".........\n"
            ".bbbbbbb.\n"
            ".brrrrrb.\n"
            ".brrrrrb.\n"
            ".brrrrrb.\n"
            ".bbbbbbb.\n"
            ".........\n");
  // One pass for the fill and a later one for the line. The fill reaches columns 1 to 6 and rows 1
  // to 4, and the line covers its rim, which leaves 5 x 3 red pixels.
  EXPECT_EQ(sc.passCounter, 2);
  // A single point is no path.
  Path dot;
  ParsePath("3,3", dot);
  // Clears what the first path left, so that the check below sees the single point alone.
  sc.Reset();
  sc.DrawPath(dot, &line, &fill, EdgeKind::OneSided);
  EXPECT_FALSE(sc.HasPendingEdges());
}

TEST(ScanFill, ColourZeroPaintsNothing) {
  Target32 t(4, 4);
  CScanConverter sc(BoxOf(4, 4), false, &t.dib);
  FillShape(sc, Rectangle(0, 0, 4, 4), 0);
  StrokeShape(sc, "0,0 4,4", SolidLine(0, 1));
  // Colour 0 means no paint, and no colour record is made for it. Black shapes have to use kBlack,
  // which does paint.
  EXPECT_EQ(sc.FindColor(0, kModeNormal), nullptr);
  EXPECT_FALSE(sc.HasPendingEdges());
  // Without a target nothing is painted, and nothing breaks.
  CScanConverter blind(BoxOf(4, 4), true, nullptr);
  FillShape(blind, Rectangle(0, 0, 4, 4), kRed);
  blind.Render();
  EXPECT_EQ(blind.pixelWrites, 0u);
  // Render sets drawnOver even when there was nothing to write to.
  EXPECT_TRUE(blind.drawnOver);
}

TEST(ScanFill, ClipRegionLimitsTheRecordsMadeInsideIt) {
  Target32 t(6, 4);
  CScanConverter sc(BoxOf(6, 4), false, &t.dib);
  FillShape(sc, Rectangle(0, 0, 6, 4), kBlue);
  sc.AdvancePass();
  // The outline sent between BeginClip and the next BeginFill is the clip region itself, not a
  // shape to paint. The blue fill was recorded before it and so stays whole.
  sc.BeginClip();
  SendOutline(sc, Rectangle(2, 1, 5, 3));
  const FillStyle red = SolidFill(kRed);
  sc.BeginFill(&red, nullptr, {0, 0}, EdgeKind::OneSided);
  SendOutline(sc, Rectangle(0, 0, 4, 4));
  // The clip is closed before Render, yet the red record keeps its limit: x 0 to 4 cut by 2 to 5,
  // and y 0 to 4 cut by 1 to 3, leave 2 x 2 pixels.
  sc.EndClip();
  sc.Render();
  EXPECT_EQ(t.Picture(),
            "bbbbbb\n"
            "bbrrbb\n"
            "bbrrbb\n"
            "bbbbbb\n");
}

TEST(ScanFill, AChainLeftOpenStaysOnItsOwnRows) {
  Target32 t(6, 4);
  CScanConverter sc(BoxOf(6, 4), false, &t.dib);
  sc.AdvancePass();
  const FillStyle red = SolidFill(kRed);
  sc.BeginFill(&red, nullptr, {2, 0}, EdgeKind::OneSided);
  // Only a left edge is sent, with no right edge to end the run, so rows 0 and 1 are red from x =
  // 2 to the target's side. Row 2 must stay white and row 3 show only the blue: an open run may
  // not carry on into the rows below.
  sc.LineTo({2, 2});
  FillShape(sc, Rectangle(0, 3, 3, 4), kBlue);
  sc.Render();
  EXPECT_EQ(t.Picture(),
            "..rrrr\n"
            "..rrrr\n"
            "......\n"
            "bbb...\n");
}

TEST(ScanFill, RenderingAgainIsByteIdentical) {
  auto scene = [](CScanConverter& sc) {
    for (int i = 0; i < 20; ++i)
      FillShape(sc, std::to_string(i) + ",0 c 40," + std::to_string(3 * i) + " 23,37 " + std::to_string(30 - i) + ",30",
                Colour(10 * i, 255 - 10 * i, 7 * i), EdgeKind::NonZero);
  };
  for (bool antiAlias : {false, true}) {
    Target32 first(40, 40), second(40, 40);
    CScanConverter sc(BoxOf(40, 40), antiAlias, &first.dib);
    scene(sc);
    sc.Render();
    // The same converter, reset, into a fresh target.
    CScanConverter again(BoxOf(40, 40), antiAlias, &second.dib);
    scene(again);
    again.Render();
    // The first render by this converter is there to leave used state behind; its pixels are wiped
    // below, and only the render after the reset is compared.
    again.Reset();
    second.pixels.assign(second.pixels.size(), kWhitePixel);
    // Render set this flag, so it is put back by hand to let the second run start like the first.
    again.drawnOver = false;
    scene(again);
    again.Render();
    EXPECT_EQ(first.pixels, second.pixels) << "anti-alias " << antiAlias;
  }
}

TEST(ScanFill, EdgesBeyondTheTargetAreClippedAndPixelsWrittenOnce) {
  Target32 t(16, 8);
  CScanConverter sc(BoxOf(16, 8), false, &t.dib);
  FillShape(sc, Rectangle(-100000, -200000, 100000, 300000), kRed);
  // Corners lie millions of pixels outside, so the product of two side lengths, such as 5000008 x
  // 9000004, is far beyond 32 bits. The red below covers the whole target, so every pixel must be
  // red or blue wherever the triangle's sides fall.
  FillShape(sc, "-5000000,4 8,-9000000 20000000,6", kBlue);
  sc.Render();
  EXPECT_EQ(t.Count(0xFF0000) + t.Count(0x0000FF), 16 * 8);
  EXPECT_EQ(sc.pixelWrites, 16u * 8u);
}

}  // namespace
}  // namespace penmoor::scantest
