// Laying out text with the real faces: wrapping, alignment, spacing,
// kerning, auto width and the limits; and incremental layout checked
// against laying the same characters out afresh.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "model/text/pic_text.h"
#include "platform/fonts/font_face.h"
#include "tests/model/text/text_fixtures.h"

namespace penmoor {
namespace {

// Makes texts of known characters, size and frame width, then compares the resulting lines,
// advances and frames with sums in twips. MakeText lays a text out before returning it, so tests
// read lines and advances straight away; those that edit a text afterwards call EnsureLayout again
// first. LineWidth and VisibleEnd turn the characters of a line into distances to compare with the
// frame. The last test applies random edits to one text and rebuilds its characters in a second
// one marked wholly dirty, so the two layouts can be compared field by field.
constexpr int16_t k12Point = 240;
// Twips: 20 to the point and 72 points to the inch, so an inch is 1440 and 12 points are 240.
constexpr int32_t kInch = 1440;

int32_t LineWidth(const CPicText& text, const TextLine& line) {
  // Sums laidAdvance, the width the layout gave the character on its line, and not advance, its
  // measured width. The two differ where trailing blanks are held back at the frame's edge.
  int32_t sum = 0;
  for (int32_t k = line.first; k < line.first + line.count; ++k) sum += text.chars[k].laidAdvance;
  return sum;
}

// Where the last visible character of a line ends.
int32_t VisibleEnd(const CPicText& text, const TextLine& line) {
  int32_t pen = line.x;
  int32_t end = line.x;
  for (int32_t k = line.first; k < line.first + line.count; ++k) {
    pen += text.chars[k].laidAdvance;
    // The pen passes each character, but the end follows only for one with ink, so blanks at the
    // end of a line don't count. A line with no ink ends where it starts, at line.x.
    if (HasInk(text.chars[k])) end = pen;
  }
  return end;
}

TEST(TextLayoutTest, NewTextHoldsOneParagraphMarkOnOneLine) {
  CPicText text;
  text.EnsureLayout();
  // The closing paragraph mark exists before anything is inserted. MakeText relies on it when it
  // sets the style of chars.back().
  ASSERT_EQ(text.CharCount(), 1);
  EXPECT_EQ(text.chars[0].code, kParagraphEnd);
  ASSERT_EQ(text.LineCount(), 1);
  const TextLine& line = text.lines[0];
  EXPECT_GT(line.ascent, 0);
  EXPECT_EQ(text.frame.xmin, 0);
  EXPECT_EQ(text.frame.xmax, 2880);
  EXPECT_EQ(text.frame.ymax, line.ascent + line.descent + line.spacing);
  Rect grown = text.frame;
  // Inset works in place on its second argument, and a negative amount moves the edges outwards,
  // so the box is the frame with the margin added around it.
  Rect::Inset(-kTextBoxMargin, grown);
  EXPECT_EQ(text.box, grown);
}

// "Hello world" at 12 point measures about 1150 twips in the serif and
// sans faces, so only the monospaced face (0.6 em a character) passes
// an inch and wraps after the space.
TEST(TextLayoutTest, HelloWorldInAnInchWideFrame) {
  struct Case {
    const char* face;
    std::vector<std::string> lines;
  };
  // In the monospaced face the 11 letters and the space need 11 * 144 = 1584 twips, more than
  // 1440, while "Hello " needs 864 and stays on the first line.
  const Case cases[] = {
      {"Courier New", {"Hello ", "world|"}},
      {"Times New Roman", {"Hello world|"}},
      {"Arial", {"Hello world|"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.face);
    auto text = MakeText("Hello world", StyleWith(c.face, k12Point), kInch);
    EXPECT_EQ(LineTexts(*text), c.lines);
  }
  auto mono = MakeText("Hello world", StyleWith("Courier New", k12Point), kInch);
  // The second line starts one line height lower, at the frame's left.
  const TextLine& first = mono->lines[0];
  const TextLine& second = mono->lines[1];
  // The height of the first line, its spacing included, is the whole distance between the two
  // baselines.
  EXPECT_EQ(second.baseline - first.baseline, first.ascent + first.descent + first.spacing);
  EXPECT_EQ(second.x, 0);
  EXPECT_EQ(mono->chars[0].advance, 144);  // 0.6 em of 240 twips
}

TEST(TextLayoutTest, AlignmentPlacesTheLineInTheFrame) {
  const uint8_t alignments[] = {kAlignLeft, kAlignRight, kAlignCentre};
  for (uint8_t a : alignments) {
    SCOPED_TRACE(static_cast<int>(a));
    TextStyle style = StyleWith("Arial", k12Point);
    style.alignment = a;
    auto text = MakeText("abc", style, kInch);
    const TextLine& line = text->lines[0];
    const int32_t w = LineWidth(*text, line);
    const int32_t expected = a == kAlignLeft ? 0 : a == kAlignRight ? kInch - w : (kInch - w) / 2;
    EXPECT_EQ(line.x, expected);
    EXPECT_EQ(line.alignment, a);
  }
}

TEST(TextLayoutTest, JustifySpreadsWrappedLinesButNotTheLastOfAParagraph) {
  TextStyle style = StyleWith("Arial", k12Point);
  style.alignment = kAlignJustify;
  auto text = MakeText("aaa bbb ccc ddd eee fff\rggg hhh", style, kInch);
  // Two paragraphs give two last lines, so a third line means that at least one line wrapped and
  // the justified branch below is reached.
  ASSERT_GE(text->LineCount(), 3);
  for (const TextLine& line : text->lines) {
    const bool lastOfParagraph = text->chars[line.first + line.count - 1].code == kParagraphEnd;
    SCOPED_TRACE(line.first);
    if (lastOfParagraph) {
      // The line records the alignment it was laid out with, left here, although the style of its
      // characters says justify.
      EXPECT_EQ(line.alignment, kAlignLeft);
      EXPECT_EQ(line.x, 0);
    } else {
      EXPECT_EQ(line.alignment, kAlignJustify);
      // The spread is an integer share per space: the remainder is left over.
      EXPECT_LE(VisibleEnd(*text, line), kInch);
      // With whole twips shared out, up to 3 may remain at the right edge.
      EXPECT_GT(VisibleEnd(*text, line), kInch - 4);
    }
  }
}

TEST(TextLayoutTest, LineSpacingMovesTheNextLineButNeverByLessThanHalfTheAscent) {
  for (int16_t spacing : {int16_t{40}, int16_t{500}, int16_t{0}, int16_t{-1000}}) {
    SCOPED_TRACE(spacing);
    TextStyle style = StyleWith("Times New Roman", k12Point);
    style.lineSpacing = spacing;
    auto text = MakeText("a\rb", style);
    ASSERT_EQ(text->LineCount(), 2);
    const TextLine& first = text->lines[0];
    const int32_t step = text->lines[1].baseline - first.baseline;
    const int32_t wanted = first.ascent + first.descent + spacing;
    // The floor matters for strongly negative spacing. With an ascent of 217 and a descent of 51,
    // spacing 40 gives a step of 308, but -1000 would give -732 and put the second line above the
    // first; the step is then 217 / 2 = 108.
    EXPECT_EQ(step, std::max(wanted, first.ascent / 2));
  }
}

TEST(TextLayoutTest, KerningPairsOfTheFaceChangeTheAdvances) {
  TextStyle kerned = StyleWith("Times New Roman", k12Point);
  TextStyle plain = kerned;
  plain.kerning = 0;
  // Opened at the height of the style, so the pair amount is in the same twips as the advances
  // below.
  const std::unique_ptr<FontFace> face = FontFace::Open(kerned.GetFontRequest(k12Point));
  ASSERT_NE(face, nullptr);
  const int32_t amount = face->Kerning('A', 'V');
  // With an amount of 0 the comparisons below would hold even if kerning were ignored.
  ASSERT_NE(amount, 0) << "the serif face kerns A and V";

  auto withPairs = MakeText("AV", kerned);
  auto without = MakeText("AV", plain);
  // The pair's amount goes to the advance of its first character. V is followed by the paragraph
  // mark and keeps its plain width.
  EXPECT_EQ(withPairs->chars[0].advance, without->chars[0].advance + amount);
  EXPECT_EQ(withPairs->chars[1].advance, without->chars[1].advance);

  // Kerning reaches across styles that differ in colour, not in size.
  for (bool sameSize : {true, false}) {
    SCOPED_TRACE(sameSize);
    auto text = MakeText("AV", kerned);
    TextStyle other = kerned;
    other.colour = 0xFF0000FF;
    if (!sameSize) other.size = 300;
    // The range 1 to 2 covers the V alone, so the pair now spans two styles. The size bit is set
    // in both rounds, but in the first it copies the size the V already has.
    text->ApplyStyleToRange(other, kStyleColour | kStyleSize, 1, 2);
    text->EnsureLayout();
    EXPECT_EQ(text->chars[0].advance, without->chars[0].advance + (sameSize ? amount : 0));
  }
}

TEST(TextLayoutTest, OverlongWordsAndWideCharactersBreak) {
  TextStyle style = StyleWith("Courier New", k12Point);  // 144 twips a character
  // Five characters fit 720 twips (and 10 spare); the sixth overflows.
  auto word = MakeText("abcdefghijkl", style, 730);
  EXPECT_EQ(LineTexts(*word), (std::vector<std::string>{"abcde", "fghij", "kl|"}));

  // A character wider than the frame still gets a line of its own.
  style.size = 2000;
  // At 2000 twips each W advances 0.6 * 2000 = 1200. A line must take at least one character, or
  // the layout would never get past the first W.
  auto wide = MakeText("WW", style, kMinFrameWidth);
  EXPECT_EQ(LineTexts(*wide), (std::vector<std::string>{"W", "W|"}));
}

TEST(TextLayoutTest, TrailingSpacesHangAtMostFortyTwipsPastTheEdge) {
  // The 22 characters measure 22 * 144 = 3168 twips, yet the spaces all stay on the first line and
  // are laid out in 640: the 600 of the frame and 40 beyond it.
  auto text = MakeText("ab" + std::string(20, ' ') + "cd", StyleWith("Courier New", k12Point), 600);
  ASSERT_EQ(LineTexts(*text)[0], "ab" + std::string(20, ' '));
  const TextLine& line = text->lines[0];
  EXPECT_EQ(line.x + LineWidth(*text, line), 600 + kTrailingBlankOverhang);
  EXPECT_EQ(LineTexts(*text)[1], "cd|");
}

TEST(TextLayoutTest, AutoWidthWithRightAlignmentGrowsToTheLeft) {
  TextStyle style = StyleWith("Arial", k12Point);
  style.alignment = kAlignRight;
  auto text = MakeText("abc", style);
  text->SetAutoWidth(true);
  text->EnsureLayout();
  const Rect before = text->frame;
  // Puts the caret behind the "c" and before the paragraph mark, so the insertion lengthens the
  // one line.
  text->SetSelection(3, 3);
  text->InsertString("defgh");
  text->EnsureLayout();
  EXPECT_EQ(text->frame.xmax, before.xmax);
  EXPECT_LT(text->frame.xmin, before.xmin);
  // The frame fits the line and the caret's 4 twips.
  EXPECT_EQ(text->frame.xmax - text->frame.xmin, LineWidth(*text, text->lines[0]) + 4);
  EXPECT_EQ(LineTexts(*text).size(), 1u);
}

TEST(TextLayoutTest, LayoutStopsAtFourThousandLines) {
  // With the text's own mark there are 101 more paragraphs than lines allowed, so the last
  // characters belong to no line.
  auto text = MakeText(std::string(kMaxTextLines + 100, '\r'), StyleWith("Arial", k12Point));
  EXPECT_EQ(text->LineCount(), kMaxTextLines);
  int32_t top = 0;
  // A character beyond the last line laid out is still found on that line, which keeps the index
  // within lines.
  EXPECT_EQ(text->FindLineAt(text->CharCount() - 1, top), kMaxTextLines - 1);
}

// At the largest size with the largest letter spacing an advance passes
// what 16 bits hold.
TEST(TextLayoutTest, HugeSizesWithLetterSpacingMeasureWide) {
  TextStyle style = StyleWith("Arial", INT16_MAX);
  style.letterSpacing = INT16_MAX;
  auto text = MakeText("WW", style, kMaxFrameWidth);
  // The bound is 32767 + 16383 = 49150, so an advance kept in a signed 16-bit field could not
  // pass.
  EXPECT_GT(text->chars[0].advance, INT16_MAX + INT16_MAX / 2);
  // The ink reaches from the first pen position to the right edge of the second glyph, so the
  // second W counts by its inkRight and not by its advance with the letter spacing.
  EXPECT_EQ(text->lines[0].ink.xmax - text->lines[0].ink.xmin,
            text->chars[0].advance + text->chars[1].inkRight);
}

void CheckIncrementalLayout(const std::string& start);

// Incremental layout after random edits equals a fresh layout of the same
// characters: in a short text, and in one of many paragraphs where the
// layout stops at the first unchanged paragraph below the edit.
TEST(TextLayoutTest, IncrementalLayoutMatchesAFreshLayout) {
  // The number makes each paragraph different. The last "\r" is followed by the text's own mark,
  // which forms an empty 31st paragraph.
  std::string paragraphs;
  for (int i = 0; i < 30; ++i) paragraphs += "Sphinx of black quartz, judge my vow " + std::to_string(i) + ".\r";
  for (const std::string& start : {std::string("The quick brown fox jumps over the lazy dog.\rPack my box."),
                                   paragraphs}) {
    SCOPED_TRACE(start.substr(0, 20));
    CheckIncrementalLayout(start);
  }
}

void CheckIncrementalLayout(const std::string& start) {
  // A fixed seed and the engine's raw output give the same edits in each run, so a reported step
  // can be reached again.
  std::mt19937 random(20240611);
  TextStyle base = StyleWith("Times New Roman", k12Point);
  auto text = MakeText(start, base, 2000);
  const char* pieces[] = {"a", " ", "word ", "\r", "AVAVA", "long-hyphenated-word"};
  for (int step = 0; step < 300; ++step) {
    const int32_t n = text->CharCount();
    // The final paragraph mark keeps n at 1 or more, so the remainder is defined.
    const int32_t a = static_cast<int32_t>(random() % n);
    // Ends are exclusive, so a limit of n - 1 keeps the final mark out of every deletion: with n =
    // 10 and a = 8, b is 9 at most. Where a equals b, the edit gets an empty range.
    const int32_t b = std::min<int32_t>(n - 1, a + static_cast<int32_t>(random() % 6));
    switch (random() % 4) {
      case 0:
        text->SetSelection(a, a);
        text->InsertString(pieces[random() % std::size(pieces)]);
        break;
      case 1:
        text->SetSelection(a, b);
        text->DeleteSelection();
        break;
      case 2: {
        TextStyle s = base;
        s.bold = static_cast<uint8_t>(random() % 2);
        s.size = static_cast<int16_t>(200 + random() % 200);
        text->ApplyStyleToRange(s, kStyleBold | kStyleSize, a, b);
        break;
      }
      default: {
        TextStyle s = base;
        s.alignment = static_cast<uint8_t>(random() % 4);
        text->SetSelection(a, a);
        text->ApplyStyle(s, kStyleAlignment, true);
        break;
      }
    }
    // Laying out after each third step lets the dirty ranges of up to three edits join before they
    // are worked off.
    if (step % 3 != 0) continue;
    text->EnsureLayout();

    CPicText fresh;
    fresh.frame = text->frame;
    fresh.chars = text->chars;
    fresh.styles = text->styles;
    // The copied characters bring their old laidAdvance along. Marking them all dirty makes the
    // second text measure and place each one anew.
    fresh.ExtendDirtyRange(0, fresh.CharCount());
    fresh.EnsureLayout();
    // Comes before the loop because both line lists are read with the same index. A failed
    // assertion leaves this function only, so the other starting text is still tried.
    ASSERT_EQ(fresh.LineCount(), text->LineCount()) << "step " << step;
    for (int32_t i = 0; i < text->LineCount(); ++i) {
      const TextLine& x = text->lines[i];
      const TextLine& y = fresh.lines[i];
      ASSERT_TRUE(x.first == y.first && x.count == y.count && x.x == y.x && x.baseline == y.baseline &&
                  x.ink == y.ink)
          << "step " << step << " line " << i;
    }
    for (int32_t k = 0; k < text->CharCount(); ++k) {
      ASSERT_EQ(text->chars[k].laidAdvance, fresh.chars[k].laidAdvance) << "step " << step << " char " << k;
    }
    ASSERT_EQ(text->frame, fresh.frame) << "step " << step;
    ASSERT_EQ(text->inkBounds, fresh.inkBounds) << "step " << step;
  }
}

}  // namespace
}  // namespace penmoor
