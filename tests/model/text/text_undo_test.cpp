// The text's undo action inside real page changes: typing joins one
// step, and undo and redo bring back the characters, their styles, the
// frame and the selection exactly.
#include <gtest/gtest.h>

#include <exception>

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

}  // namespace
}  // namespace penmoor
