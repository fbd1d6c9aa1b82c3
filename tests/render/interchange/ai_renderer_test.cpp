// The Illustrator back end byte for byte: paths with their paint, dashes,
// colours as grey or CMYK, group brackets, and text objects cut to what
// one holds.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "model/geometry/path.h"
#include "model/geometry/units.h"
#include "model/text/text_style.h"
#include "platform/fonts/char_set.h"
#include "render/interchange/ai_renderer.h"
#include "tests/support/decimal_comma_locale.h"

namespace penmoor {
namespace {

// Draws through one renderer into an in-memory stream and compares the Illustrator operators it
// writes with literal text. Each check calls a drawing method and then Written(), which hands over
// only what is new, so several drawings can share one fixture as long as Written() is read between
// them. Input is in twips, 20 to the point, with colours as 0xAABBGGRR; the fixture's matrix turns
// y upward, so y = 1440 is written as 0.0 and y = 0 as 72.0.
constexpr uint32_t kBlack = 0xFF000000;
constexpr uint32_t kRed = 0xFF0000FF;

// The renderer as the export sets it up for a drawing 1 inch high: y
// upward in points from the bottom-left.
class AiRendererTest : public ::testing::Test {
 protected:
  AiRendererTest() : stream_(open_memstream(&buffer_, &size_)), renderer_(stream_) {
    renderer_.ConcatMatrix({kFixedOne, 0, 0, -kFixedOne, 0, 1440});
  }
  ~AiRendererTest() override {
    // Closing comes first because it still updates buffer_ and size_; the buffer then belongs to
    // the caller, who frees it. renderer_ is destroyed after this body, when its stream is already
    // closed.
    std::fclose(stream_);
    std::free(buffer_);
  }

  // What was written since the last call, CR LF shown as "|".
  std::string Written() {
    // The stream brings buffer_ and size_ up to date only on a flush or close, and the buffer may
    // move as it grows.
    std::fflush(stream_);
    std::string text(buffer_, size_);
    std::string out;
    for (size_t i = taken_; i < text.size(); ++i) {
      if (text.compare(i, 2, "\r\n") == 0) {
        out += '|';
        ++i;
      } else {
        out += text[i];
      }
    }
    taken_ = text.size();
    return out;
  }

