// Enhanced-metafile import: small metafiles built here go through the
// record handler, one behaviour per table row: which records make shapes
// with lines or fills, path brackets, texts and their anchors, bitmaps,
// the matrices, and the brackets, arcs and headers files get wrong.
#include <gtest/gtest.h>

#include "tests/render/interchange/emf_import_fixture.h"

namespace penmoor {
namespace {

constexpr int32_t kStock = int32_t(kStockObjectFlag);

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

TEST_F(EmfImportTest, PenAndBrushDecideLinesAndFills) {
  const PenBrushCase cases[] = {
      {"polygon, null pen, solid brush", EMR_POLYGON, true, false, false, true},
      {"polygon, solid pen, hollow brush", EMR_POLYGON, false, true, true, false},
      {"polygon16, both", EMR_POLYGON16, false, false, true, true},
      {"polyline with a solid brush is line only", EMR_POLYLINE, false, false, true, false},
      {"polyline16", EMR_POLYLINE16, false, false, true, false},
  };
  for (const PenBrushCase& c : cases) {
    Reset();
    EmfBuilder b = Builder();
    b.CreatePen(1, PS_SOLID, 20, kBlue).CreateBrush(2, BS_SOLID, kRed);
    SelectPenAndBrush(b, c.nullPen ? kStock | int32_t(NULL_PEN) : 1, c.nullBrush ? kStock | int32_t(NULL_BRUSH) : 2);
    b.Poly(c.type, kSquare);
    std::vector<ShapeSummary> shapes = Shapes(b.Finish());
    ASSERT_EQ(shapes.size(), 1u) << c.what;
    const ShapeSummary& s = shapes[0];
    EXPECT_EQ(s.lineEdges > 0, c.wantLine) << c.what;
    EXPECT_EQ(s.filledSides > 0, c.wantFill) << c.what;
    if (c.wantLine) {
      EXPECT_EQ(s.lineColours, std::set<uint32_t>{kOpaqueBlue}) << c.what;
      EXPECT_EQ(s.lineWidths, std::set<int16_t>{20}) << c.what;
    }
    if (c.wantFill) {
      EXPECT_EQ(s.fillColours, std::set<uint32_t>{kOpaqueRed}) << c.what;
    }
    ExpectNear(s.bounds, {100, 500, 100, 500}, 12, c.what);
  }
}

}  // namespace
}  // namespace penmoor
