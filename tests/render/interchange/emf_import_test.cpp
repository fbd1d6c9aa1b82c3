// Enhanced-metafile import: small metafiles built here go through the
// record handler, one behaviour per table row: which records make shapes
// with lines or fills, path brackets, texts and their anchors, bitmaps,
// the matrices, and the brackets, arcs and headers files get wrong.
#include <gtest/gtest.h>

#include "tests/render/interchange/emf_import_fixture.h"

namespace penmoor {
namespace {

// Record parameters are signed 32-bit values, so the flag is cast once here. Or-ed with a stock
// index such as NULL_PEN it names a built-in object, which needs no create record before it is
// selected.
constexpr int32_t kStock = int32_t(kStockObjectFlag);

// Both handles go through the same record type, and the kind of object behind each handle decides
// whether it replaces the pen or the brush. A handle is either the index given to CreatePen or
// CreateBrush, which must come earlier in the file, or kStock with a stock index.
EmfBuilder& SelectPenAndBrush(EmfBuilder& b, int32_t pen, int32_t brush) {
  return b.Record(EMR_SELECTOBJECT, {pen}).Record(EMR_SELECTOBJECT, {brush});
}

struct PenBrushCase {
  const char* what;
  uint32_t type;
  bool nullPen;
  bool nullBrush;
  bool wantLine;
  bool wantFill;
};

// Lines must follow the pen and fills the brush, except that an open polyline takes no fill even
// with a solid brush selected.
TEST_F(EmfImportTest, PenAndBrushDecideLinesAndFills) {
  const PenBrushCase cases[] = {
      {"polygon, null pen, solid brush", EMR_POLYGON, true, false, false, true},
      {"polygon, solid pen, hollow brush", EMR_POLYGON, false, true, true, false},
      {"polygon16, both", EMR_POLYGON16, false, false, true, true},
      {"polyline with a solid brush is line only", EMR_POLYLINE, false, false, true, false},
      {"polyline16", EMR_POLYLINE16, false, false, true, false},
  };
  for (const PenBrushCase& c : cases) {
    // Import returns everything under the root, so shapes left from the previous row would be
    // counted again and break the size check.
    Reset();
    EmfBuilder b = Builder();
    b.CreatePen(1, PS_SOLID, 20, kBlue).CreateBrush(2, BS_SOLID, kRed);
    // 1 and 2 are the table indices the pen and brush were created under just above. Both are
    // created in each row, so a row with a stock object also shows that an unselected object has
    // no effect.
    SelectPenAndBrush(b, c.nullPen ? kStock | int32_t(NULL_PEN) : 1, c.nullBrush ? kStock | int32_t(NULL_BRUSH) : 2);
    b.Poly(c.type, kSquare);
    std::vector<ShapeSummary> shapes = Shapes(b.Finish());
    ASSERT_EQ(shapes.size(), 1u) << c.what;
    const ShapeSummary& s = shapes[0];
    EXPECT_EQ(s.lineEdges > 0, c.wantLine) << c.what;
    EXPECT_EQ(s.filledSides > 0, c.wantFill) << c.what;
    if (c.wantLine) {
      // Colours keep the COLORREF byte order and gain an opaque top byte: 0xFF0000 becomes
      // 0xFFFF0000. Comparing whole sets also rejects a second colour on some edge.
      EXPECT_EQ(s.lineColours, std::set<uint32_t>{kOpaqueBlue}) << c.what;
      EXPECT_EQ(s.lineWidths, std::set<int16_t>{20}) << c.what;
    }
    if (c.wantFill) {
      EXPECT_EQ(s.fillColours, std::set<uint32_t>{kOpaqueRed}) << c.what;
    }
    // A 20-unit pen reaches 10 units to each side of the path, so an outline at 100 may start at
    // 90. The tolerance of 12 covers that and a little rounding.
    ExpectNear(s.bounds, {100, 500, 100, 500}, 12, c.what);
  }
}

TEST_F(EmfImportTest, PathBracketsMakeOneShapeWhenTheirPathIsUsed) {
  const std::vector<Point> open{{100, 100}, {500, 100}, {300, 500}};
  EmfBuilder b = Builder();
  b.CreatePen(1, PS_SOLID, 10, kBlue).CreateBrush(2, BS_SOLID, kRed);
  SelectPenAndBrush(b, 1, 2);
  // The polyline inside the bracket must not draw by itself; it would add a second shape. The path
  // is drawn when the last record uses it, with the pen and brush selected then.
  b.Record(EMR_BEGINPATH).Poly(EMR_POLYLINE, open).Record(EMR_ENDPATH).Record(EMR_STROKEANDFILLPATH);
  std::vector<ShapeSummary> shapes = Shapes(b.Finish());
  ASSERT_EQ(shapes.size(), 1u);
  // Filling closes the figure: three lined edges around one filled face.
  EXPECT_EQ(shapes[0].edges, 3);
  // The three points give two segments; the third edge comes from closing the figure, and it must
  // carry the line as well.
  EXPECT_EQ(shapes[0].lineEdges, 3);
  EXPECT_EQ(shapes[0].filledSides, 3);
  EXPECT_EQ(shapes[0].fillColours, std::set<uint32_t>{kOpaqueRed});
}

TEST_F(EmfImportTest, FiguresOfOnePathFillByTheEvenOddRule) {
  const std::vector<Point> squares{{100, 100}, {900, 100}, {900, 900}, {100, 900},
                                   {300, 300}, {700, 300}, {700, 700}, {300, 700}};
  // Points 0 to 3 are the outer square and 4 to 7 the inner one. Both run in the same direction,
  // so a winding rule would count 2 inside the inner square and fill it. No record sets a fill
  // mode, so the default, alternate, applies.
  const uint32_t two[] = {4, 4};
  EmfBuilder b = Builder();
  b.CreateBrush(2, BS_SOLID, kRed);
  SelectPenAndBrush(b, kStock | int32_t(NULL_PEN), 2);
  b.PolyPoly(EMR_POLYPOLYGON, squares, two);
  std::vector<ShapeSummary> shapes = Shapes(b.Finish());
  ASSERT_EQ(shapes.size(), 1u);
  // The ring between the squares is filled, the inner square is a hole:
  // every edge has the fill on one side only.
  EXPECT_EQ(shapes[0].edges, 8);
  EXPECT_EQ(shapes[0].filledSides, 8);
  EXPECT_EQ(shapes[0].edgesFilledBothSides, 0);

  Reset();
  EmfBuilder one = Builder();
  one.CreateBrush(2, BS_SOLID, kRed);
  SelectPenAndBrush(one, kStock | int32_t(NULL_PEN), 2);
  // The outer square alone, this time as a bracketed path: one face, so four edges with one filled
  // side each.
  one.Record(EMR_BEGINPATH).Poly(EMR_POLYGON, std::span(squares).first(4)).Record(EMR_ENDPATH);
  one.Record(EMR_FILLPATH);
  shapes = Shapes(one.Finish());
  ASSERT_EQ(shapes.size(), 1u);
  EXPECT_EQ(shapes[0].filledSides, 4);
  EXPECT_EQ(shapes[0].lineEdges, 0);
}

TEST_F(EmfImportTest, StrayPathEndsLoseNoLaterDrawing) {
  struct Case {
    const char* what;
    std::vector<uint32_t> before;  // bracket records ahead of the polygon
    size_t shapes;
  };
  const Case cases[] = {
      {"ENDPATH without BEGINPATH", {EMR_ENDPATH}, 1},
      {"ABORTPATH without BEGINPATH", {EMR_ABORTPATH}, 1},
      {"two ENDPATHs after one BEGINPATH", {EMR_BEGINPATH, EMR_ENDPATH, EMR_ENDPATH}, 1},
      {"an open bracket takes the polygon into its path", {EMR_BEGINPATH}, 0},
  };
  for (const Case& c : cases) {
    Reset();
    EmfBuilder b = Builder();
    for (uint32_t type : c.before) b.Record(type);
    // No pen or brush is selected, so the polygon becomes a shape through the initial objects of
    // the device context.
    b.Poly(EMR_POLYGON, kSquare);
    EXPECT_EQ(Shapes(b.Finish()).size(), c.shapes) << c.what;
  }
}

// A fill and a stroke both follow the abort, so a path that survived it would show up whichever
// way it was used. The bracketed polygon must not appear on its own either.
TEST_F(EmfImportTest, AbortPathDiscardsThePath) {
  EmfBuilder b = Builder();
  b.Record(EMR_BEGINPATH).Poly(EMR_POLYGON, kSquare).Record(EMR_ABORTPATH).Record(EMR_FILLPATH);
  b.Record(EMR_STROKEPATH);
  EXPECT_TRUE(Shapes(b.Finish()).empty());
}

// Each record starts with its box as left, top, right, bottom, while Rect is xmin, xmax, ymin,
// ymax: {100, 200, 500, 600} is expected as {100, 500, 200, 600}. The rounded rectangle adds its
// corner size; arcs, chords and pies add two points that set the start and end radials from the
// centre, here (300, 400). The points need not lie on the ellipse: (600, 400) and (900, 400) both
// mean the direction to the right.
TEST_F(EmfImportTest, FiguresOfTheirOwnRecords) {
  struct Case {
    const char* what;
    uint32_t type;
    std::initializer_list<int32_t> params;
    bool filled;
    Rect bounds;
  };
  const Case cases[] = {
      {"rectangle", EMR_RECTANGLE, {100, 200, 500, 600}, true, {100, 500, 200, 600}},
      {"ellipse", EMR_ELLIPSE, {100, 200, 500, 600}, true, {100, 500, 200, 600}},
      {"rounded rectangle", EMR_ROUNDRECT, {100, 200, 500, 600, 100, 100}, true, {100, 500, 200, 600}},
      // Start and end on one radial: the whole ellipse, not nothing.
      {"arc on one radial", EMR_ARC, {100, 200, 500, 600, 600, 400, 900, 400}, false, {100, 500, 200, 600}},
      {"chord on one radial", EMR_CHORD, {100, 200, 500, 600, 300, 100, 300, 0}, true, {100, 500, 200, 600}},
      {"pie on one radial", EMR_PIE, {100, 200, 500, 600, 0, 400, 50, 400}, true, {100, 500, 200, 600}},
      // A quarter anticlockwise on the page from the right to the top.
      {"quarter arc", EMR_ARC, {100, 200, 500, 600, 900, 400, 300, 0}, false, {300, 500, 200, 400}},
      {"quarter pie", EMR_PIE, {100, 200, 500, 600, 900, 400, 300, 0}, true, {300, 500, 200, 400}},
  };
  for (const Case& c : cases) {
    Reset();
    EmfBuilder b = Builder();
    b.CreatePen(1, PS_SOLID, 1, kBlue).CreateBrush(2, BS_SOLID, kRed);
    SelectPenAndBrush(b, 1, 2);
    b.Record(c.type, c.params);
    std::vector<ShapeSummary> shapes = Shapes(b.Finish());
    ASSERT_EQ(shapes.size(), 1u) << c.what;
    EXPECT_GT(shapes[0].lineEdges, 0) << c.what;
    // The brush is selected for the arcs too, and they must still come out without a fill, unlike
    // chords and pies.
    EXPECT_EQ(shapes[0].filledSides > 0, c.filled) << c.what;
    ExpectNear(shapes[0].bounds, c.bounds, 3, c.what);
  }
}

TEST_F(EmfImportTest, RecordsPassThroughWorldTransformAndWindow) {
  EmfBuilder b = Builder();
  // The mapping mode comes first because the fixed modes, MM_TEXT among them, ignore window and
  // viewport extents.
  b.Record(EMR_SETMAPMODE, {MM_ANISOTROPIC});
  b.Record(EMR_SETWINDOWEXTEX, {100, 100}).Record(EMR_SETVIEWPORTEXTEX, {200, 400});
  b.Record(EMR_SETWINDOWORGEX, {10, 0});
  // x' = 2x + 30, y' = y: then the window: x'' = (x' - 10) * 2, y'' = y' * 4.
  b.Xform(EMR_SETWORLDTRANSFORM, {2, 0, 0, 1, 30, 0});
  // Without a pen the bounds are those of the rectangle itself; the default brush still makes it a
  // shape.
  b.Record(EMR_SELECTOBJECT, {kStock | int32_t(NULL_PEN)});
  b.Record(EMR_RECTANGLE, {0, 0, 100, 100});
  std::vector<ShapeSummary> shapes = Shapes(b.Finish());
  ASSERT_EQ(shapes.size(), 1u);
  // The left edge 0 becomes 30, then (30 - 10) * 2 = 40; the right edge 100 becomes 230, then 440.
  // Scaling before subtracting the origin would give 50 on the left, so the order of the steps is
  // tested too.
  ExpectNear(shapes[0].bounds, {40, 440, 0, 400}, 2, "world transform and window");
}

TEST_F(EmfImportTest, TextLandsOnItsAnchorWithItsOpaqueBox) {
  EmfBuilder b = Builder();
  // A negative height gives the character height rather than the cell height, hence the size of
  // 120 below; weight 700 is expected as bold.
  b.CreateFont(1, -120, u"DejaVu Sans", 700).Record(EMR_SELECTOBJECT, {1});
  b.Record(EMR_SETTEXTALIGN, {int32_t(TA_BASELINE | TA_CENTER)});
  b.Record(EMR_SETTEXTCOLOR, {int32_t(kBlue)}).Record(EMR_SETBKCOLOR, {int32_t(kRed)});
  // The reference point is the middle of the baseline, as set by the alignment. The box is given
  // as left, top, right, bottom and takes the background colour.
  b.TextOut({500, 400}, u"Hello", ETO_OPAQUE, {300, 250, 700, 450});
  std::vector<CPicObj*> made = Import(b.Finish());
  ASSERT_EQ(made.size(), 2u);
  auto* box = dynamic_cast<CPicShape*>(made[0]);
  auto* text = dynamic_cast<CPicText*>(made[1]);
  ASSERT_NE(box, nullptr) << "the opaque box lies behind the text";
  ASSERT_NE(text, nullptr);
  const ShapeSummary s = Summarize(*box);
  EXPECT_EQ(s.lineEdges, 0);
  EXPECT_EQ(s.fillColours, std::set<uint32_t>{kOpaqueRed});
  ExpectNear(s.bounds, {300, 700, 250, 450}, 1, "opaque box");

  std::string chars;
  text->GetText(chars, false);
  EXPECT_EQ(chars, "Hello");
  TextStyle style;
  text->GetCurrentStyle(style, false);
  EXPECT_EQ(style.size, 120);
  EXPECT_EQ(style.bold, 1);
  EXPECT_EQ(style.colour, kOpaqueBlue);
  // The frame's centre and the first baseline meet at the reference point.
  Point anchor;
  const Point local{(text->frame.xmin + text->frame.xmax) / 2, text->frame.ymin + text->lines[0].ascent};
  // The local point is in the text's own coordinates; its matrix carries it to the picture, where
  // it must hit (500, 400).
  Matrix::TransformPoint(text->matrix, local, anchor);
  EXPECT_NEAR(anchor.x, 500, 1);
  EXPECT_NEAR(anchor.y, 400, 1);
}

TEST_F(EmfImportTest, StretchedDibsNeedTheirOwnColours) {
  const std::vector<uint8_t> dib = SolidDib(4, 2, 0x00FF00);
  EmfBuilder b = Builder();
  // With DIB_PAL_COLORS the colour table holds indices into a palette instead of colours, so the
  // bitmap cannot be read by itself.
  b.StretchDib({100, 100, 500, 300}, {0, 0, 4, 2}, dib, kDibHeaderBytes, DIB_PAL_COLORS);
  b.StretchDib({100, 400, 300, 500}, {0, 0, 4, 2}, dib, kDibHeaderBytes, DIB_RGB_COLORS);
  // A source whose right edge lies past what 32 bits hold.
  b.StretchDib({100, 100, 500, 300}, {INT32_MAX - 1, 0, 4, 2}, dib, kDibHeaderBytes, DIB_RGB_COLORS);
  std::vector<CPicObj*> made = Import(b.Finish());
  ASSERT_EQ(made.size(), 1u) << "the palette-indexed one and the one beyond 32 bits are skipped";
  auto* bitmap = dynamic_cast<CPicBitmap*>(made[0]);
  ASSERT_NE(bitmap, nullptr);
  // The image keeps the 4 x 2 pixels of its source; the stretching shows in its frame, which is
  // the destination box.
  EXPECT_EQ(bitmap->image.width, 4);
  EXPECT_EQ(bitmap->image.height, 2);
  ExpectNear(bitmap->image.frame, {100, 300, 400, 500}, 1, "bitmap placement");
}

TEST_F(EmfImportTest, DamagedRecordsAddNothingAndTheRestGoesOn) {
  EmfBuilder b = Builder();
  // Counts beyond their records: a polygon claiming 1000 points, a
  // polypolygon whose counts do not add up, a text past its record.
  b.Record(EMR_POLYGON, {0, 0, 10, 10, 1000, 1, 2});
  // One polygon, three points in total, but the polygon's own count says five.
  b.Record(EMR_POLYPOLYGON, {0, 0, 10, 10, 1, 3, 5, 0, 0, 1, 1, 2, 2});
  // The 17 values and the 8-byte record header make 76 bytes, so the string offset of 76 is
  // already the record's end and none of the 1000 characters fit.
  b.Record(EMR_EXTTEXTOUTW, {0, 0, 0, 0, 1, 0, 0, 5, 5, 1000, 76, 0, 0, 0, 0, 0, 0});
  // Here the record is 80 bytes long: the bitmap header is said to start right at its end and to
  // take 4000 bytes, with the pixels after that.
  b.Record(EMR_STRETCHDIBITS, {0, 0, 10, 10, 0, 0, 0, 0, 4, 2, 80, 4000, 4080, 8, 0, 0, 10, 10});
  // Placed last, so it appears only if each damaged record is skipped without ending the import.
  b.Poly(EMR_POLYGON, kSquare);
  std::vector<ShapeSummary> shapes = Shapes(b.Finish());
  ASSERT_EQ(shapes.size(), 1u);
  ExpectNear(shapes[0].bounds, {100, 500, 100, 500}, 2, "the good polygon");
}

TEST_F(EmfImportTest, TheFrameMapsOntoTheTargetRectangle) {
  // A frame in 0.01 mm on a 96-pixel-an-inch device: 2540 x 1270 is one
  // inch by half an inch, imported into 1440 x 720 twips.
  EmfBuilder b(RECTL32{0, 0, 2540, 1270}, {1920, 1080}, {508, 286});
  b.Record(EMR_SELECTOBJECT, {kStock | int32_t(NULL_PEN)});
  b.Record(EMR_SETMAPMODE, {MM_HIMETRIC});
  // y grows upward in MM_HIMETRIC: the picture's top is y = 0.
  b.Record(EMR_RECTANGLE, {0, 0, 1270, -635});
  std::optional<EnhMetaFile> file = EnhMetaFile::FromBytes(b.Finish());
  ASSERT_TRUE(file);
  ImportEnhMetaFile(*file, *root, {0, 1440, 0, 720}, RECT{0, 0, 2540, 1270});
  auto* shape = dynamic_cast<CPicShape*>(root->frontmost);
  ASSERT_NE(shape, nullptr);
  ExpectNear(Summarize(*shape).bounds, {0, 720, 0, 360}, 4, "half the width, half the height");
}

}  // namespace
}  // namespace penmoor
