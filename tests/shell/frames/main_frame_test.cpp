// The main frame: its toolbar flags from the profile, which bars it
// makes and where, the status bar, the update timer and the clip-art
// window list.
#include "shell/frames/main_frame.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QStatusBar>
#include <map>

#include "platform/settings/profile.h"
#include "editing/tools/tool_ids.h"
#include "platform/ui/command_ids.h"
#include "platform/ui/framework_strings.h"
#include "platform/ui/lock_keys.h"
#include "platform/ui/menu_builder.h"
#include "shell/app/settings_keys.h"
#include "shell/frames/editor_commands.h"
#include "shell/frames/editor_strings.h"
#include "ui_fakes.h"

namespace penmoor {
namespace {

// The tests create a main frame from settings stored in the profile and watch what it does to its
// bars, status panes, timer and clip-art windows. The real toolbars are replaced by a host that
// records each bar's plan and visibility, and the lock keys by a source the tests set. Settings
// must be stored before the frame is created, since creation reads them. The recorder belongs to
// the frame, so it can be read only while that frame lives.
constexpr int32_t kScreenWidth = 1024, kScreenHeight = 768;

// Records the bars the frame makes and shows.
class RecordingToolbars : public ToolbarHost {
 public:
  struct Bar {
    BarPlan plan;
    bool shown;
    std::optional<BarPlacement> placement;
  };
  bool CreateBar(Toolbar bar, const BarPlan& plan, bool shown) override {
    // A docked bar reports its dock bar id and a floating one its orientation, in the same field.
    // The rectangle stays empty, which is why a saved placement ends in four zeros here.
    bars[bar] = {plan, shown, BarPlacement{plan.dock, shown, plan.dock ? plan.dockBarId : plan.orientation, {}}};
    return true;
  }
  bool HasBar(Toolbar bar) const override { return bars.contains(bar); }
  void ShowBar(Toolbar bar, bool show) override {
    // The lookup comes first because indexing the map would add an entry, and HasBar would then
    // report a bar that was never made.
    if (bars.contains(bar)) bars[bar].shown = show;
  }
  // Gives the placement as recorded at creation; ShowBar changes only the shown flag. A bar that
  // was not made has none.
  std::optional<BarPlacement> CurrentPlacement(Toolbar bar) const override {
    auto it = bars.find(bar);
    return it == bars.end() ? std::nullopt : it->second.placement;
  }
  std::map<Toolbar, Bar> bars;
};

// Destroying the window only sets a flag, so a test can keep the object on the stack and check
// afterwards whether the frame closed it.
class ShownClipArt : public ClipArtFrame {
 public:
  explicit ShownClipArt(Document* document) : document_(document) {}
  Document* ActiveDocument() const override { return document_; }
  void DestroyWindow() override { destroyed = true; }
  void BringToTop() override {}
  void RollUp(bool) override {}
  bool RolledUp() const override { return false; }
  bool destroyed = false;

 private:
  Document* document_;
};

// Lock keys as a test sets them.
class FakeLockKeys : public LockKeySource {
 public:
  // Registers itself as the source of the lock keys for as long as it lives, so the tests declare
  // it before the frame and it outlives the frame.
  FakeLockKeys() { SetLockKeySource(this); }
  ~FakeLockKeys() { SetLockKeySource(nullptr); }
  LockKeyState ReadLockKeys() override { return state; }
  LockKeyState state;
};

class MainFrameTest : public testing::Test {
 protected:
  void SetUp() override {
    RegisterFrameworkStrings();
    RegisterEditorStrings();
    // Starts each test from defaults, so nothing an earlier test stored decides a flag here.
    profile.RemoveProfileSection(kMainSection);
  }
  void Store(const StringSetting& setting, const char* value) {
    profile.WriteProfileString(setting.section, setting.entry, value);
  }
  // A created frame; the toolbars stay readable through bars.
  std::unique_ptr<CMainFrame> Created(int32_t screenHeight = kScreenHeight) {
    auto recording = std::make_unique<RecordingToolbars>();
    // The raw pointer is taken before ownership moves into the frame. It dangles once the frame is
    // gone, and each further call redirects it to the newest recorder.
    bars = recording.get();
    auto frame = std::make_unique<CMainFrame>(profile, screenHeight, std::move(recording));
    EXPECT_TRUE(frame->OnCreate(profile, kScreenWidth, screenHeight));
    return frame;
  }

