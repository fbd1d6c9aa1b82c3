// The Options, Assistant and Snap commands: what the dialogs are shown,
// what confirming or cancelling them changes in the settings, on the open
// drawings' pages and in the off-screen buffers.
#include "shell/app/settings_commands.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "model/document/tablo_doc.h"
#include "platform/ui/command_target.h"
#include "shell/app/settings_store.h"
#include "shell/frames/editor_commands.h"
#include "tests/platform/settings/profile_home.h"
#include "tests/support/page_fakes.h"

namespace penmoor {
namespace {

// The using-declaration makes MessageMap callable from outside the class, so the fixture can hand
// the map to AddSettingsCommands.
class SettingsCommandTarget : public CommandTarget {
 public:
  using CommandTarget::MessageMap;
};

// Answers like a user: shows nothing, remembers what it was given, and
// confirms it after the test's edit, or cancels.
class ScriptedDialogs final : public SettingsDialogs {
 public:
  std::optional<OptionsValues> EditOptions(const OptionsValues& values) override {
    // Recorded before the edit runs, so a test can compare what the dialog was given with what
    // came back from it.
    shownOptions = values;
    return Answer(values, editOptions);
  }
  std::optional<AssistantChoices> EditAssistant(const AssistantChoices& choices) override {
    shownChoices = choices;
    return Answer(choices, editChoices);
  }

  bool confirm = true;
  std::function<void(OptionsValues&)> editOptions = [](OptionsValues&) {};
  std::function<void(AssistantChoices&)> editChoices = [](AssistantChoices&) {};
  std::optional<OptionsValues> shownOptions;
  std::optional<AssistantChoices> shownChoices;

 private:
  // Takes the values by copy, so the edit never touches what was recorded as shown. A cancel
  // returns nullopt before the edit runs, so an edit set together with confirm = false has no
  // effect.
  template <class Values>
  std::optional<Values> Answer(Values values, const std::function<void(Values&)>& edit) const {
    if (!confirm) return std::nullopt;
    edit(values);
    return values;
  }
};

// Steps a page's lists hold; what they record does not matter here.
void AddSteps(UndoRecord*& list, int count) {
  // Each new record goes in front of the list. The head pointer is passed by reference, so this
  // also works on a page whose list is still null.
  for (int i = 0; i < count; ++i) {
    auto* record = new UndoRecord();
    record->next = list;
    list = record;
  }
}

// The defaulted comparison lets whole vectors of counts be compared in one EXPECT_EQ.
struct StepCounts {
  int undo, redo;
  bool operator==(const StepCounts&) const = default;
};

class SettingsCommandsTest : public ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    settings.LoadStartupSettings();
    // Must come before any page is added: LastPage starts at firstPage and dereferences it without
    // a null check.
    for (CTabloDoc* doc : {&first, &second}) doc->OnNewDocument();
    AddLoadedPage(first, 5, 3);
    AddUnloadedPage(first);
    AddLoadedPage(second, 1, 4);
    // The page each drawing already has gets its steps here. The first drawing then holds 12/0,
    // 5/3 and an unloaded page, the second 0/2 and 1/4, which is what kStepsBefore lists.
    AddSteps(first.firstPage->undoList, 12);
    AddSteps(second.firstPage->redoList, 2);
    // Both callbacks read the fixture when they are called, not at registration, so a test sees
    // the current list of drawings and counts each rebuild in its own fixture.
    AddSettingsCommands(
        app.MessageMap(), settings, dialogs, [this] { return drawings; }, [this] { ++rebuilds; });
  }

  // Needs a drawing with at least one page.
  static CDocumentPage* LastPage(CTabloDoc& doc) {
    CDocumentPage* last = doc.firstPage;
    while (last->nextPage != nullptr) last = last->nextPage;
    return last;
  }
  static void AddLoadedPage(CTabloDoc& doc, int undo, int redo) {
    auto* page = new CDocumentPage();
    page->Init(doc);
    doc.InsertPageAfter(page, LastPage(doc));
    AddSteps(page->undoList, undo);
    AddSteps(page->redoList, redo);
  }
  // A page whose stream has not been read: no tree, no lists.
  static void AddUnloadedPage(CTabloDoc& doc) {
    auto* page = new CDocumentPage();
    // Only the document is set and Init is not called. The page is still part of the chain, so it
    // appears in StepsOnPages as {0, 0}.
    page->document = &doc;
    doc.InsertPageAfter(page, LastPage(doc));
  }

  // Undo and redo steps of every page, drawing by drawing.
  std::vector<StepCounts> StepsOnPages() const {
    // The order is that of the drawings vector, then of each nextPage chain. The expected tables
    // in the tests depend on it.
    std::vector<StepCounts> counts;
    for (const CTabloDoc* doc : drawings) {
      for (const CDocumentPage* p = doc->firstPage; p != nullptr; p = p->nextPage) {
        counts.push_back({StepCount(p->undoList), StepCount(p->redoList)});
      }
    }
    return counts;
  }

