// The Toolbars command and its dialog: what the dialog is filled with,
// what OK applies and stores, that Cancel changes nothing, and that the
// Qt dialog's boxes carry the choices both ways.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/settings/profile.h"
#include "platform/ui/command_target.h"
#include "shell/app/settings_keys.h"
#include "shell/app/settings_store.h"
#include "shell/frames/editor_commands.h"
#include "shell/frames/editor_strings.h"
#include "shell/frames/main_frame.h"
#include "shell/frames/toolbars_command.h"
#include "shell/dialogs/toolbars_dialog.h"
#include "tests/shell/frames/scripted_toolbars_prompt.h"

namespace penmoor {
namespace {

// The command runs against a real main frame whose toolbars only log their calls, with a scripted
// prompt in place of the dialog, so the tests can compare what was offered, what was called and
// what was stored. The later tests use the Qt dialog itself: one goes through its boxes one at a
// time, the other drives the modal prompt from a timer. A command test has to call Created before
// it uses bars, and Created empties the log so that start-up's calls are not mistaken for the
// command's.
constexpr int32_t kScreenWidth = 1024, kScreenHeight = 768;

const char* NameOf(Toolbar bar) { return bar == Toolbar::kStandard ? "standard" : "drawing"; }

// Logs every call the frame makes, as "create standard shown",
// "show drawing hidden", "tooltips off".
class LoggingToolbars : public ToolbarHost {
 public:
  // A bar made hidden is entered in visible too, with the value false, so HasBar tells whether a
  // bar exists and not whether it can be seen.
  bool CreateBar(Toolbar bar, const BarPlan& plan, bool shown) override {
    Log("create", bar, shown);
    plans[bar] = plan;
    visible[bar] = shown;
    return true;
  }
  bool HasBar(Toolbar bar) const override { return visible.contains(bar); }
  void ShowBar(Toolbar bar, bool show) override {
    Log("show", bar, show);
    // Without this check visible[bar] would insert an entry, and HasBar would then answer true for
    // a bar that was never created. The call is logged either way.
    if (HasBar(bar)) visible[bar] = show;
  }
  std::optional<BarPlacement> CurrentPlacement(Toolbar bar) const override {
    if (!HasBar(bar)) return std::nullopt;
    // The visibility follows the calls made so far, which is how a bar hidden by print preview is
    // reported as hidden; the other values are fixed.
    return BarPlacement{true, visible.at(bar), 0, {}};
  }
  void SetToolTips(bool on) override { log.push_back(on ? "tooltips on" : "tooltips off"); }

  std::map<Toolbar, bool> visible;
  std::map<Toolbar, BarPlan> plans;
  std::vector<std::string> log;

 private:
  void Log(const char* what, Toolbar bar, bool shown) {
    log.push_back(std::string(what) + " " + NameOf(bar) + (shown ? " shown" : " hidden"));
  }
};

class ToolbarsCommandTest : public testing::Test {
 protected:
  void SetUp() override {
    RegisterEditorStrings();
    // Settings stored earlier would change how the frame starts. A test that needs a stored
    // placement writes it after this and before Created.
    profile.RemoveProfileSection(kMainSection);
  }
  // A created frame with the Toolbars command; its bars log to bars.
  std::unique_ptr<CMainFrame> Created() {
    auto logging = std::make_unique<LoggingToolbars>();
    // Taken before the move below, after which logging is null and the frame has the toolbars.
    bars = logging.get();
    auto frame = std::make_unique<CMainFrame>(profile, kScreenHeight, std::move(logging));
    EXPECT_TRUE(frame->OnCreate(profile, kScreenWidth, kScreenHeight));
    frame->AddToolbarsCommand(display, profile);
    bars->log.clear();
    return frame;
  }
  std::string StoredToolbarSettings() const {
    return profile.GetProfileString(kToolbarSettings.section, kToolbarSettings.entry);
  }

