// Outline text on a page: a text drawn through a renderer that asks for
// outline text fills its glyphs in the renderer's scan converter, and the
// painted pixels lie where the layout put each character.
#include <gtest/gtest.h>

#include <cstdint>

#include "model/geometry/fixed.h"
#include "model/geometry/units.h"
#include "model/text/pic_text.h"
#include "render/renderer/renderer.h"
#include "tests/model/text/glyph_fixtures.h"
#include "tests/model/text/text_fixtures.h"
#include "tests/render/renderer/dib_canvas.h"
#include "tests/support/geometry_notation.h"

namespace penmoor {
namespace {

constexpr int32_t kTwipsPerPixel = 15;  // 96 pixels to the inch
constexpr uint32_t kBlack = 0x000000;

class OutlineTextPage : public ::testing::Test {
 protected:
  OutlineTextPage() {
    Matrix::SetTranslation(300, 300, text->matrix);
    // Each device rectangle of a character: its advance across, the
    // line's ascent and descent about the baseline.
    const TextLine& line = text->lines[0];
    int32_t pen = 300 + line.x;
    for (int32_t k = 0; k + 1 < text->CharCount(); ++k) {
      const int32_t advance = text->chars[k].laidAdvance;
      boxes_.push_back(Pixels({pen, pen + advance, 300 + line.baseline - line.ascent,
                               300 + line.baseline + line.descent}));
      pens_.push_back({pen, 300 + line.baseline});
      pen += advance;
    }
  }

  // Draws the text onto the page at 96 pixels to the inch.
  void Draw(uint8_t flagsB) {
    CRenderer r(nullptr, nullptr);
    r.flagsA = RenderFlagsA::FullDrawing;
    r.flagsB = flagsB;
    Matrix view;
    const int32_t scale = FixDiv(1, kTwipsPerPixel, kFixedFracBits);
    Matrix::SetScale(scale, scale, view);
    r.ConcatMatrix(view);
    r.scanConverter = canvas.converter.get();
    r.UpdateTransform();
    text->Draw(r);
    r.FlushRaster();
  }

  static Rect Pixels(const Rect& twips) {
    return {twips.xmin / kTwipsPerPixel, twips.xmax / kTwipsPerPixel, twips.ymin / kTwipsPerPixel,
            twips.ymax / kTwipsPerPixel};
  }
  static Point Pixel(Point twips) { return {twips.x / kTwipsPerPixel, twips.y / kTwipsPerPixel}; }
  int InkIn(const Rect& box) const {
    int n = 0;
    for (int32_t y = box.ymin; y < box.ymax; ++y) {
      for (int32_t x = box.xmin; x < box.xmax; ++x) n += canvas.At(x, y) == kBlack;
    }
    return n;
  }

  TextStyle style = StyleWith("Arial", 1440);
  std::unique_ptr<CPicText> text = MakeText("lo", style, 5000);
  DibCanvas canvas{400, 200};
  std::vector<Rect> boxes_;  // device pixels
  std::vector<Point> pens_;  // twips
};

TEST_F(OutlineTextPage, GlyphPixelsFillEachCharactersLaidOutBoxAndNothingBeyond) {
  Draw(RenderFlagsB::OutlineText);
  const int total = canvas.Count(kBlack);
  int inBoxes = 0;
  for (const Rect& box : boxes_) {
    const int ink = InkIn(box);
    EXPECT_GT(ink, 300) << box;  // an inch-high letter is thousands of pixels
    inBoxes += ink;
  }
  EXPECT_EQ(inBoxes, total);
  // The glyphs themselves, not their boxes: the l's stem is inked, the
  // o's counter is not.
  const Point stem = Centre(GlyphBounds('l', style));
  const Point counter = Centre(GlyphBounds('o', style));
  const Point inStem = Pixel({pens_[0].x + stem.x, pens_[0].y + stem.y});
  EXPECT_EQ(canvas.At(inStem.x, inStem.y), kBlack);
  const Point hole = Pixel({pens_[1].x + counter.x, pens_[1].y + counter.y});
  EXPECT_EQ(canvas.At(hole.x, hole.y), kDibWhite);
}

TEST_F(OutlineTextPage, WithoutOutlineTextTheTextIsLeftToTheBackEnd) {
  Draw(0);  // the base renderer draws no text of its own
  EXPECT_EQ(canvas.Count(kBlack), 0);
}

}  // namespace
}  // namespace penmoor
