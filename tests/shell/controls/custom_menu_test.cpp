// The palette base and its hooks: keys, the pointer in and out of the
// palette, closing, and the palette going away while it is shown.
#include "shell/controls/custom_menu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGuiApplication>

#include <string>
#include <vector>

#include "platform/ui/input_hook.h"
#include "tests/shell/controls/palette_fixture.h"

namespace penmoor {
namespace {

// A palette that records what reaches its operations.
class RecordingMenu : public CCustomMenu {
 public:
  // A fixed size, which the placement test expects to find in the window's geometry.
  QSize GetPopupSize() override { return QSize(120, 80); }
  void OnArrowLeft() override { calls.push_back("left"); }
  void OnArrowRight() override { calls.push_back("right"); }
  void OnArrowUp() override { calls.push_back("up"); }
  void OnArrowDown() override { calls.push_back("down"); }
  void OnTabKey() override { calls.push_back("tab"); }
  void OnHookLButtonDown(const QPoint&) override { calls.push_back("ldown"); }
  void OnHookLButtonUp(const QPoint&) override { calls.push_back("lup"); }
  void OnHookRButtonDown(const QPoint&) override { calls.push_back("rdown"); }
  void OnHookRButtonUp(const QPoint&) override { calls.push_back("rup"); }

  std::vector<std::string> calls;
};

class CustomMenuTest : public PaletteFixture {
 protected:
  void SetUp() override { ShowEditor(palette_); }
  // The state each way of closing must leave behind. A hook that stayed installed would go on
  // swallowing the editor's keys, so a real key is sent as well as the pointers being checked.
  // More than before is enough, since press and release may both count.
  void ExpectClosedAndUnhooked() {
    EXPECT_FALSE(palette_.IsOpen());
    EXPECT_FALSE(palette_.HooksInstalled());
    EXPECT_EQ(g_openPalette, nullptr);
    EXPECT_EQ(CurrentInputHook(), nullptr);
    // Keys reach the editor again.
    const int before = view_.keys;
    Key(Qt::Key_A);
    EXPECT_GT(view_.keys, before);
  }