  Profile profile;
  DisplaySettings display{.toolTips = 1, .ctl3d = 0};
  // Null until Created runs, and not owned: it points to the toolbars handed to the frame, so it
  // is used only while that frame lives.
  LoggingToolbars* bars = nullptr;
  ScriptedToolbarsPrompt prompt;
};

TEST_F(ToolbarsCommandTest, OkStoresAllSevenAppliesThemAndWritesTheSettings) {
  std::unique_ptr<CMainFrame> frame = Created();
  // Print preview hid the drawing toolbar: the dialog shows what is seen.
  frame->OnSetPreviewMode(true);
  // Preview mode made calls of its own, which would otherwise stand in front of the command's in
  // the log compared below.
  bars->log.clear();
  // All seven flags are the opposite of what the dialog is expected to show, so a choice that is
  // dropped on the way leaves its old value and fails a check.
  prompt.answer = ToolbarsChoices{.ctl3d = true,
                                  .colorButtons = false,
                                  .largeButtons = false,
                                  .drawingBar = true,
                                  .statusBar = false,
                                  .standardBar = false,
                                  .toolTips = false};

  ASSERT_TRUE(ExecuteCommand(*frame, kCmdToolbars));

  ASSERT_EQ(prompt.shown.size(), 1u);
  // ctl3d and toolTips come from display, where they are 0 and 1. The drawing bar is off because
  // of the preview, although the frame started with it on.
  EXPECT_EQ(prompt.shown[0], (ToolbarsChoices{.ctl3d = false,
                                              .colorButtons = true,
                                              .largeButtons = true,
                                              .drawingBar = false,
                                              .statusBar = true,
                                              .standardBar = true,
                                              .toolTips = true}));
  EXPECT_EQ(display.ctl3d, 1);
  EXPECT_EQ(display.toolTips, 0);
  EXPECT_FALSE(frame->colorButtons);
  EXPECT_FALSE(frame->largeButtons);
  EXPECT_TRUE(frame->drawingBarShown);
  EXPECT_FALSE(frame->statusBarShown);
  EXPECT_FALSE(frame->standardBarShown);
  EXPECT_TRUE(frame->statusBar()->isHidden());
  // The whole log is compared, so the order counts as well. Both bars exist already, hence two
  // show calls and no create.
  EXPECT_EQ(bars->log,
            (std::vector<std::string>{"tooltips off", "show standard hidden", "show drawing shown"}));
  // Large, colour, status bar, may dock: the last is only ever read.
  EXPECT_EQ(StoredToolbarSettings(), "0 0 0 1 ");
}

TEST_F(ToolbarsCommandTest, AStandardBarHiddenAtStartIsMadeOnlyWhenTurnedOn) {
  // Docked on the left, hidden at the last exit.
  profile.WriteProfileString(kMainSection, kMainToolbarPlacement.entry, "1 0 59420 0 0 28 800");
  // The frame reads the placement while it is being created, so the entry has to be stored first.
  std::unique_ptr<CMainFrame> frame = Created();
  // A bar stored as hidden is not created and then hidden; it does not exist at all.
  ASSERT_FALSE(bars->HasBar(Toolbar::kStandard));
  CommandState state(kCmdToolbars);
  UpdateCommandUI(*frame, state);
  EXPECT_TRUE(state.enabled);

  // standardBar is not named here and is therefore false, so the first run confirms the dialog
  // with that box still clear.
  ToolbarsChoices choices = {.colorButtons = true, .largeButtons = true, .drawingBar = true, .statusBar = true};
  prompt.answer = choices;
  RunToolbarsCommand(*frame, display, profile);
  EXPECT_FALSE(prompt.shown.back().standardBar);
  EXPECT_FALSE(bars->HasBar(Toolbar::kStandard));

  choices.standardBar = true;
  prompt.answer = choices;
  RunToolbarsCommand(*frame, display, profile);
  // The log still holds the first run's calls, so it is read from the end: the drawing bar is
  // last, and the standard bar's creation comes right before it.
  EXPECT_EQ(bars->log.back(), "show drawing shown");
  EXPECT_EQ(bars->log.end()[-2], "create standard shown");
  // Made where the profile says, as at start-up.
  EXPECT_EQ(bars->plans.at(Toolbar::kStandard).dockBarId, 59420u);
  EXPECT_TRUE(frame->standardBarShown);
}

TEST_F(ToolbarsCommandTest, CancelChangesNothing) {
  std::unique_ptr<CMainFrame> frame = Created();
  // Changed after the command was added to the frame, so the prompt shows 1 only if display is
  // read when the command runs.
  display.ctl3d = 1;
  prompt.answer = std::nullopt;

  ASSERT_TRUE(ExecuteCommand(*frame, kCmdToolbars));

  ASSERT_EQ(prompt.shown.size(), 1u);
  EXPECT_TRUE(prompt.shown[0].ctl3d);
  EXPECT_EQ(display.ctl3d, 1);
  EXPECT_EQ(display.toolTips, 1);
  EXPECT_TRUE(frame->colorButtons && frame->largeButtons && frame->statusBarShown);
  EXPECT_TRUE(frame->drawingBarShown && frame->standardBarShown);
  EXPECT_FALSE(frame->statusBar()->isHidden());
  EXPECT_TRUE(bars->log.empty());
  EXPECT_EQ(StoredToolbarSettings(), "");
}

// The dialog's box with that text; null when it has none.
QCheckBox* Box(const QWidget& dialog, const char* text) {
  for (QCheckBox* box : dialog.findChildren<QCheckBox*>()) {
    // The text is compared with its ampersand, which Qt keeps in text() as the mark of the
    // shortcut letter.
    if (box->text() == text) return box;
  }
  return nullptr;
}

// Sets one flag at a time through a member pointer. One checked box in all, that box being the
// named one, and the same choices read back together rule out two flags sharing a box and two
// boxes being swapped.
TEST(ToolbarsDialogTest, EachChoiceHasItsOwnBox) {
  struct Case {
    bool ToolbarsChoices::*flag;
    const char* box;
  };
  const Case cases[] = {{&ToolbarsChoices::ctl3d, "&3-D Dialogs"},
                        {&ToolbarsChoices::colorButtons, "&Color Buttons"},
                        {&ToolbarsChoices::largeButtons, "&Large Buttons"},
                        {&ToolbarsChoices::drawingBar, "&Drawing"},
                        {&ToolbarsChoices::statusBar, "S&tatus"},
                        {&ToolbarsChoices::standardBar, "&Standard"},
                        {&ToolbarsChoices::toolTips, "Show &ToolTips"}};
  CToolbarsDialog dialog;
  EXPECT_EQ(dialog.windowTitle(), "Toolbars");
  // Ties the table to the dialog: a box added there fails here until it has a row of its own.
  EXPECT_EQ(dialog.findChildren<QCheckBox*>().size(), std::size(cases));
  for (const Case& c : cases) {
    ToolbarsChoices only;
    only.*c.flag = true;
    dialog.SetChoices(only);
    int checked = 0;
    for (QCheckBox* box : dialog.findChildren<QCheckBox*>()) checked += box->isChecked();
    EXPECT_EQ(checked, 1) << c.box;
    const QCheckBox* box = Box(dialog, c.box);
    ASSERT_NE(box, nullptr) << c.box;
    EXPECT_TRUE(box->isChecked()) << c.box;
    EXPECT_EQ(dialog.Choices(), only) << c.box;
  }
  // No control draws differently with 3-D dialogs here.
  const QCheckBox* ctl3d = Box(dialog, "&3-D Dialogs");
  EXPECT_TRUE(ctl3d->isHidden());
  EXPECT_FALSE(ctl3d->isEnabled());
}

// Runs the Qt prompt; once its dialog is up, act plays the user. A
// dialog act leaves open is cancelled, so a failed check cannot hang.
std::optional<ToolbarsChoices> EditInQtDialog(const ToolbarsChoices& choices,
                                              const std::function<void(CToolbarsDialog&)>& act) {
  // Stays false when no visible dialog is found as the timer fires; otherwise the checks inside
  // act could be skipped unnoticed.
  bool acted = false;
  // Edit does not return until its dialog is closed, so the user's part is queued beforehand and
  // runs from the dialog's own event loop. The lambda may capture by reference because this
  // function is still waiting in Edit at that time.
  QTimer::singleShot(0, [&] {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      // The cast passes over other top-level windows, and the visibility check over a dialog that
      // exists but is not up.
      if (auto* dialog = dynamic_cast<CToolbarsDialog*>(window); dialog != nullptr && dialog->isVisible()) {
        acted = true;
        act(*dialog);
        if (dialog->isVisible()) dialog->reject();
        return;
      }
    }
  });
  std::optional<ToolbarsChoices> result = CurrentToolbarsPrompt().Edit(choices);
  EXPECT_TRUE(acted);
  return result;
}

void Press(const QWidget& dialog, QDialogButtonBox::StandardButton which) {
  dialog.findChild<QDialogButtonBox*>()->button(which)->click();
}

TEST(ToolbarsDialogTest, TheQtPromptReturnsTheBoxesOnOkAndNothingOnCancel) {
  const ToolbarsChoices start{.colorButtons = true, .drawingBar = true, .statusBar = true, .toolTips = true};
  const std::optional<ToolbarsChoices> confirmed = EditInQtDialog(start, [](CToolbarsDialog& dialog) {
    QCheckBox* drawing = Box(dialog, "&Drawing");
    QCheckBox* standard = Box(dialog, "&Standard");
    // A failed ASSERT leaves only this lambda. The dialog is then still open, and EditInQtDialog
    // rejects it.
    ASSERT_TRUE(drawing != nullptr && standard != nullptr);
    EXPECT_TRUE(drawing->isChecked());
    EXPECT_FALSE(standard->isChecked());
    // One box goes from checked to clear and the other from clear to checked, so both directions
    // are covered, while the flags not touched must come back as they went in.
    drawing->click();
    standard->click();
    Press(dialog, QDialogButtonBox::Ok);
  });
  ToolbarsChoices expected = start;
  expected.drawingBar = false;
  expected.standardBar = true;
  EXPECT_EQ(confirmed, expected);

  EXPECT_EQ(EditInQtDialog(start,
                           [](CToolbarsDialog& dialog) {
                             // Something is changed before Cancel, so that there is an edit to
                             // throw away.
                             Box(dialog, "S&tatus")->click();
                             Press(dialog, QDialogButtonBox::Cancel);
                           }),
            std::nullopt);
}

}  // namespace
}  // namespace penmoor
