// Drawing, hit testing, classifying and highlighting a laid-out text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/geometry/path.h"
#include "model/text/pic_text.h"
#include "platform/fonts/char_set.h"
#include "render/renderer/renderer.h"
#include "tests/model/text/text_fixtures.h"

namespace penmoor {
namespace {

// Runs the output side of a laid-out text and compares it with positions taken from the text's own
// lines and characters, so font metrics are not hard-coded. For drawing, TextLog stands in for the
// back end: CPicText::Draw calls its DrawText once per run, and the answer given there decides
// whether DrawPath calls follow. The other tests read results straight from the text, either a
// query's hit, a classification against a rectangle, or the points of a highlight outline.
struct TextCall {
  std::string bytes;
  Point origin;
  std::vector<int32_t> advances;
  int16_t size;
};

class TextLog : public CRenderer {
 public:
  TextLog() : CRenderer(nullptr, nullptr) {}
  // count is in bytes, and advances has one entry per byte. Both are copied, so the log stays
  // readable after the call returns.
  bool DrawText(int count, const Point& origin, const char* chars, const int32_t* advances,
                const TextStyle& style) override {
    calls.push_back({std::string(chars, count), origin, std::vector<int32_t>(advances, advances + count),
                     style.size});
    return drawn;
  }
  void DrawPath(const Path&, const LineStyle*, const FillStyle* fill) override {
    paths.push_back(fill != nullptr ? fill->colour : 0);
  }

  bool drawn = true;
  std::vector<TextCall> calls;
  std::vector<uint32_t> paths;  // the fill colour of each, 0 for none
};

TEST(TextDrawTest, LinesGoOutAsRunsOfOneStyleAtTheirPenPositions) {
  TextStyle style = StyleWith("Arial", 240);
  style.charSet = kShiftJisCharSet;  // where 0x82 leads a double-byte character
  // The literal is split because c and d are hex digits and would be taken into the \xA0 escape.
  // Seven bytes before the mark make five characters, so "cd" is 3 to 5, not 4 to 6.
  auto text = MakeText("ab\x82\xA0" "cd\rnext", style);
  TextStyle sub = text->StyleOf(0);
  sub.position = kPositionSubscript;
  text->ApplyStyleToRange(sub, kStylePosition, 3, 5);  // "cd"
  TextLog r;
  text->Draw(r);
  ASSERT_EQ(r.calls.size(), 3u);
  const TextLine& line = text->lines[0];
  EXPECT_EQ(r.calls[0].bytes, "ab\x82\xA0");
  EXPECT_EQ(r.calls[0].origin.x, line.x);
  EXPECT_EQ(r.calls[0].origin.y, line.baseline);
  EXPECT_EQ(r.calls[0].advances[3], 0);  // a trail byte carries no advance
  EXPECT_EQ(r.calls[0].advances[2], text->chars[2].laidAdvance);
  EXPECT_EQ(r.calls[1].bytes, "cd");
  EXPECT_EQ(r.calls[1].size, 156);  // 0.65 of 240
  EXPECT_GT(r.calls[1].origin.y, line.baseline);  // subscripts drop
  EXPECT_EQ(r.calls[2].bytes, "next");
  EXPECT_EQ(r.calls[2].origin.y, text->lines[1].baseline);
  EXPECT_TRUE(r.paths.empty());

  // A back end that cannot draw text gets grey boxes in full drawing.
  TextLog failing;
  // The call is still logged but answers false, and the text then falls back to one filled path
  // per run: three runs, three boxes.
  failing.drawn = false;
  failing.flagsA = RenderFlagsA::FullDrawing;
  text->Draw(failing);
  EXPECT_EQ(failing.paths, (std::vector<uint32_t>{0xFF808080, 0xFF808080, 0xFF808080}));
}

TEST(TextDrawTest, HitsLandOnCharactersNotOnTheEmptyFrame) {
  auto text = MakeText("W", StyleWith("Arial", 480));
  Matrix::SetTranslation(1000, 1000, text->matrix);
  const TextLine& line = text->lines[0];
  struct Case {
    Point point;
    int32_t flags;
    bool hit;
  };
  // The last two rows bracket the frame's right edge: with flag 1, x 2000 from the text's origin
  // hits and 4000 misses.
  const Case cases[] = {
      {{1000 + line.x + 100, 1000 + line.baseline - 100}, 0, true},   // on the W
      {{1000 + 2000, 1000 + line.baseline - 100}, 0, false},          // blank frame
      {{1000 + 2000, 1000 + line.baseline - 100}, 1, true},           // frames only: the box
      {{1000 + 4000, 1000 + line.baseline - 100}, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.point.x << " flags " << c.flags);
    ObjectHitQuery q;
    q.point = c.point;
    q.flags = c.flags;
    q.tolerance = 10;
    EXPECT_EQ(text->HitTest(q), c.hit);
    EXPECT_EQ(q.hit, c.hit ? text.get() : nullptr);
  }
}

TEST(TextDrawTest, ClassifyingAgainstAPathGoesDownToCharacters) {
  auto text = MakeText("ab  cd", StyleWith("Courier New", 240), 4000);  // 144 twips each
  const TextLine& line = text->lines[0];
  // The region reaches 1000 twips above and below the baseline, so only x1 and x2 decide the
  // result.
  auto classify = [&](int32_t x1, int32_t x2) {
    Path region;
    Rect r{x1, x2, line.baseline - 1000, line.baseline + 1000};
    EXPECT_EQ(MakeRectPath(region, r), 0);
    return text->ClassifyAgainst(region);
  };
  EXPECT_EQ(classify(-500, 5000), kInside);        // the whole box
  EXPECT_EQ(classify(-10, 300), kCrossing);        // "ab" inside, "cd" outside
  // From the line's start, c covers 576 to 720, and the strip from 596 to 626 lies within that
  // cell.
  EXPECT_EQ(classify(20 + 144 * 4, 144 * 4 + 50), kCrossing);  // cuts a character
}

TEST(TextDrawTest, HighlightOutlinesTheCaretAndTheSelectedLines) {
  // Eleven characters of 144 twips need 1584, more than the 1440 available, so the line breaks
  // after "Hello " and "world" starts at character 6.
  auto text = MakeText("Hello world", StyleWith("Courier New", 240), 1440);  // two lines
  CRenderer r(nullptr, nullptr);
  HighlightRegion region;
  text->SetSelection(2, 2);
  text->BuildHighlightRegion(r, region);
  ASSERT_EQ(region.points.size(), 4u);
  EXPECT_EQ(region.points[0].x, text->CaretX(2) - 1);

  text->SetSelection(2, 8);
  // The same region is passed again and ends with 8 points, not 12, so each build replaces the
  // last outline. Each selected line gives two points per side. The first line's lower edge
  // includes its spacing, while the last line's stops at the descent.
  text->BuildHighlightRegion(r, region);
  ASSERT_EQ(region.points.size(), 8u);
  const TextLine& first = text->lines[0];
  const TextLine& second = text->lines[1];
  // Left edge down both lines, then the right edge back up.
  EXPECT_EQ(region.points[0], (Point{text->CaretX(2), first.baseline - first.ascent}));
  EXPECT_EQ(region.points[1].y, first.baseline + first.descent + first.spacing);
  EXPECT_EQ(region.points[2], (Point{second.x, second.baseline - second.ascent}));
  EXPECT_EQ(region.points[4], (Point{text->CaretX(8), second.baseline + second.descent}));
}

}  // namespace
}  // namespace penmoor
