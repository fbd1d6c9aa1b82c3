// Undo and Redo of the drawing view: every selection edit is one step,
// the commands replay the page's newest step and are offered only when
// there is one, and a replay that fails keeps its step and says so.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/framework/exceptions.h"
#include "platform/ui/command_ids.h"
#include "platform/ui/command_target.h"
#include "tests/editing/view/edited_page_fixture.h"
#include "tests/support/failing_action.h"

namespace penmoor {
namespace {

// Puts one square into the group's drawing and another into a shape of its own, so that selecting
// all gives the edits both kinds to act on.
class ViewUndoTest : public EditedPageTest {
 protected:
  void SetUp() override {
    EditedPageTest::SetUp();
    DrawInGroup(CounterclockwiseSquare(720, 720, 2160, 2160));
    shape = AddShape(CounterclockwiseSquare(2880, 720, 4320, 2160));
  }
  bool Enabled(uint32_t id) {
    CommandState state(id);
    UpdateCommandUI(view, state);
    return state.enabled;
  }

  CPicShape* shape = nullptr;
};

TEST_F(ViewUndoTest, EachSelectionEditIsOneStepThatUndoAndRedoReplay) {
  Matrix shift;
  Matrix::SetTranslation(360, 1440, shift);
  Matrix doubled;
  Matrix::SetScale(2 * kFixedOne, 2 * kFixedOne, doubled);
  struct Case {
    const char* name;
    std::function<void()> edit;
  };
  // In sequence: each edit starts where the one before left the page.
  const Case cases[] = {
      {"select all", [&] { view.SelectAll(true); }},
      {"float the drawing's parts", [&] { view.FloatSelectedParts(); }},
      {"move", [&] { view.TransformSelection(shift, false); }},
      {"scale about the centre", [&] { view.TransformSelection(doubled, true); }},
      {"deselect, merging the parts", [&] { view.SelectAll(false); }},
      {"select again", [&] { view.SelectAll(true); }},
      {"delete", [&] { view.DeleteSelection(); }},
  };
  for (const Case& c : cases) {
    const std::string before = Picture();
    const int steps = UndoSteps();
    c.edit();
    const std::string after = Picture();
    // An edit that left the picture as it was would make the undo check below pass without undoing
    // anything.
    EXPECT_NE(after, before) << c.name;
    EXPECT_EQ(UndoSteps(), steps + 1) << c.name;

    EXPECT_TRUE(ExecuteCommand(view, kCmdEditUndo)) << c.name;
    EXPECT_EQ(Picture(), before) << c.name;
    // The redo also sets up the next case, which begins from the picture after this edit.
    EXPECT_TRUE(ExecuteCommand(view, kCmdEditRedo)) << c.name;
    EXPECT_EQ(Picture(), after) << c.name;
    EXPECT_EQ(UndoSteps(), steps + 1) << c.name;
  }
  EXPECT_EQ(Picture(), "drawing 0 edges at empty");
  EXPECT_TRUE(application.shown.empty());
  EXPECT_EQ(application.waitLevel, 0);
}

TEST_F(ViewUndoTest, UndoAndRedoAreOfferedOnlyWithAStepToReplay) {
  while (Page().undoList != nullptr) view.OnEditUndo();
  // The loop has emptied the undo list, so the command is disabled and ExecuteCommand returns
  // false for it.
  EXPECT_FALSE(Enabled(kCmdEditUndo));
  EXPECT_FALSE(ExecuteCommand(view, kCmdEditUndo));
  const std::string empty = Picture();
  view.OnEditUndo();  // called anyway: nothing happens
  EXPECT_EQ(Picture(), empty);
  EXPECT_TRUE(Enabled(kCmdEditRedo));

  while (Page().redoList != nullptr) view.OnEditRedo();
  EXPECT_FALSE(Enabled(kCmdEditRedo));
  EXPECT_TRUE(Enabled(kCmdEditUndo));

  ASSERT_TRUE(ExecuteCommand(view, kCmdEditUndo));
  EXPECT_TRUE(Enabled(kCmdEditRedo));
  // SelectAll records a step of its own, and a new step drops the redo list: what it held was
  // recorded against a page that has since moved on.
  view.SelectAll(true);
  EXPECT_FALSE(Enabled(kCmdEditRedo)) << "a new edit ends what could be redone";
}

TEST_F(ViewUndoTest, AFailedUndoOrRedoKeepsItsStepAndIsReported) {
  for (const bool redo : {false, true}) {
    SCOPED_TRACE(redo ? "redo" : "undo");
    view.SelectAll(true);
    // Undoing the selection moves its step to the redo list, which gives this round a step to fail
    // on.
    if (redo) {
      ASSERT_TRUE(ExecuteCommand(view, kCmdEditUndo));
    }
    // The pointer is kept to check later that the very same record still heads its list, and not
    // another in its place.
    UndoRecord* step = redo ? Page().redoList : Page().undoList;
    ASSERT_NE(step, nullptr);
    // The action fails on its first replay and lets the second through, so one step serves both
    // the failing command and the retry.
    step->AddAction(new FailingAction(1));  // replayed first
    const std::string before = Picture();
    const int undoSteps = UndoSteps();
    const int redoSteps = RedoSteps();
    application.shown.clear();

    const uint32_t command = redo ? kCmdEditRedo : kCmdEditUndo;
    // The command counts as executed even though its replay fails; the failure shows in the
    // message, while the picture and both step counts stay as they were.
    ASSERT_TRUE(ExecuteCommand(view, command));
    ASSERT_EQ(application.shown.size(), 1u);
    EXPECT_EQ(application.shown[0].first, kMsgNoMemoryForOperation);
    EXPECT_EQ(Picture(), before);
    EXPECT_EQ(UndoSteps(), undoSteps);
    EXPECT_EQ(RedoSteps(), redoSteps);
    EXPECT_EQ(redo ? Page().redoList : Page().undoList, step);
    EXPECT_EQ(application.waitLevel, 0);

    // The kept step still fits the page.
    ASSERT_TRUE(ExecuteCommand(view, command));
    EXPECT_NE(Picture(), before);
    // Still the one message from the failed try: the retry adds none.
    EXPECT_EQ(application.shown.size(), 1u);
  }
}

}  // namespace
}  // namespace penmoor
