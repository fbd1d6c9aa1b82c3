// Strokes: thin lines cover whole pixels of their width, wide lines have
// round joins and caps, clicks paint dots, closed strokes have no caps.
#include <gtest/gtest.h>

#include "tests/render/raster/cairo_reference.h"

namespace penmoor::scantest {
namespace {

struct Stroked {
  const char* name;
  std::string path;
  int16_t width;
  std::string picture;
  RenderMode mode = kModeNormal;
};

TEST(ScanStroke, ThinLinesCoverTheirWidthInWholePixels) {
  const Stroked cases[] = {
      {"horizontal 1", "1,2 6,2", 1, ".......\n.......\n.#####.\n.......\n.......\n"},
      {"horizontal 2", "1,2 6,2", 2, ".......\n.#####.\n.#####.\n.......\n.......\n"},
      {"horizontal 3", "1,2 6,2", 3, ".......\n.#####.\n.#####.\n.#####.\n.......\n"},
      {"vertical 2", "3,0 3,5", 2, "..##...\n..##...\n..##...\n..##...\n..##...\n"},
      {"click 1", "3,2", 1, ".......\n.......\n...#...\n.......\n.......\n"},
      {"click 3", "3,2", 3, ".......\n..###..\n..###..\n..###..\n.......\n"},
      // Selected lines are at least 3 pixels wide, so that their pattern
      // (here rows 1 to 3: 0x99, 0xCC, 0x66, black on white) shows.
      {"selected 1", "1,2 6,2", 1, ".......\n...##..\n.#..##.\n.##..#.\n.......\n", kModeSelectedLine},
  };
  for (const Stroked& c : cases) {
    Target32 t(7, 5);
    CScanConverter sc(BoxOf(7, 5), false, &t.dib);
    StrokeShape(sc, c.path, SolidLine(kBlack, c.width, c.mode));
    sc.Render();
    EXPECT_EQ(t.Picture(), c.picture) << c.name;
  }
}

TEST(ScanStroke, AClosedThinStrokeJoinsItsEndsWithoutCaps) {
  for (const char* square : {"1,1 6,1 6,6 1,6 1,1", "1,1 1,6 6,6 6,1 1,1"}) {
    Target32 t(8, 8);
    CScanConverter sc(BoxOf(8, 8), false, &t.dib);
    StrokeShape(sc, square, SolidLine(kBlack, 1));
    sc.Render();
    EXPECT_EQ(t.Count(0), 20) << square << "\n" << t.Picture();
    for (int i = 2; i < 6; ++i) EXPECT_EQ(t.At(i, i), kWhitePixel) << square;
    EXPECT_EQ(sc.pixelWrites, 20u);
  }
}

TEST(ScanStroke, WideClicksAreDiscs) {
  Target32 t(21, 21);
  CScanConverter sc(BoxOf(21, 21), false, &t.dib);
  StrokeShape(sc, "10,10", SolidLine(kBlack, 15));
  sc.Render();
  // A disc of radius 7 about the pixel corner (10, 10): about 154 pixels
  // reaching 7 pixels out on each axis.
  EXPECT_NEAR(t.Count(0), 154, 12);
  for (Point p : {Point{10, 3}, Point{3, 10}, Point{16, 10}, Point{10, 16}}) EXPECT_EQ(t.At(p.x, p.y), 0u) << p;
  for (Point p : {Point{10, 2}, Point{2, 10}, Point{17, 10}, Point{5, 5}}) EXPECT_EQ(t.At(p.x, p.y), kWhitePixel) << p;
}

TEST(ScanStroke, WideStrokesMatchRoundJoinedOutlines) {
  // A zigzag 12 pixels wide against cairo's round-joined, round-capped stroke.
  const std::vector<Point> points = {{20, 20}, {140, 40}, {40, 100}, {150, 110}, {150, 20}};
  Target32 ours(170, 130), theirs(170, 130);
  CScanConverter sc(BoxOf(170, 130), false, &ours.dib);
  std::string path;
  for (Point p : points) path += std::to_string(p.x) + "," + std::to_string(p.y) + " ";
  StrokeShape(sc, path, SolidLine(kBlack, 12));
  sc.Render();
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(theirs.pixels.data()), CAIRO_FORMAT_RGB24, 170, 130, 170 * 4);
  cairo_t* cr = cairo_create(surface);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  cairo_set_line_width(cr, 12);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_source_rgb(cr, 0, 0, 0);
  for (Point p : points) cairo_line_to(cr, p.x, p.y);
  cairo_stroke(cr);
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  int same = 0;
  for (size_t i = 0; i < ours.pixels.size(); ++i) same += (ours.pixels[i] & 0xFFFFFF) == (theirs.pixels[i] & 0xFFFFFF);
  EXPECT_GE(same, int(0.995 * 170 * 130));
  EXPECT_GT(ours.Count(0), 5000);
}

TEST(ScanStroke, AntiAliasedAxisLinesCoverWholePixels) {
  // One pixel wide on integer coordinates: moved onto the pixel centres.
  for (int16_t width : {1, 2, 3}) {
    Target32 t(20, 12);
    CScanConverter sc(BoxOf(20, 12), true, &t.dib);
    StrokeShape(sc, "2,6 17,6", SolidLine(kBlack, width));
    sc.Render();
    int black = 0;
    for (int y = 0; y < 12; ++y) black += t.At(10, y) == 0;
    EXPECT_EQ(black, width) << "width " << width;
    for (int y = 0; y < 12; ++y) {
      const uint32_t p = t.At(10, y);
      EXPECT_TRUE(p == 0 || p == kWhitePixel) << "width " << width << " row " << y;
    }
  }
}

}  // namespace
}  // namespace penmoor::scantest
