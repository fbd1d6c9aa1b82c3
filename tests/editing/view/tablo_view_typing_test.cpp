// Keys and characters while a text is edited: caret keys with and
// without Shift, deleting at the text's edges, letter spacing, bursts of
// typed text, keys that type nothing, and mixed runs of keys checked
// against a plain model of a line of text.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <random>
#include <sstream>

#include "platform/fonts/char_set.h"
#include "tests/editing/view/key_view_fixture.h"

namespace penmoor {
namespace {

using ViewTypingTest = KeyViewTest;

// Each caret key does the text's own caret move, Shift extending.
TEST_F(ViewTypingTest, CaretKeysMoveTheCaretAndShiftExtends) {
  const std::string chars = "hello world\rsecond line";
  CPicText* text = EditText(chars);
  // A second text with the same characters takes the same moves by direct calls to MoveCaret, so
  // the loop checks which move and which Shift flag a key leads to; the caret arithmetic itself is
  // left to MoveCaret.
  std::unique_ptr<CPicText> reference = MakeText(chars, StyleWith("Courier New", 240));
  reference->SetSelection(reference->CharCount() - 1, reference->CharCount() - 1);
  // The cases run on one caret, each starting where the one before left it. Ctrl+Home puts it at
  // 0, two presses of Shift+Right select 0 to 2, and Shift+End stretches the selection to the end
  // of "hello world" at 11. Reordering them changes what is covered.
  struct Case {
    int key;
    Qt::KeyboardModifiers modifiers;
    CaretMove move;
  } cases[] = {
      {Qt::Key_Home, Qt::ControlModifier, CaretMove::kTextStart},
      {Qt::Key_Right, Qt::ShiftModifier, CaretMove::kRight},
      {Qt::Key_Right, Qt::ShiftModifier, CaretMove::kRight},
      {Qt::Key_End, Qt::ShiftModifier, CaretMove::kLineEnd},
      {Qt::Key_Left, Qt::NoModifier, CaretMove::kLeft},
      {Qt::Key_Down, Qt::NoModifier, CaretMove::kDown},
      {Qt::Key_Home, Qt::NoModifier, CaretMove::kLineStart},
      {Qt::Key_Up, Qt::ShiftModifier, CaretMove::kUp},
      {Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier, CaretMove::kTextEnd},
      {Qt::Key_Right, Qt::NoModifier, CaretMove::kRight},
      {Qt::Key_End, Qt::ControlModifier, CaretMove::kTextEnd},
  };
  const int steps = UndoSteps();
  int index = 0;
  for (const Case& c : cases) {
    Type(c.key, c.modifiers);
    reference->MoveCaret(c.move, (c.modifiers & Qt::ShiftModifier) != 0);
    EXPECT_EQ(text->selStart, reference->selStart) << "key " << index;
    EXPECT_EQ(text->selEnd, reference->selEnd) << "key " << index;
    EXPECT_FALSE(view.CaretRegion().isEmpty()) << "key " << index;
    ++index;
  }
  EXPECT_EQ(Chars(*text), "hello world\rsecond line");
  EXPECT_EQ(UndoSteps(), steps + 1) << "caret moves join one step";
  EXPECT_EQ(suspends, 0);
}

TEST_F(ViewTypingTest, BackspaceAndDeleteStopAtTheTextsEdges) {
  CPicText* text = EditText("abc");
  auto caretAt = [&](int32_t at) { Change([&] { text->SetSelection(at, at); }); };
  // The text carries over from case to case: the third turns "abc" into "ab", and the fourth
  // deletes the "a" at 0, leaving "b".
  struct Case {
    int32_t caret;
    int key;
    std::string left;
    int32_t caretAfter;
    bool changed;
  } cases[] = {
      {0, Qt::Key_Backspace, "abc", 0, false},
      {3, Qt::Key_Delete, "abc", 3, false},  // the final paragraph mark stays
      {3, Qt::Key_Backspace, "ab", 2, true},
      {0, Qt::Key_Delete, "b", 0, true},
  };
  for (const Case& c : cases) {
    caretAt(c.caret);
    const int32_t changes = Page().changeCount;
    Type(c.key);
    EXPECT_EQ(Chars(*text), c.left) << c.caret << " " << c.key;
    EXPECT_EQ(text->selStart, c.caretAfter);
    EXPECT_EQ(Page().changeCount != changes, c.changed) << c.caret << " " << c.key;
  }
  // A selection goes whole.
  Change([&] { text->SetSelection(0, 1); });
  // Just "b" is left, selected from 0 to 1. With a bare caret at 0 Backspace would do nothing, as
  // the first case shows, so the empty text proves that the selection was deleted.
  Type(Qt::Key_Backspace);
  EXPECT_EQ(Chars(*text), "");
}

// Ctrl with Left or Right widens or narrows the character before the
// caret by half a pixel (two with Shift); Up and Down take the spacing
// back to 0. At one pixel per twip half a pixel is still one unit.
TEST_F(ViewTypingTest, CtrlArrowsChangeTheLetterSpacingByHalfAPixel) {
  for (const bool pixelPerTwip : {false, true}) {
    SCOPED_TRACE(pixelPerTwip ? "one pixel per twip" : "100 %");
    if (pixelPerTwip) view.SetZoom(kFixedOne, nullptr, kFixedOne);
    CPicText* text = EditText("ab");
    const int32_t pixel = view.UnitsPerPixel();
    ASSERT_EQ(pixel == 1, pixelPerTwip);
    // With 15 units to a pixel the half is 15 / 2 = 7; with one unit it would round down to 0 and
    // the expected spacing would not move, so the floor of 1 applies.
    const int32_t half = std::max(pixel / 2, 1);
    // Spacing accumulates over the presses. With 15 units to a pixel the expected values are 7,
    // 14, 14 - 30 = -16, 0, -7 and 0; with one unit they are 1, 2, 0, 0, -1 and 0. A Shift step is
    // two whole pixels, 30 units, and not four rounded halves, which would be 28.
    struct Case {
      int key;
      Qt::KeyboardModifiers modifiers;
      int32_t spacing;
    } cases[] = {
        {Qt::Key_Right, Qt::ControlModifier, half},
        {Qt::Key_Right, Qt::ControlModifier, 2 * half},
        {Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier, 2 * half - 2 * pixel},
        {Qt::Key_Up, Qt::ControlModifier, 0},
        {Qt::Key_Left, Qt::ControlModifier, -half},
        {Qt::Key_Down, Qt::ControlModifier, 0},
    };
    const int steps = UndoSteps();
    for (const Case& c : cases) {
      Type(c.key, c.modifiers);
      EXPECT_EQ(text->StyleOf(1).letterSpacing, c.spacing) << c.key;
      EXPECT_EQ(text->StyleOf(0).letterSpacing, 0) << "only the character before the caret";
      EXPECT_EQ(text->selStart, 2);
      EXPECT_EQ(text->selEnd, 2);
    }
    EXPECT_EQ(UndoSteps(), steps + 1) << "spacing presses join one step";
    view.BeginTextEdit(nullptr);
  }
}

TEST_F(ViewTypingTest, ABurstOfTypedTextIsTypedWholeAsOneStep) {
  for (const bool inputMethod : {false, true}) {
    SCOPED_TRACE(inputMethod ? "input method" : "key");
    CPicText* text = EditText("");
    std::string burst;
    for (int i = 0; i < 150; ++i) burst += static_cast<char>('a' + i % 26);
    const int steps = UndoSteps();
    const int32_t changes = Page().changeCount;
    if (inputMethod) {
      QInputMethodEvent commit;
      commit.setCommitString(QString::fromStdString(burst));
      QCoreApplication::sendEvent(&view, &commit);
    } else {
      QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QString::fromStdString(burst));
      QCoreApplication::sendEvent(&view, &key);
    }
    EXPECT_EQ(Chars(*text), burst);
    // Two pieces mean two page changes but one undo step, and so the single undo below empties the
    // text.
    EXPECT_EQ(UndoSteps(), steps + 1);
    EXPECT_EQ(Page().changeCount, changes + 2) << "pieces of 99 and 51 bytes";
    view.OnEditUndo();
    EXPECT_EQ(Chars(*text), "");
    view.BeginTextEdit(nullptr);
  }
}

// Pieces never split a double-byte character: 49 of two bytes fill a
// piece of 98.
TEST_F(ViewTypingTest, DoubleByteTextIsTypedInWholeCharacters) {
  TextStyle japanese = StyleWith("Courier New", 240);
  japanese.charSet = kShiftJisCharSet;
  CPicText* text = MakeText("", japanese).release();
  Change([&] { Group().InsertChild(text, InsertWhere::kFrontmost); });
  view.BeginTextEdit(text);
  const QString hiragana(150, QChar(0x3042));
  const int32_t changes = Page().changeCount;
  view.OnChar(hiragana + QChar(0x00E9) + "A", 0);  // e acute is not in the set
  // The 150 hiragana, the "A" and the final paragraph mark make 152; the e acute is dropped
  // without a substitute.
  ASSERT_EQ(text->CharCount(), 152);
  // U+3042 is the byte pair 82 A0 in Shift-JIS, held here as one code. A piece cut inside a pair
  // would show up as a different code.
  for (int32_t i = 0; i < 150; ++i) ASSERT_EQ(text->chars[i].code, 0x82A0) << i;
  EXPECT_EQ(text->chars[150].code, 'A');
  // The 150 hiragana fill three pieces of 49 and leave 3, which go with the "A" in a fourth piece
  // of 7 bytes.
  EXPECT_EQ(Page().changeCount, changes + 4) << "pieces of 49, 49, 49 and 4 characters";
}

// Tab, Escape, Backspace's and Delete's own text and Ctrl with a letter
// type nothing, and so do not replace the selected text.
TEST_F(ViewTypingTest, ControlCodesTypeNothing) {
  CPicText* text = EditText("abc");
  // With "bc" selected, a code wrongly taken as text would replace it and show in the characters
  // as well as in the selection.
  Change([&] { text->SetSelection(1, 3); });
  const int32_t changes = Page().changeCount;
  for (const char16_t code : {u'\t', u'\x1b', u'\b', u'\x7f', u'\x01', u'\x1a'}) {
    view.OnChar(QString(QChar(code)), 0);
  }
  Type(Qt::Key_Tab, Qt::NoModifier, "\t");
  Type(Qt::Key_Escape, Qt::NoModifier, "\x1b");
  Type(Qt::Key_Z, Qt::ControlModifier, "\x1a");
  EXPECT_EQ(Chars(*text), "abc");
  EXPECT_EQ(text->selStart, 1);
  EXPECT_EQ(text->selEnd, 3);
  EXPECT_EQ(Page().changeCount, changes);
  EXPECT_EQ(CurrentNumber(), kToolText) << "Tab lends no tool while a text is edited";
  EXPECT_TRUE(view.hasFocus());
  // Unlike the codes above, the carriage return does type: it replaces the selected "bc" with a
  // paragraph break, which also shows that the selection was still open to replacement.
  view.OnChar("\r", 0);
  EXPECT_EQ(Chars(*text), "a\r");
}

// A plain model of a one-line text and its caret.
struct LineModel {
  std::string chars;
  size_t caret = 0;
  // Keeps caret between 0 and chars.size(). A key that would pass an edge does nothing, and a key
  // other than the four named inserts the typed character and steps past it.
  void Apply(int key, char typed) {
    switch (key) {
      case Qt::Key_Backspace:
        if (caret > 0) chars.erase(--caret, 1);
        break;
      case Qt::Key_Delete:
        if (caret < chars.size()) chars.erase(caret, 1);
        break;
      case Qt::Key_Left: caret = caret > 0 ? caret - 1 : 0; break;
      case Qt::Key_Right: caret = std::min(chars.size(), caret + 1); break;
      default: chars.insert(caret++, 1, typed);
    }
  }
};

struct KeyStroke {
  int key;
  char typed;  // for Qt::Key_A
};

std::string Describe(const std::vector<KeyStroke>& strokes) {
  std::ostringstream out;
  for (const KeyStroke& s : strokes) {
    switch (s.key) {
      case Qt::Key_Backspace: out << "<BS>"; break;
      case Qt::Key_Delete: out << "<Del>"; break;
      case Qt::Key_Left: out << "<L>"; break;
      case Qt::Key_Right: out << "<R>"; break;
      default: out << s.typed;
    }
  }
  return out.str();
}

// Keys queued all at once (as a fast typist's reach the view) give the
// text they give one by one.
TEST_F(ViewTypingTest, QueuedKeysAmongTypedTextActAsTheyWouldOneByOne) {
  auto play = [&](const std::vector<KeyStroke>& strokes) {
    CPicText* text = EditText("");
    LineModel model;
    for (const KeyStroke& s : strokes) {
      const QString typed = s.key == Qt::Key_A ? QString(QChar(s.typed)) : QString();
      // postEvent queues the event and takes ownership of it, so nothing is deleted here. The view
      // gets these keys when processEvents runs, by which time the model has taken all of them.
      QCoreApplication::postEvent(&view, new QKeyEvent(QEvent::KeyPress, s.key, Qt::NoModifier, typed));
      model.Apply(s.key, s.typed);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(Chars(*text), model.chars) << Describe(strokes);
    EXPECT_EQ(static_cast<size_t>(text->selStart), model.caret) << Describe(strokes);
    view.BeginTextEdit(nullptr);
  };
  // The text goes "ab", "a", "ac", then Left to 1 and "adc" with the caret at 2. Right moves to 3,
  // where Delete finds nothing; Left twice goes back to 1, and Delete takes the "d". It ends as
  // "ac" with the caret at 1.
  play({{Qt::Key_A, 'a'}, {Qt::Key_A, 'b'}, {Qt::Key_Backspace, 0}, {Qt::Key_A, 'c'}, {Qt::Key_Left, 0},
        {Qt::Key_A, 'd'}, {Qt::Key_Right, 0}, {Qt::Key_Delete, 0}, {Qt::Key_Left, 0}, {Qt::Key_Left, 0},
        {Qt::Key_Delete, 0}});
  // Key_A stands three times among the seven, so letters come about three times as often as
  // Backspace or Delete and the line tends to grow.
  const int kinds[] = {Qt::Key_A, Qt::Key_A, Qt::Key_A, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left,
                       Qt::Key_Right};
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    // mt19937 gives the same numbers for the same seed, so the seed in the trace is enough to
    // repeat a failing run.
    std::mt19937 random(seed);
    std::vector<KeyStroke> strokes;
    for (int i = 0; i < 40; ++i) {
      const int key = kinds[random() % std::size(kinds)];
      strokes.push_back({key, static_cast<char>('a' + random() % 26)});
    }
    SCOPED_TRACE("seed " + std::to_string(seed));
    play(strokes);
  }
}

TEST_F(ViewTypingTest, AStyleWithNoTextToTakeItGoesToTheTextToolWithoutAChange) {
  const int32_t changes = Page().changeCount;
  TextStyle bold;
  bold.bold = 1;
  view.ApplyTextStyle(bold, kStyleBold);
  EXPECT_EQ(toolStyle.bold, 1);
  CPicText* text = EditText("abc");
  const int32_t editing = Page().changeCount;
  view.ApplyTextStyle(bold, 0);
  EXPECT_EQ(Page().changeCount, editing) << "an empty mask changes nothing";
  EXPECT_EQ(text->StyleOf(0).bold, 0);
  EXPECT_GT(editing, changes);
}

}  // namespace
}  // namespace penmoor
