// An editor window for the palette tests, on the offscreen platform: a
// popup button that opens its palette as the panel buttons do, and a
// widget standing for the drawing view that records what reaches it.
// Keys and the pointer go in through the windows, as the platform
// delivers real input.
#pragma once

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <memory>
#include <vector>

#include "shell/controls/custom_menu.h"
#include "tests/support/fake_popup_button.h"

namespace penmoor {

class InputRecorder : public QWidget {
 public:
  explicit InputRecorder(QWidget& parent) : QWidget(&parent) { setFocusPolicy(Qt::StrongFocus); }
  int keys = 0;
  int presses = 0;

 protected:
  void keyPressEvent(QKeyEvent*) override { ++keys; }
  void keyReleaseEvent(QKeyEvent*) override { ++keys; }
  void mousePressEvent(QMouseEvent*) override { ++presses; }
};

class PaletteFixture : public testing::Test {
 protected:
  static constexpr QPoint kButtonCentre{36, 35};  // in the main window

  // The palette under test with a fake button; made before the window
  // is shown.
  void ShowEditor(CCustomMenu& palette) {
    button_ = std::make_unique<FakePopupButton>(palette, main_);
    ShowEditorWith(palette, *button_);
  }
  // With a button of the program's own, a child of main_.
  void ShowEditorWith(CCustomMenu& palette, QWidget& button) {
    menu_ = &palette;
    main_.setGeometry(100, 100, 400, 300);
    button.setGeometry(20, 20, 32, 30);
    view_.setGeometry(100, 100, 250, 150);
    palette.Create(QRect());
    main_.show();
    main_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main_));
    view_.setFocus();
  }

  // The button goes before the palette, which it forgets.
  void TearDown() override { button_.reset(); }

  // Press and release on the button: the palette opens and takes the input.
  void Open() {
    QTest::mouseClick(main_.windowHandle(), Qt::LeftButton, {}, kButtonCentre);
    ASSERT_TRUE(menu_->IsOpen());
    ASSERT_TRUE(menu_->HooksInstalled());
  }
  QPoint Global(QPoint inMain) const { return main_.mapToGlobal(inMain); }
  QPoint InPalette(QPoint client) const { return menu_->Window()->mapToGlobal(client); }

  // The window under a screen point receives the event, as on a screen.
  QWindow* WindowAt(QPoint global) const {
    return menu_->IsOpen() && menu_->Window()->geometry().contains(global) ? menu_->Window()->windowHandle()
                                                                           : main_.windowHandle();
  }
  void Press(QPoint global, Qt::MouseButton button = Qt::LeftButton) {
    QWindow* w = WindowAt(global);
    QTest::mousePress(w, button, {}, w->mapFromGlobal(global));
  }
  void Release(QPoint global, Qt::MouseButton button = Qt::LeftButton) {
    QWindow* w = WindowAt(global);
    QTest::mouseRelease(w, button, {}, w->mapFromGlobal(global));
  }
  void Click(QPoint global, Qt::MouseButton button = Qt::LeftButton) {
    Press(global, button);
    Release(global, button);
  }
  // A drag that began on the main window stays with it, as a grab does.
  void DragTo(QPoint global) { QTest::mouseMove(main_.windowHandle(), main_.windowHandle()->mapFromGlobal(global)); }
  void DropAt(QPoint global) {
    QTest::mouseRelease(main_.windowHandle(), Qt::LeftButton, {}, main_.windowHandle()->mapFromGlobal(global));
  }
  void Key(Qt::Key key) { QTest::keyClick(main_.windowHandle(), key); }

  QWidget main_;
  InputRecorder view_{main_};
  std::unique_ptr<FakePopupButton> button_;
  CCustomMenu* menu_ = nullptr;
};

}  // namespace penmoor
