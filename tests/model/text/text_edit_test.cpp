// Editing a text: the selection and caret, insertion at the limits,
// deletion, the pending style and restyling characters and paragraphs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/text/pic_text.h"
#include "tests/model/text/text_fixtures.h"

namespace penmoor {
namespace {

// Drives a text through selection, insertion, deletion and restyling, then checks the selection
// fields, the string and the style of single characters. Positions count characters: a double-byte
// character is one, and so is a paragraph mark. Ranges exclude their end, and a caret is a
// selection whose ends are equal. Typing and deletion act on the current selection, so a test sets
// it first, while ApplyStyleToRange takes its own range.
TextStyle Plain() { return StyleWith("Arial", 240); }

TEST(TextEditTest, SelectionIsOrderedAndClampedBeforeTheLastMark) {
  auto text = MakeText("hello", Plain());  // 6 characters with the mark
  struct Case {
    int32_t a, b, start, end;
  };
  // The mark is character 5, so 5 is the highest position allowed: 7 and 9 both come down to it,
  // and 4, 2 is swapped.
  const Case cases[] = {
      {-1, 0, 0, 0}, {0, 0xFFFF, 0, 5}, {4, 2, 2, 4}, {7, 9, 5, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << "," << c.b);
    text->SetSelection(c.a, c.b);
    EXPECT_EQ(text->selStart, c.start);
    EXPECT_EQ(text->selEnd, c.end);
  }
}

TEST(TextEditTest, DeletingAnEmptySelectionDoesNothing) {
  auto text = MakeText("abc", Plain());
  text->SetSelection(0, 0);
  text->DeleteSelection();  // backspace at the start has nothing before it
  std::string out;
  text->GetText(out, false);
  EXPECT_EQ(out, "abc");
}

TEST(TextEditTest, InsertionStopsAtTheCharacterLimit) {
  // With the closing mark the text starts one short of the limit, so one insertion fits and the
  // next is refused whole.
  auto text = MakeText(std::string(kMaxTextChars - 2, 'x'), Plain());
  const uint16_t one = 'y';
  text->SetSelection(0, 0);
  EXPECT_TRUE(text->InsertChars(&one, 1, 0));
  EXPECT_EQ(text->CharCount(), kMaxTextChars);
  EXPECT_FALSE(text->InsertChars(&one, 1, 0));
  EXPECT_EQ(text->CharCount(), kMaxTextChars);
}

TEST(TextEditTest, TypingAfterDeletingABoldWordStaysBold) {
  auto text = MakeText("plain bold", Plain());
  TextStyle bold = Plain();
  bold.bold = 1;
  // The range stops before the mark at 10, which stays plain. Once the word is deleted no bold
  // character is left, so the bold of the typed x must have been kept from the deletion.
  text->ApplyStyleToRange(bold, kStyleBold, 6, 10);
  text->SetSelection(6, 10);
  text->DeleteSelection();
  text->InsertString("x");
  EXPECT_EQ(text->StyleOf(6).bold, 1);
  EXPECT_EQ(text->StyleOf(5).bold, 0);
}

TEST(TextEditTest, BoldAtACaretWaitsForTheNextTypedCharacter) {
  auto text = MakeText("abcd", Plain());
  text->SetSelection(2, 2);
  TextStyle bold = Plain();
  bold.bold = 1;
  EXPECT_GE(text->ApplyStyle(bold, kStyleBold, true), 0);
  for (int32_t i = 0; i < text->CharCount(); ++i) EXPECT_EQ(text->StyleOf(i).bold, 0);
  text->InsertString("X");
  EXPECT_EQ(text->StyleOf(2).bold, 1);
  EXPECT_EQ(text->StyleOf(3).bold, 0);
}

TEST(TextEditTest, AlignmentAtACaretChangesItsWholeParagraphOnly) {
  auto text = MakeText("first para\rsecond para\rthird", Plain());
  text->SetSelection(15, 15);  // inside "second para"
  TextStyle centred = Plain();
  centred.alignment = kAlignCentre;
  text->ApplyStyle(centred, kStyleAlignment, true);
  for (int32_t i = 0; i < text->CharCount(); ++i) {
    // "first para" and its mark take 0 to 10, so "second para" runs from 11 to 21 with its mark at
    // 22.
    const bool inSecond = i >= 11 && i <= 22;  // its mark included
    EXPECT_EQ(text->StyleOf(i).alignment, inSecond ? kAlignCentre : kAlignLeft) << i;
  }
  text->EnsureLayout();
  EXPECT_EQ(text->lines[1].alignment, kAlignCentre);
}

TEST(TextEditTest, CaretMovesKeepTheirColumnAndTextEndStopsBeforeTheMark) {
  auto text = MakeText(std::string(19999, 'x'), Plain(), 2000);
  text->SetSelection(0, 0);
  text->MoveCaret(CaretMove::kTextEnd, false);
  EXPECT_EQ(text->selStart, 19999);
  EXPECT_EQ(text->selEnd, 19999);

  // Courier New gives equal widths, so column 10 is at the same x in both long lines. The first
  // line's mark is at 17, "ab" is at 18 and 19, and its mark at 20.
  auto lines = MakeText("long line of text\rab\ranother long line", StyleWith("Courier New", 240));
  lines->SetSelection(10, 10);
  lines->MoveCaret(CaretMove::kDown, false);
  EXPECT_EQ(lines->selStart, 20);  // the short line's last character (its mark)
  lines->MoveCaret(CaretMove::kDown, false);
  EXPECT_EQ(lines->selStart, 21 + 10);  // back in column 10
  // Extending leaves the anchor at 31 and moves the other end, so the selection grows backwards to
  // 21.
  lines->MoveCaret(CaretMove::kLineStart, true);
  EXPECT_EQ(lines->selStart, 21);
  EXPECT_EQ(lines->selEnd, 31);
  EXPECT_EQ(lines->anchor, 31);
}

TEST(TextEditTest, WordsStopAtBreakCharactersAndWidthClasses) {
  auto text = MakeText("foo bar,baz", Plain());
  text->SelectWord(5, 5);
  EXPECT_EQ(text->selStart, 4);
  EXPECT_EQ(text->selEnd, 7);
  const uint16_t wide[] = {0x82A0, 0x82A2};
  text->SetSelection(11, 11);
  // The wide characters go in straight after "baz" with no break character between, so only the
  // change of width class can stop the word at 11.
  text->InsertChars(wide, 2, 0);
  text->SelectWord(12, 12);
  EXPECT_EQ(text->selStart, 11);
  EXPECT_EQ(text->selEnd, 13);
  std::string out;
  text->GetText(out, true);
  EXPECT_EQ(out, "\x82\xA0\x82\xA2");
}

TEST(TextEditTest, RestylingReusesFreedSlots) {
  auto text = MakeText("some words to style", Plain());
  TextStyle s = Plain();
  for (int i = 0; i < 50; ++i) {
    s.size = static_cast<int16_t>(200 + i);
    text->ApplyStyleToRange(s, kStyleSize, 0, 4);
  }
  // Fifty sizes, 200 to 249, pass over the same four characters. Without reuse of the slots they
  // leave, the table would grow with each new size.
  EXPECT_LE(text->styles.size(), 3u);
  TextStyle current;
  // The first four characters end at size 249 and the rest at 240, so size is the one property
  // missing from the mask of those that agree.
  EXPECT_EQ(text->GetCurrentStyle(current, false), kStyleAll & ~kStyleSize);
}

}  // namespace
}  // namespace penmoor