  // A member of the derived class is destroyed before the fixture's own, so the button and windows
  // are still there when the palette goes.
  RecordingMenu palette_;
};

TEST_F(CustomMenuTest, KeysGoToThePaletteAndNoneReachesTheEditor) {
  struct Case {
    Qt::Key key;
    std::vector<std::string> calls;
    bool open;                           // after the key
    std::vector<PopupClose> closes;      // what the owner heard
  };
  // The first five keys have operations of their own. A letter and Space are swallowed without
  // effect, and the last three close: Return and Enter accept, Escape cancels.
  const Case cases[] = {
      {Qt::Key_Tab, {"tab"}, true, {}},
      {Qt::Key_Left, {"left"}, true, {}},
      {Qt::Key_Right, {"right"}, true, {}},
      {Qt::Key_Up, {"up"}, true, {}},
      {Qt::Key_Down, {"down"}, true, {}},
      {Qt::Key_A, {}, true, {}},
      {Qt::Key_Space, {}, true, {}},
      {Qt::Key_Return, {}, false, {{true, true}}},
      {Qt::Key_Enter, {}, false, {{true, true}}},
      {Qt::Key_Escape, {}, false, {{false, true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QKeySequence(c.key).toString().toStdString());
    Open();
    // Cleared after Open, so that what opening itself recorded is not mixed with what the key
    // causes.
    palette_.calls.clear();
    button_->closes.clear();
    view_.keys = 0;
    // The release of a key that closed the palette is the editor's again.
    QTest::keyPress(main_.windowHandle(), c.key);
    EXPECT_EQ(view_.keys, 0);
    if (palette_.IsOpen()) {
      QTest::keyRelease(main_.windowHandle(), c.key);
      EXPECT_EQ(view_.keys, 0);
    }
    EXPECT_EQ(palette_.calls, c.calls);
    EXPECT_EQ(palette_.IsOpen(), c.open);
    EXPECT_EQ(button_->closes, c.closes);
    // PopUp(true) on an open palette closes it, so the next case's Open starts from a closed one.
    if (palette_.IsOpen()) palette_.PopUp(true);
  }
}

TEST_F(CustomMenuTest, EscCancelsOnItsReleaseAndShortcutsDoNotFire) {
  int fired = 0;
  QAction action(&main_);
  action.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  // An application-wide shortcut would fire wherever the focus is, so its silence below shows that
  // the hook takes the key before shortcuts are looked at.
  action.setShortcutContext(Qt::ApplicationShortcut);
  QObject::connect(&action, &QAction::triggered, [&] { ++fired; });
  main_.addAction(&action);

  Open();
  QTest::keyClick(main_.windowHandle(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(fired, 0);
  EXPECT_TRUE(palette_.IsOpen());
  // Just the release is sent, and it is enough to cancel. The editor hears nothing of it.
  QTest::keyRelease(main_.windowHandle(), Qt::Key_Escape);
  EXPECT_FALSE(palette_.IsOpen());
  EXPECT_EQ(view_.keys, 0);
  ExpectClosedAndUnhooked();
  // The same shortcut now fires once, which shows that the earlier silence came from the open
  // palette and not from a badly set up action.
  QTest::keyClick(main_.windowHandle(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(fired, 1);
}

TEST_F(CustomMenuTest, APressOnTheOwnerButtonClosesThePaletteAndIsSwallowed) {
  Open();
  // Open pressed the button too, so the count is reset to catch the second press alone.
  button_->presses = 0;
  Press(Global(kButtonCentre));
  EXPECT_FALSE(palette_.IsOpen());
  EXPECT_EQ(button_->presses, 0) << "the button would reopen the palette";
  EXPECT_EQ(button_->closes, (std::vector<PopupClose>{{false, true}}));
  // The press closed the palette, but its release still has to come before the mouse is back at
  // rest for the next checks.
  Release(Global(kButtonCentre));
  ExpectClosedAndUnhooked();
}

TEST_F(CustomMenuTest, ALeftPressElsewhereInTheEditorClosesThePaletteAndStillActs) {
  Open();
  // Unlike a press on the owner button, this one goes on to the view after closing, so the user
  // can start drawing with the same press.
  Press(Global(QPoint(200, 200)));
  EXPECT_FALSE(palette_.IsOpen());
  EXPECT_EQ(view_.presses, 1);
  Release(Global(QPoint(200, 200)));
  ExpectClosedAndUnhooked();
}

TEST_F(CustomMenuTest, ARightPressOutsideIsSwallowedAndItsReleaseCloses) {
  Open();
  // The right button works the other way round from the left: the press is kept from the view and
  // the palette stays, and the release closes it.
  Press(Global(QPoint(200, 200)), Qt::RightButton);
  EXPECT_TRUE(palette_.IsOpen());
  EXPECT_EQ(view_.presses, 0);
  Release(Global(QPoint(200, 200)), Qt::RightButton);
  EXPECT_FALSE(palette_.IsOpen());
  ExpectClosedAndUnhooked();
}

TEST_F(CustomMenuTest, PressesInsideGoToThePaletteAlone) {
  Open();
  palette_.calls.clear();
  Click(InPalette(QPoint(10, 10)));
  Click(InPalette(QPoint(10, 10)), Qt::RightButton);
  // Both buttons arrive in order as press and release, and nothing else is recorded; the view
  // counts no press.
  EXPECT_EQ(palette_.calls, (std::vector<std::string>{"ldown", "lup", "rdown", "rup"}));
  EXPECT_TRUE(palette_.IsOpen());
  EXPECT_EQ(view_.presses, 0);
}

TEST_F(CustomMenuTest, ThePaletteOpensUnderItsButton) {
  Open();
  // The corner is the point (20, 50) of the main window taken to the screen, and the size is what
  // GetPopupSize returned.
  EXPECT_EQ(palette_.Window()->geometry(), QRect(Global(QPoint(20, 50)), QSize(120, 80)));
  EXPECT_EQ(g_openPalette, &palette_);
  // The palette must not take the focus. Keys keep arriving at the editor's window, where the hook
  // diverts them to the palette.
  EXPECT_EQ(QGuiApplication::focusWindow(), main_.windowHandle());
  EXPECT_EQ(QApplication::activeWindow(), &main_);
}

// Hidden before the button's release (by the mouse filter, say): the
// release must not hook a palette nobody sees.
TEST_F(CustomMenuTest, AReleaseAfterThePaletteWasHiddenInstallsNoHooks) {
  // Press and release are sent separately because they do different work: the press opens the
  // palette and the release installs the hooks. The window is hidden in between.
  QTest::mousePress(main_.windowHandle(), Qt::LeftButton, {}, kButtonCentre);
  ASSERT_TRUE(palette_.IsOpen());
  palette_.Window()->hide();
  QTest::mouseRelease(main_.windowHandle(), Qt::LeftButton, {}, kButtonCentre);
  ExpectClosedAndUnhooked();
}

TEST_F(CustomMenuTest, APaletteDestroyedWhileShownFirstCloses) {
  // The user added here is taken back while the palette is shown, and the window goes with it.
  // Closing has to come first, or the global pointer and the hook would outlive the window.
  palette_.AddRef();
  Open();
  palette_.Release();
  EXPECT_FALSE(palette_.HasWindow());
  ExpectClosedAndUnhooked();
}

TEST_F(CustomMenuTest, AnOwnerDeletedWhileItsPaletteIsShownIsForgotten) {
  Open();
  // The button is deleted under an open palette, which must drop its pointer to it, or closing
  // would call into a deleted object.
  button_.reset();
  EXPECT_EQ(palette_.Owner(), nullptr);
  ExpectClosedAndUnhooked();
  // Opening again without an owner tells nobody.
  palette_.PopUp(true);
  // With no button there is no release to install the hooks, so the test does it; Escape reaches
  // the palette through them.
  palette_.InstallHooks();
  Key(Qt::Key_Escape);
  EXPECT_FALSE(palette_.IsOpen());
}

TEST_F(CustomMenuTest, TheEditorGoingToTheBackgroundClosesThePalette) {
  Open();
  // What the platform reports when another program takes the focus.
  Q_EMIT qApp->applicationStateChanged(Qt::ApplicationInactive);
  ExpectClosedAndUnhooked();
}

}  // namespace
}  // namespace penmoor