  // Goes through the target's message map, so a test runs the handler that SetUp registered and
  // not a function of its own.
  bool Run(uint32_t command) { return ExecuteCommand(app, command); }

  // Declared before the drawings, so it is constructed before them and destroyed after them.
  FakeApplication pageApplication;
  ApplicationSettings settings;
  ScriptedDialogs dialogs;
  CTabloDoc first;
  CTabloDoc second;
  std::vector<CTabloDoc*> drawings{&first, &second};
  int rebuilds = 0;
  SettingsCommandTarget app;
};

using PageSteps = std::vector<StepCounts>;
// Three pages of the first drawing, then two of the second. The third entry is the unloaded page.
const PageSteps kStepsBefore{{12, 0}, {5, 3}, {0, 0}, {0, 2}, {1, 4}};

TEST_F(SettingsCommandsTest, OptionsOpensWithTheSettings) {
  // These two values are changed only in memory, while the Postscript switch goes through Write.
  // The dialog has to be filled from both places; offscreen stays at its default of 1.
  settings.display.undoLevels = 40;
  settings.display.useCmyk = 0;
  settings.Write(kDisablePostscript, 1);
  ASSERT_TRUE(Run(kCmdOptions));
  ASSERT_TRUE(dialogs.shownOptions);
  EXPECT_EQ(dialogs.shownOptions->undoLevels, 40);
  EXPECT_EQ(dialogs.shownOptions->useCmyk, 0);
  EXPECT_EQ(dialogs.shownOptions->offscreen, 1);
  EXPECT_EQ(dialogs.shownOptions->disablePostscript, 1);
}

TEST_F(SettingsCommandsTest, LowerUndoLevelsCutEveryLoadedPageAndEmptyItsRedoSteps) {
  ASSERT_EQ(StepsOnPages(), kStepsBefore);
  dialogs.editOptions = [](OptionsValues& v) { v.undoLevels = kMinUndoLevels; };
  Run(kCmdOptions);
  EXPECT_EQ(settings.UndoLevels(), kMinUndoLevels);
  // Undo lists longer than the new limit of 2 are cut: 12 and 5 become 2, while the single step of
  // the last page stays. The redo counts 3, 2 and 4 all drop to 0, and the unloaded page passes
  // through unharmed.
  EXPECT_EQ(StepsOnPages(), (PageSteps{{2, 0}, {2, 0}, {0, 0}, {0, 0}, {1, 0}}));
  EXPECT_EQ(rebuilds, 0);
}

TEST_F(SettingsCommandsTest, HigherUndoLevelsKeepTheUndoStepsButStillEmptyTheRedoSteps) {
  dialogs.editOptions = [](OptionsValues& v) { v.undoLevels = kMaxUndoLevels; };
  Run(kCmdOptions);
  EXPECT_EQ(settings.UndoLevels(), kMaxUndoLevels);
  // No undo list reaches the higher limit, so 12, 5 and 1 stay as they were and only the redo
  // counts change.
  EXPECT_EQ(StepsOnPages(), (PageSteps{{12, 0}, {5, 0}, {0, 0}, {0, 0}, {1, 0}}));
}

TEST_F(SettingsCommandsTest, CancelledOptionsChangeNothing) {
  dialogs.confirm = false;
  // Would lower the limit if the cancelled values were applied after all; the default limit and
  // the untouched step counts show that they are not.
  dialogs.editOptions = [](OptionsValues& v) { v.undoLevels = 2; };
  Run(kCmdOptions);
  EXPECT_EQ(settings.UndoLevels(), kUndoLevels.defaultValue);
  EXPECT_EQ(StepsOnPages(), kStepsBefore);
  EXPECT_EQ(rebuilds, 0);
}

// The member pointer names the one switch that a case flips, so a single loop can drive every
// case.
struct RebuildCase {
  const char* changed;
  int32_t OptionsValues::*field;
  int rebuilds;
};

TEST_F(SettingsCommandsTest, OnlyHowDrawingsAreDrawnOffScreenRebuildsTheBuffers) {
  const RebuildCase cases[] = {
      {"use CMYK", &OptionsValues::useCmyk, 0},
      {"offscreen", &OptionsValues::offscreen, 1},
      {"colour palette", &OptionsValues::colorPalette, 1},
      {"always dither", &OptionsValues::alwaysDitherBitmaps, 1},
      {"16-bit offscreen", &OptionsValues::offscreen16, 1},
  };
  for (const RebuildCase& c : cases) {
    // Only the counter starts afresh. The settings carry over from case to case, which is why the
    // edit flips the current value and does not set a fixed one.
    rebuilds = 0;
    dialogs.editOptions = [&c](OptionsValues& v) { v.*c.field = v.*c.field != 0 ? 0 : 1; };
    Run(kCmdOptions);
    EXPECT_EQ(rebuilds, c.rebuilds) << c.changed;
    // shownOptions still holds the value from before the edit. If it differs from what the dialog
    // would show now, the flip was stored.
    EXPECT_NE((*dialogs.shownOptions).*c.field, OptionsDialogValues(settings).*c.field)
        << c.changed;
  }
}

