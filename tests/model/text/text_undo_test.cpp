// The text's undo action inside real page changes: typing joins one
// step, and undo and redo bring back the characters, their styles, the
// frame and the selection exactly.
#include <gtest/gtest.h>

#include <exception>
#include <stdexcept>
#include <string>

#include "model/document/document_page.h"
#include "model/text/pic_text.h"
#include "model/text/pic_text_undo.h"
#include "tests/model/text/text_fixtures.h"
#include "tests/support/page_fakes.h"

namespace penmoor {
namespace {

class TextUndoTest : public ::testing::Test {
 protected:
  TextUndoTest() {
    page.Init(doc);
    Change(kChangeEdit, [&] {
      text = new CPicText();
      page.root->InsertChild(text, InsertWhere::kFrontmost);
      text->InsertString("Hello");
    });
    text->SetSelection(5, 5);
  }

  template <class Edit>
  void Change(ChangeType type, Edit edit) {
    RunChange(page, type, edit);
  }
  static int Steps(const UndoRecord* list) { return StepCount(list); }

  std::string Text() const {
    std::string out;
    text->GetText(out, false);
    return out;
  }

  FakeApplication app;
  FakePageDocument doc;
  CDocumentPage page;
  CPicText* text = nullptr;
};

TEST_F(TextUndoTest, TypingARunOfCharactersIsOneStepThatUndoesExactly) {
  text->EnsureLayout();
  const TextSnapshot before = TextSnapshot::Of(*text);
  const int stepsBefore = Steps(page.undoList);
  for (const char* typed : {" ", "w", "o", "r", "l", "d"}) {
    Change(kChangeTyping, [&] { text->InsertString(typed); });
  }
  EXPECT_EQ(Text(), "Hello world");
  EXPECT_EQ(Steps(page.undoList), stepsBefore + 1);

  page.Undo();
  text->EnsureLayout();
  EXPECT_EQ(Text(), "Hello");
  EXPECT_TRUE(TextSnapshot::Of(*text).SameAs(before));

  page.Redo();
  EXPECT_EQ(Text(), "Hello world");
  EXPECT_EQ(text->selStart, 11);
}

TEST_F(TextUndoTest, AnotherKindOfChangeEndsTheTypingStep) {
  const int stepsBefore = Steps(page.undoList);
  Change(kChangeTyping, [&] { text->InsertString("a"); });
  Change(kChangeEdit, [&] { text->SetWidth(1000); });
  Change(kChangeTyping, [&] { text->InsertString("b"); });
  EXPECT_EQ(Steps(page.undoList), stepsBefore + 3);
  page.Undo();
  EXPECT_EQ(Text(), "Helloa");
  page.Undo();
  EXPECT_EQ(text->frame.xmax - text->frame.xmin, 2880);
}

TEST_F(TextUndoTest, UndoOfRestylingBringsBackStylesAndTheLastParagraphsAlignment) {
  Change(kChangeEdit, [&] { text->InsertString("\r"); });  // an empty last paragraph
  text->EnsureLayout();
  const TextSnapshot before = TextSnapshot::Of(*text);
  TextStyle changed = text->StyleOf(0);
  changed.bold = 1;
  changed.alignment = kAlignCentre;
  Change(kChangeEdit, [&] {
    text->SetSelection(text->CharCount() - 1, text->CharCount() - 1);
    text->ApplyStyle(changed, kStyleAlignment, true);
    text->ApplyStyleToRange(changed, kStyleBold, 1, 3);
  });
  const TextSnapshot after = TextSnapshot::Of(*text);
  EXPECT_EQ(text->StyleOf(text->CharCount() - 1).alignment, kAlignCentre);

  page.Undo();
  text->EnsureLayout();
  EXPECT_TRUE(TextSnapshot::Of(*text).SameAs(before));
  page.Redo();
  text->EnsureLayout();
  EXPECT_TRUE(TextSnapshot::Of(*text).SameAs(after));
}

TEST_F(TextUndoTest, ATextMadeInTheStepRecordsNoTextOfItsOwn) {
  // The step that made the text holds the creation and nothing else of it:
  // undoing it removes the text whatever was typed into it.
  for (CUndoAction* a = page.undoList->firstAction; a != nullptr; a = a->next) {
    EXPECT_EQ(dynamic_cast<CPicTextUndo*>(a), nullptr);
  }
  page.Undo();
  EXPECT_EQ(page.root->frontmost, nullptr);
}

// A keystroke's part records what it replaced, so the joined step of a
// run of keystrokes holds a few bytes each however long the text is.
TEST_F(TextUndoTest, TypingIntoALongTextRecordsOnlyTheTypedCharacters) {
  Change(kChangeEdit, [&] { text->InsertString(std::string(20000, 'x').c_str()); });
  text->SetSelection(10000, 10000);
  constexpr int kKeys = 30;
  for (int i = 0; i < kKeys; ++i) {
    Change(kChangeTyping, [&] { text->InsertString("k"); });
  }
  size_t saved = 0;
  for (CUndoAction* a = page.undoList->firstAction; a != nullptr; a = a->next) {
    if (auto* t = dynamic_cast<CPicTextUndo*>(a)) saved += t->runs.size();
  }
  EXPECT_LT(saved, 2000u) << "bytes saved by " << kKeys << " keystrokes";
  page.Undo();
  EXPECT_EQ(Text(), "Hello" + std::string(20000, 'x'));
}

// Each case is one typing part after two typed ones, made of edits that
// the part's action must record together or apart; a failure at its end
// aborts it, and then the whole step undoes.
TEST_F(TextUndoTest, AnAbortedTypingPartLeavesExactlyTheTextBeforeIt) {
  struct Case {
    const char* name;
    void (*edit)(CPicText&);
  };
  const Case cases[] = {
      {"a keystroke", [](CPicText& t) { t.InsertString("z"); }},
      {"a backspace over a selection", [](CPicText& t) {
         t.SetSelection(1, 4);
         t.DeleteSelection();
       }},
      {"typing over a selection", [](CPicText& t) {
         t.SetSelection(2, 5);
         t.InsertString("over");
       }},
      {"keystrokes apart and a restyle", [](CPicText& t) {
         t.InsertString("end");
         t.SetSelection(0, 0);
         t.InsertString("start");
         TextStyle bold = t.StyleOf(0);
         bold.bold = 1;
         t.ApplyStyleToRange(bold, kStyleBold, 3, t.CharCount() - 1);
       }},
      {"a new last paragraph", [](CPicText& t) {
         t.SetSelection(t.CharCount() - 1, t.CharCount() - 1);
         t.InsertString("\rlast");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Change(kChangeEdit, [&] { text->SetText("Hello"); });
    text->SetSelection(5, 5);
    text->EnsureLayout();
    const TextSnapshot original = TextSnapshot::Of(*text);
    Change(kChangeTyping, [&] { text->InsertString("a"); });
    Change(kChangeTyping, [&] { text->InsertString("b"); });
    text->EnsureLayout();
    const TextSnapshot typed = TextSnapshot::Of(*text);
    const int steps = Steps(page.undoList);

    Change(kChangeTyping, [&] {
      c.edit(*text);
      throw std::runtime_error("the part fails");
    });
    text->EnsureLayout();
    EXPECT_TRUE(TextSnapshot::Of(*text).SameAs(typed));
    EXPECT_EQ(Steps(page.undoList), steps);

    Change(kChangeTyping, [&] { c.edit(*text); });
    text->EnsureLayout();
    const TextSnapshot edited = TextSnapshot::Of(*text);
    page.Undo();
    text->EnsureLayout();
    EXPECT_TRUE(TextSnapshot::Of(*text).SameAs(original));
    page.Redo();
    text->EnsureLayout();
    EXPECT_TRUE(TextSnapshot::Of(*text).SameAs(edited));
  }
}

}  // namespace
}  // namespace penmoor