  // These must stay declared before stream_: members are initialised in this order, and
  // open_memstream takes the addresses of both.
  char* buffer_ = nullptr;
  size_t size_ = 0;
  size_t taken_ = 0;
  std::FILE* stream_;
  CIllustratorRenderer renderer_;
};

TEST_F(AiRendererTest, PathsWriteTheirStylesCurvesAndPaint) {
  Path square;
  MakeRectPath(square, {0, 200, 0, 100});
  FillStyle black{};
  black.colour = kBlack;
  renderer_.DrawPath(square, nullptr, &black);
  EXPECT_EQ(Written(), "0 g|0.0 72.0 m|10.0 72.0 L|10.0 67.0 L|0.0 67.0 L|0.0 72.0 L|F|");

  Path line;
  Path::AppendPoint(line, {0, 1440});
  Path::AppendPoint(line, {2000, 1440});
  LineStyle dashed{};
  dashed.kind = kLineDashed;
  dashed.colour = kRed;
  dashed.width = 20;
  dashed.params[0] = 80;
  dashed.params[1] = 40;
  renderer_.StrokeStyledPath(line, dashed);
  EXPECT_EQ(Written(), "[4 2]0 d|0 1 1 0 K|1 j|1 J|1 w|0.0 0.0 m|100.0 0.0 L|S|");

  LineStyle solid{};
  // Red 0.6, green 0.4 and blue 0.2 give black 1 - 0.6 = 0.4, and the other inks are what each
  // channel lacks to 0.6: 0, 0.2, 0.4.
  solid.colour = 0xFF336699;
  solid.width = 30;
  FillStyle grey{};
  grey.colour = 0xFF808080;
  Path curve;
  Path::AppendEntry(curve, {0, 1440}, false);
  // An entry marked true is a quadratic control point. The cubic written for it has its handles
  // two thirds of the way there, about 6.67 points in from each end.
  Path::AppendEntry(curve, {200, 1240}, true);
  Path::AppendEntry(curve, {400, 1440}, false);
  renderer_.DrawPath(curve, &solid, &grey);
  EXPECT_EQ(Written(), "[]0 d|0 0.2 0.4 0.4 K|1 j|1 J|1.5 w|0.502 g|0.0 0.0 m|6.7 6.7 13.4 6.7 20.0 0.0 C|B|");

  LineStyle none{};
  renderer_.DrawPath(line, &none, nullptr);
  EXPECT_EQ(Written(), "0.0 0.0 m|100.0 0.0 L|N|");
  Path dot;
  Path::AppendPoint(dot, {5, 5});
  // A single point makes no path, so not even the colours are written.
  renderer_.DrawPath(dot, &solid, &grey);
  EXPECT_EQ(Written(), "");

  renderer_.MarkGroup(true);
  renderer_.MarkGroup(false);
  EXPECT_EQ(Written(), "u|U|");
}

TEST_F(AiRendererTest, TextGoesAsObjectsOfAtMost149CharactersAtTheirFirstCharacter) {
  TextStyle style;
  style.SetDefault();
  std::string chars(300, 'a');
  // 149 advances of 10 twips are 74.5 points, so the objects start at 117.25, 191.75 and 266.25,
  // which print with ties going to the even digit.
  std::vector<int32_t> advances(chars.size(), 10);
  renderer_.DrawText(int(chars.size()), {2345, 1000}, chars.data(), advances.data(), style);
  const std::string prefix = "0 g|/_Courier 12 12 0 0 z|[1 0 0 1 ";
  const std::string expected = prefix + "117.2 22.0]e|(" + std::string(149, 'a') + ")t|T|" + prefix +
                               "191.8 22.0]e|(" + std::string(149, 'a') + ")t|T|" + prefix + "266.2 22.0]e|(aa)t|T|";
  EXPECT_EQ(Written(), expected);
}

TEST_F(AiRendererTest, EscapesCountTowardTheWrittenLimitAndPairsStayWhole) {
  TextStyle style;
  style.SetDefault();
  std::string parens(149, '(');
  std::vector<int32_t> advances(400, 20);
  renderer_.DrawText(int(parens.size()), {0, 1440}, parens.data(), advances.data(), style);
  std::string out = Written();
  // 127 escaped parentheses fill 254 bytes; the next object starts 127
  // characters on.
  std::string escaped;
  for (int i = 0; i < 127; ++i) escaped += "\\(";
  EXPECT_NE(out.find("[1 0 0 1 0.0 0.0]e|(" + escaped + ")t"), std::string::npos) << out;
  // At 1 point per character the object's x equals its first character's index; 149 - 127 leaves
  // 22.
  EXPECT_NE(out.find("[1 0 0 1 127.0 0.0]e|(" + escaped.substr(0, 2 * 22) + ")t"), std::string::npos) << out;

  // 150 double-byte characters: one "?" each (no Mac OS Roman glyph),
  // never half a pair; the 150th starts the second object.
  style.charSet = kShiftJisCharSet;
  std::string pairs;
  std::vector<int32_t> pairAdvances;
  for (int i = 0; i < 150; ++i) {
    pairs += "\x82\xA0";
    // The lead byte carries the pair's whole advance and the trail byte none.
    pairAdvances.insert(pairAdvances.end(), {20, 0});
  }
  renderer_.DrawText(int(pairs.size()), {0, 1440}, pairs.data(), pairAdvances.data(), style);
  out = Written();
  EXPECT_NE(out.find("(" + std::string(149, '?') + ")t"), std::string::npos) << out;
  EXPECT_NE(out.find("149.0 0.0]e|(?)t"), std::string::npos) << out;
}

TEST_F(AiRendererTest, NumbersAreWrittenWithPointsInADecimalCommaLocale) {
  const DecimalCommaScope comma;
  if (!comma.SkipReason().empty()) GTEST_SKIP() << comma.SkipReason();
  ASSERT_TRUE(comma.Active());
  Path line;
  Path::AppendPoint(line, {3, 1440});
  Path::AppendPoint(line, {2001, 1437});
  LineStyle solid{};
  solid.colour = 0xFF808080;
  solid.width = 25;
  renderer_.DrawPath(line, &solid, nullptr);
  // 3 twips are 0.15 points and 2001 are 100.05, so each number needs its decimal mark.
  EXPECT_EQ(Written(), "[]0 d|0.502 G|1 j|1 J|1.25 w|0.2 0.0 m|100.1 0.2 L|S|");
}

}  // namespace
}  // namespace penmoor