TEST_F(SettingsCommandsTest, OptionsWriteThePostscriptSwitchAtOnceAndTheRestAtExit) {
  dialogs.editOptions = [](OptionsValues& v) {
    v.disablePostscript = 1;
    v.undoLevels = 7;
  };
  Run(kCmdOptions);
  // Flush passes on only what has already been written. The undo levels are still held in memory
  // at this point, so reading them from the profile gives the fallback 0.
  settings.Flush();
  EXPECT_EQ(Profile().GetProfileInt("Penmoor", "Disable Postscript", 0), 1);
  EXPECT_EQ(Profile().GetProfileInt("Penmoor", "Undo Levels", 0), 0);
}

TEST_F(SettingsCommandsTest, AssistantShowsTapOneLowerAndStoresItOneHigher) {
  // Tap levels start at 1 but the list index starts at 0: level 3 is shown as index 2, and the
  // chosen index 0 is stored as level 1. Connect and grid pass through unchanged.
  settings.assistant.connect = 0;
  settings.assistant.grid = 4;
  settings.assistant.tap = 3;
  dialogs.editChoices = [](AssistantChoices& c) {
    c.connect = 3;
    c.grid = 1;
    c.tapIndex = 0;
  };
  ASSERT_TRUE(Run(kCmdAssistant));
  ASSERT_TRUE(dialogs.shownChoices);
  EXPECT_EQ(dialogs.shownChoices->connect, 0);
  EXPECT_EQ(dialogs.shownChoices->grid, 4);
  EXPECT_EQ(dialogs.shownChoices->tapIndex, 2);
  const AssistantSettings& a = settings.assistant;
  EXPECT_EQ(a.connect, 3);
  EXPECT_EQ(a.grid, 1);
  EXPECT_EQ(a.tap, 1);
  // The tolerances follow at once.
  EXPECT_EQ(a.connectFactor, 10);
  // The test does not call ComputeTolerances itself, so the command has to do it after storing the
  // levels.
  EXPECT_EQ(a.gridFactor, 4);
  EXPECT_EQ(a.tapLarge, 4);
  settings.Flush();
  EXPECT_EQ(Profile().GetProfileInt("Assistant", "Connect", -1), -1);  // only at exit
}

TEST_F(SettingsCommandsTest, AssistantKeepsLevelsOfListsLeftWithoutSelection) {
  settings.assistant.curve = 3;
  settings.assistant.tap = 3;
  // The levels were assigned directly, so the derived tolerances have to be brought in line before
  // the command runs.
  settings.assistant.ComputeTolerances();
  // An index of -1 stands for a list without a selection. For tap, adding one blindly would store
  // 0 in place of the 3. The valid line choice in the same answer shows that one empty list does
  // not block the others.
  dialogs.editChoices = [](AssistantChoices& c) {
    c.curve = -1;
    c.tapIndex = -1;
    c.line = 0;
  };
  Run(kCmdAssistant);
  EXPECT_EQ(settings.assistant.curve, 3);
  EXPECT_EQ(settings.assistant.tap, 3);
  EXPECT_EQ(settings.assistant.line, 0);
  EXPECT_EQ(settings.assistant.curveTolerance, 0x600FF00);
}

TEST_F(SettingsCommandsTest, CancelledAssistantChangesNothing) {
  // A copy, so the comparison below is with the state before the command ran.
  const AssistantSettings before = settings.assistant;
  dialogs.confirm = false;
  dialogs.editChoices = [](AssistantChoices& c) { c.connect = 0; };
  Run(kCmdAssistant);
  EXPECT_EQ(settings.assistant.connect, before.connect);
  EXPECT_EQ(settings.assistant.connectFactor, before.connectFactor);
}

TEST_F(SettingsCommandsTest, SnapTogglesAndIsCheckedWhileSnapping) {
  // Builds a new CommandState for each query, so a check mark cannot be left over from the one
  // before.
  auto check = [this] {
    CommandState state(kCmdSnap);
    UpdateCommandUI(app, state);
    EXPECT_TRUE(state.enabled);
    return state.check;
  };
  // The toggle checks depend on snapping being on at the start: the first run takes it from 1 to
  // 0, the second back to 1.
  ASSERT_EQ(settings.assistant.snapEnabled, 1);
  EXPECT_EQ(check(), kChecked);
  ASSERT_TRUE(Run(kCmdSnap));
  EXPECT_EQ(settings.assistant.snapEnabled, 0);
  EXPECT_EQ(check(), kUnchecked);
  Run(kCmdSnap);
  EXPECT_EQ(settings.assistant.snapEnabled, 1);
  EXPECT_EQ(check(), kChecked);
}

}  // namespace
}  // namespace penmoor