  Profile profile;
  RecordingToolbars* bars = nullptr;
};

TEST_F(MainFrameTest, ToolbarSettingsSetTheFlags) {
  // Four flags in one string. Only the second is 1, and colorButtons is the only one of the four
  // checked below that comes out true.
  Store(kToolbarSettings, "0 1 0 0 ");
  std::unique_ptr<CMainFrame> frame = Created();
  EXPECT_FALSE(frame->largeButtons);
  EXPECT_TRUE(frame->colorButtons);
  EXPECT_FALSE(frame->statusBarShown);
  EXPECT_FALSE(frame->drawingBarMayDock);
  EXPECT_FALSE(frame->CanDockDrawingBar(Toolbar::kDrawing));
  // No particular bar is treated like the drawing bar; the standard bar may dock in spite of the
  // flag.
  EXPECT_FALSE(frame->CanDockDrawingBar(std::nullopt));
  EXPECT_TRUE(frame->CanDockDrawingBar(Toolbar::kStandard));
  EXPECT_TRUE(frame->statusBar()->isHidden());
  // May not dock and nothing stored: the drawing bar floats at (1, 12).
  const BarPlan& drawing = bars->bars.at(Toolbar::kDrawing).plan;
  EXPECT_FALSE(drawing.dock);
  EXPECT_EQ(drawing.left, 1);
  EXPECT_EQ(drawing.top, 12);

  // With no stored flags the screen height decides: 600 gives small buttons, 601 large ones.
  profile.RemoveProfileSection(kMainSection);
  EXPECT_FALSE(Created(600)->largeButtons);
  EXPECT_TRUE(Created(601)->largeButtons);
}

TEST_F(MainFrameTest, AStandardBarHiddenAtExitIsNotMadeAtTheNextStart) {
  // The first number says docked and the second hidden, so this bar is docked but was not shown.
  Store(kMainToolbarPlacement, "1 0 59419 0 0 800 28");
  // Floating, shown, with its left edge at 5000. That is beyond the 1024 wide screen, so the plan
  // below moves it to 1.
  Store(kDrawingToolbarPlacement, "0 1 4096 5000 40 5040 400");
  std::unique_ptr<CMainFrame> frame = Created();
  EXPECT_FALSE(frame->standardBarShown);
  EXPECT_FALSE(bars->HasBar(Toolbar::kStandard));
  ASSERT_TRUE(bars->HasBar(Toolbar::kDrawing));
  EXPECT_EQ(bars->bars.at(Toolbar::kDrawing).plan.left, 1);
  EXPECT_TRUE(bars->bars.at(Toolbar::kDrawing).shown);

  // There is no standard bar to ask for a placement, so saving leaves the stored text untouched.
  frame->SaveBarState(profile, Toolbar::kStandard, kMainToolbarPlacement.entry);
  EXPECT_EQ(profile.GetProfileString(kMainSection, kMainToolbarPlacement.entry), "1 0 59419 0 0 800 28");
  frame->SaveBarState(profile, Toolbar::kDrawing, kDrawingToolbarPlacement.entry);
  EXPECT_EQ(profile.GetProfileString(kMainSection, kDrawingToolbarPlacement.entry), "0 1 4096 0 0 0 0");
}

TEST_F(MainFrameTest, ThreeStatusPanesAndBarsThatFollowTheirFlags) {
  FakeLockKeys keys;
  // Set before the frame is created, because the pane texts are checked without an idle pass in
  // between.
  keys.state = {.capsLock = true, .numLock = true};
  std::unique_ptr<CMainFrame> frame = Created();
  EXPECT_EQ(frame->objectName(), kMainFrameClassName);
  EXPECT_EQ(frame->IndicatorPane(kCmdIndicatorCaps).text(), "CAP");
  EXPECT_EQ(frame->IndicatorPane(kCmdIndicatorNum).text(), "NUM");
  ASSERT_TRUE(bars->HasBar(Toolbar::kStandard));

  // Preview hides the drawing bar only; the standard bar stays.
  frame->OnSetPreviewMode(true);
  EXPECT_FALSE(bars->bars.at(Toolbar::kDrawing).shown);
  EXPECT_TRUE(bars->bars.at(Toolbar::kStandard).shown);
  frame->OnSetPreviewMode(false);
  EXPECT_TRUE(bars->bars.at(Toolbar::kDrawing).shown);

  // Leaving preview restores the bar by its flag, so a bar the user turned off does not come back.
  frame->drawingBarShown = false;
  frame->OnSetPreviewMode(false);
  EXPECT_FALSE(bars->bars.at(Toolbar::kDrawing).shown);

  frame->ShowToolBars(false);
  EXPECT_TRUE(frame->statusBar()->isHidden());
  EXPECT_FALSE(bars->bars.at(Toolbar::kStandard).shown);
  // Shows the bars by their flags too: the drawing bar, off since above, stays hidden.
  frame->ShowToolBars(true);
  EXPECT_FALSE(frame->statusBar()->isHidden());
  EXPECT_TRUE(bars->bars.at(Toolbar::kStandard).shown);
  EXPECT_FALSE(bars->bars.at(Toolbar::kDrawing).shown);
}

TEST_F(MainFrameTest, TheLockIndicatorsFollowTheKeysAtEachIdlePass) {
  FakeLockKeys keys;
  std::unique_ptr<CMainFrame> frame = Created();
  QLabel& caps = frame->IndicatorPane(kCmdIndicatorCaps);
  QLabel& num = frame->IndicatorPane(kCmdIndicatorNum);
  // Measured before any key is set, to compare with the width after the texts have come and gone.
  const int width = caps.minimumWidth();
  struct Case {
    LockKeyState state;
    const char* caps;
    const char* num;
  };
  // All rows run on one frame, so the last one checks that both texts are cleared again after
  // being shown.
  const Case cases[] = {
      {{false, false}, "", ""},
      {{true, false}, "CAP", ""},
      {{false, true}, "", "NUM"},
      {{true, true}, "CAP", "NUM"},
      {{false, false}, "", ""},
  };
  for (const Case& c : cases) {
    keys.state = c.state;
    // The panes are refreshed by this pass, so changing the fake's state alone is not enough.
    frame->OnIdleUpdateCmdUI();
    EXPECT_EQ(caps.text(), c.caps);
    EXPECT_EQ(num.text(), c.num);
  }
  // An indicator that is off keeps its place, so the panes do not jump.
  EXPECT_GT(width, 0);
  EXPECT_EQ(caps.minimumWidth(), width);
}

TEST_F(MainFrameTest, MenuItemsAndToolButtonsShowTheirPromptsInTheStatusBar) {
  std::unique_ptr<CMainFrame> frame = Created();
  frame->show();
  struct Case {
    uint32_t id;
    const char* prompt;
  };
  const Case cases[] = {
      {kCmdFileNew, "Create a new document"},
      {kCmdRulers, "Show or hide the rulers"},
      {kCmdPencil, "Draw lines and shapes"},
  };
  for (const Case& c : cases) {
    // The frame serves both as the action's parent and as the source of its prompt.
    QAction* action = NewCommandAction(frame.get(), c.id, *frame);
    EXPECT_EQ(action->statusTip(), c.prompt);
    // As a hovered menu item or button reports it.
    action->showStatusText(frame.get());
    EXPECT_EQ(frame->statusBar()->currentMessage(), c.prompt);
  }
}

TEST_F(MainFrameTest, TheUpdateTimerRunsOnTheFrameAndOnlyItsIdActs) {
  std::unique_ptr<CMainFrame> frame = Created();
  EXPECT_EQ(g_mainWindowTimer, frame.get());
  StartOleUpdateTimer();
  EXPECT_EQ(g_oleUpdateTimer, kOleUpdateTimerId);
  EXPECT_EQ(frame->Timers().Interval(kOleUpdateTimerId), kOleUpdateDelayMs);

  // A tick with another id must not be taken for the update timer, so the id stays set.
  frame->OnTimer(kOleUpdateTimerId + 1);
  EXPECT_EQ(g_oleUpdateTimer, kOleUpdateTimerId);

  // Shortened so the event loop delivers it now.
  frame->SetTimer(kOleUpdateTimerId, 0);
  // The tick is handled once: the timer stops and the global id returns to 0, which lets a later
  // start set it again.
  QCoreApplication::processEvents();
  EXPECT_EQ(g_oleUpdateTimer, 0u);
  EXPECT_FALSE(frame->Timers().IsRunning(kOleUpdateTimerId));

  // Started again so that the frame is destroyed with the timer running; both globals must then be
  // cleared.
  StartOleUpdateTimer();
  frame.reset();
  EXPECT_EQ(g_mainWindowTimer, nullptr);
  EXPECT_EQ(g_oleUpdateTimer, 0u);
}

TEST_F(MainFrameTest, ClipArtWindowsAreFoundByDocumentAndGoWithTheFrame) {
  std::unique_ptr<CMainFrame> frame = Created();
  NumberDocument documents[2];
  ShownClipArt first(&documents[0]);
  ShownClipArt second(&documents[1]);
  frame->AddClipFrame(first);
  frame->AddClipFrame(second);
  EXPECT_EQ(frame->FindClipFrame(documents[1]), &second);
  frame->RemoveClipFrame(second);
  // Removing a window that is no longer listed does nothing.
  frame->RemoveClipFrame(second);
  EXPECT_EQ(frame->FindClipFrame(documents[1]), nullptr);
  // The clip-art windows are declared after the frame and would go out of scope before it.
  // Resetting it here lets it close the listed window while that still exists.
  frame.reset();
  EXPECT_TRUE(first.destroyed);
  EXPECT_FALSE(second.destroyed);
}

}  // namespace
}  // namespace penmoor
