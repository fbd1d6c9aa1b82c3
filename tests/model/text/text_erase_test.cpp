// Erasing text under an eraser's painted area: characters whose boxes or
// glyphs the paint covers go, those it only grazes stay, and the erasure
// is one undoable step.
#include <gtest/gtest.h>

#include <string>

#include "model/document/document_page.h"
#include "model/text/painted_area.h"
#include "model/text/pic_text.h"
#include "tests/model/text/glyph_fixtures.h"
#include "tests/model/text/text_fixtures.h"
#include "tests/support/page_fakes.h"
#include "tests/support/planar_fixtures.h"

namespace penmoor {
namespace {

class TextEraseTest : public ::testing::Test {
 protected:
  TextEraseTest() {
    page.Init(doc);
    RunChange(page, kChangeEdit, [&] {
      text = new CPicText();
      page.root->InsertChild(text, InsertWhere::kFrontmost);
      text->SetWidth(8000);
      text->ApplyStyle(style, kStyleAll, false);
      text->InsertString("abcd efgh");
    });
    text->EnsureLayout();
    EXPECT_EQ(InitPlanarMap(paint, nullptr), 0);
    paintFill = SolidFill(paint, 0xFFFFFFFF);
  }
  ~TextEraseTest() override { FreePlanarMapContents(paint); }

  // Paint over a rectangle of twips.
  void Paint(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    ASSERT_EQ(AddStroke(paint, ClockwiseSquare(x0, y0, x1, y1), {0, 0, paintFill}), 0);
  }
  // The pen position of character k.
  int32_t PenX(int32_t k) const {
    int32_t pen = text->lines[0].x;
    for (int32_t i = 0; i < k; ++i) pen += text->chars[i].laidAdvance;
    return pen;
  }
  std::string Text() const {
    std::string out;
    text->GetText(out, false);
    return out;
  }
  void Erase() {
    RunChange(page, kChangeEdit, [&] { text->EraseUnder(paint); });
  }

  FakeApplication app;
  FakePageDocument doc;
  CDocumentPage page;
  CPicText* text = nullptr;
  TextStyle style = StyleWith("Arial", 1440);
  PlanarMap paint;
  uint16_t paintFill = 0;
};

TEST_F(TextEraseTest, PaintOverWholeCharactersErasesExactlyThoseAndUndoBringsThemBack) {
  const TextLine& line = text->lines[0];
  // Over "bc" and "g": two ranges. Both strips leave 10 twips of each
  // box clear, so each glyph decides, and it lies within its box.
  Paint(PenX(1) + 10, line.baseline - line.ascent - 50, PenX(3) - 10, line.baseline + line.descent + 50);
  Paint(PenX(7) + 10, line.baseline - line.ascent - 50, PenX(8) - 10, line.baseline + line.descent + 50);
  const int stepsBefore = StepCount(page.undoList);
  Erase();
  EXPECT_EQ(Text(), "ad efh");
  EXPECT_EQ(StepCount(page.undoList), stepsBefore + 1);
  page.Undo();
  EXPECT_EQ(Text(), "abcd efgh");
}

TEST_F(TextEraseTest, PaintCrossingABoxErasesTheCharacterOnlyWhenItCoversTheGlyph) {
  const TextLine& line = text->lines[0];
  const Rect a = GlyphBounds('a', style);
  const Rect b = GlyphBounds('b', style);
  // The a's glyph covered whole though its box sticks out of the paint;
  // the b grazed: paint over the top half of its bowl and stem only.
  Paint(PenX(0) + a.xmin - 10, line.baseline + a.ymin - 10, PenX(0) + a.xmax + 10, line.baseline + a.ymax + 10);
  Paint(PenX(1) + b.xmin - 10, line.baseline + b.ymin - 10, PenX(1) + b.xmax + 10, line.baseline + Centre(b).y);
  Erase();
  EXPECT_EQ(Text(), "bcd efgh");
}

TEST_F(TextEraseTest, PaintElsewhereOrTheLastParagraphMarkLeaveTheTextAlone) {
  const TextLine& line = text->lines[0];
  Paint(-5000, -5000, -4000, -4000);
  Erase();
  EXPECT_EQ(Text(), "abcd efgh");
  // Over the end of the line, where only the last paragraph mark stands.
  Paint(PenX(9) - 5, line.baseline - 400, PenX(9) + 200, line.baseline + 10);
  Erase();
  EXPECT_EQ(Text(), "abcd efgh");
}

TEST(PaintedAreaTest, RectanglesAgainstPaintInsideAroundAndApart) {
  PlanarMap paint;
  ASSERT_EQ(InitPlanarMap(paint, nullptr), 0);
  const uint16_t fill = SolidFill(paint, 0xFFFFFFFF);
  ASSERT_EQ(AddStroke(paint, ClockwiseSquare(0, 0, 1000, 1000), {0, 0, fill}), 0);
  ASSERT_EQ(AddStroke(paint, ClockwiseSquare(3000, 0, 3100, 100), {0, 0, fill}), 0);  // a dab apart
  struct Case {
    Rect rect;
    Classification expected;
  };
  const Case cases[] = {
      {{100, 900, 100, 900}, kInside},
      {{500, 1500, 100, 900}, kCrossing},
      {{-500, -100, 0, 100}, kOutside},
      {{-100, 1100, -100, 1100}, kCrossing},  // round the first square
      {{2900, 3200, -100, 200}, kCrossing},   // round the dab alone
      {{1500, 2500, -100, 1100}, kOutside},   // between them
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rect);
    EXPECT_EQ(ClassifyRectAgainstMap(paint, c.rect, nullptr), c.expected);
  }
  FreePlanarMapContents(paint);
}

}  // namespace
}  // namespace penmoor
