// Text turned into planar-map shapes through the text-to-shape renderer:
// each glyph becomes filled faces in the text's colour, counters stay
// open, and nothing else the text draws reaches the shape.
#include <gtest/gtest.h>

#include <vector>

#include "model/geometry/units.h"
#include "model/planar/loops.h"
#include "model/planar/map_check.h"
#include "model/planar/map_ops.h"
#include "model/text/pic_text.h"
#include "model/text/text_to_shape_renderer.h"
#include "tests/model/text/glyph_fixtures.h"
#include "tests/model/text/text_fixtures.h"
#include "tests/support/planar_fixtures.h"

namespace penmoor {
namespace {

constexpr uint32_t kRed = 0xFF0000FF;

bool Within(const Rect& inner, const Rect& outer) {
  return inner.xmin >= outer.xmin && inner.xmax <= outer.xmax && inner.ymin >= outer.ymin &&
         inner.ymax <= outer.ymax;
}

class TextToShapeTest : public ::testing::Test {
 protected:
  TextToShapeTest() { EXPECT_EQ(InitPlanarMap(target, nullptr), 0); }
  ~TextToShapeTest() override { FreePlanarMapContents(target); }

  // The fill of the face under a point in twips, 0 for none.
  uint16_t FillAt(Point twips) {
    const Loop* loop = FindLoopAtPoint(target, MapPoint(twips.x, twips.y));
    return loop != nullptr ? loop->fill : 0;
  }
  std::vector<const Loop*> FilledFaces() {
    std::vector<const Loop*> faces;
    for (const Loop* loop : MapLoops(target)) {
      if (IsOuter(*loop) && HasStyle(loop->fill)) faces.push_back(loop);
    }
    return faces;
  }

  PlanarMap target;
  TextStyle style = StyleWith("Arial", 1440);
};

TEST_F(TextToShapeTest, AnOBecomesOneFilledFaceWithAnOpenCounter) {
  style.colour = kRed;
  CTextToShapeRenderer r(target);
  const Point origin{1000, 2000};
  const int32_t advance = 800;
  ASSERT_TRUE(r.DrawText(1, origin, "o", &advance, style));
  EXPECT_FALSE(r.failed);
  EXPECT_EQ(CheckMapInvariants(target), "");

  const std::vector<const Loop*> faces = FilledFaces();
  ASSERT_EQ(faces.size(), 1u);
  FillStyle fill;
  GetFillStyle(target, faces[0]->fill, fill);
  EXPECT_EQ(fill.colour, kRed);
  int holes = 0;
  for (const Loop* child = faces[0]->firstChild; child != nullptr; child = child->next) holes += !IsOuter(*child);
  EXPECT_EQ(holes, 1);

  Rect o = GlyphBounds('o', style);
  Rect::Offset(origin.x, origin.y, o);
  EXPECT_EQ(FillAt(Centre(o)), 0);                          // the counter
  EXPECT_NE(FillAt({o.xmin + 20, Centre(o).y}), 0);         // the bowl
  EXPECT_EQ(FillAt({o.xmin - 20, Centre(o).y}), 0);         // outside it
}

TEST_F(TextToShapeTest, ATextDrawsItsGlyphsWhereItsLayoutPutsThemAndNothingElse) {
  auto text = MakeText("lo", style, 5000);
  Matrix::SetTranslation(700, 300, text->matrix);
  CTextToShapeRenderer r(target);
  r.flagsA = RenderFlagsA::FullDrawing | RenderFlagsA::EditedText;  // the box would be drawn too
  text->Draw(r);
  EXPECT_FALSE(r.failed);
  EXPECT_EQ(FilledFaces().size(), 2u);

  const TextLine& line = text->lines[0];
  const Point lPen{700 + line.x, 300 + line.baseline};
  const Point oPen{lPen.x + text->chars[0].laidAdvance, lPen.y};
  const Point lStem = Centre(GlyphBounds('l', style));
  const Point counter = Centre(GlyphBounds('o', style));
  EXPECT_NE(FillAt({lPen.x + lStem.x, lPen.y + lStem.y}), 0);
  EXPECT_EQ(FillAt({oPen.x + counter.x, oPen.y + counter.y}), 0);

  // Only glyphs: the shape lies within the text's ink, not its white box.
  Rect shapeMap, shape;
  GetMapBounds(target, false, &shapeMap, nullptr);
  Rect::Shift(shapeMap, -kMapFracBits, shape);
  const Rect glyphs = {lPen.x, oPen.x + text->chars[1].laidAdvance, lPen.y - line.ascent, lPen.y + line.descent};
  EXPECT_TRUE(Within(shape, glyphs)) << shape;
}

}  // namespace
}  // namespace penmoor
