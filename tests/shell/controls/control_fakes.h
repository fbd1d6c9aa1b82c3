// Mouse and key input sent straight to a control, a tool that records
// the commands it hears, and a colour palette that records what the
// buttons ask of it.
#pragma once

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

#include "editing/tools/tool.h"
#include "shell/colours/color_list.h"
#include "shell/controls/color_popup_button.h"
#include "shell/controls/popup_palette.h"

namespace penmoor::controltest {

// The point is in the widget's own coordinates. The event goes to the widget at once, without the
// window system, so the widget need be neither shown nor under the pointer. A move names no button
// as its cause, as Qt does, and carries the held ones in the last argument.
inline void SendMouse(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, QPointF(at), QPointF(widget.mapToGlobal(at)), button, held, Qt::NoModifier);
  QCoreApplication::sendEvent(&widget, &event);
}
inline void Press(QWidget& w, QPoint at) { SendMouse(w, QEvent::MouseButtonPress, at, Qt::LeftButton); }
inline void MoveHeld(QWidget& w, QPoint at) { SendMouse(w, QEvent::MouseMove, at, Qt::LeftButton); }
// Qt reports the buttons still down after the event, so a left release holds none.
inline void Release(QWidget& w, QPoint at) { SendMouse(w, QEvent::MouseButtonRelease, at, Qt::NoButton); }
// Nothing touches the widget after the release, so a handler may delete it there.
inline void ClickAt(QWidget& w, QPoint at) {
  Press(w, at);
  Release(w, at);
}
inline void Click(QWidget& w) { ClickAt(w, w.rect().center()); }

// Keyboard focus is not needed, as the events are sent directly. The widget must outlive the
// press, because the release goes to the same object.
inline void SendKey(QWidget& widget, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QCoreApplication::sendEvent(&widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
  QCoreApplication::sendEvent(&widget, &release);
}

class RecordingTool : public CTool {
 public:
  void OnPanelCommand(uint32_t key) override {
    // Recorded before the callback runs, so the command counts even when the callback deletes the
    // control that sent it.
    heard.push_back(key);
    if (onCommand) onCommand();
  }
  std::vector<uint32_t> heard;
  std::function<void()> onCommand;
};

// The list stands as the program's colour list while this lives.
class ListInstall {
 public:
  // Swaps the pointer and keeps the earlier one without owning either list. Nested installs must
  // end in reverse order, and the list must outlive this object.
  explicit ListInstall(CColorList& list) : saved_(std::exchange(g_colorList, &list)) {}
  ListInstall(const ListInstall&) = delete;
  ListInstall& operator=(const ListInstall&) = delete;
  ~ListInstall() { g_colorList = saved_; }

 private:
  CColorList* saved_;
};

// A palette that records what its buttons ask of it.
class FakePopupPalette : public virtual PopupPalette {
 public:
  // True on the first call and false while the window exists; dropping the last user allows it to
  // be created again.
  bool Create(const QRect&) override { return !std::exchange(created, true); }
  bool HasWindow() const override { return created; }
  bool IsOpen() const override { return shown; }
  QRect ScreenRect() const override { return screenRect; }
  void SetOwner(PopupOwner* button) override { owner = button; }
  void ForgetOwner(const PopupOwner& button) override {
    // A button that is no longer the owner must not close a palette now shown for another.
    if (owner != &button) return;
    owner = nullptr;
    shown = false;
  }
  void PopUp(bool open) override {
    // Asking to open while shown closes it, so the same button press serves for both; a false
    // argument changes nothing here.
    if (open) shown = !shown;
  }
  // Counts just the calls made while shown, so a test can tell a useful hook request from one on a
  // hidden palette.
  void InstallHooks() override { hooks += shown ? 1 : 0; }
  void SetLeftDown(bool down) override { leftDown = down; }
  void AddRef() override { ++users; }
  void Release() override {
    if (--users == 0) created = false;
  }

  // The user accepts the chosen cell, or cancels.
  void Close(bool accepted) {
    // Hidden before the owner is told, so the owner already sees it closed. An owner must be set.
    shown = false;
    owner->OnPopupClosed(accepted, true);
  }

  bool created = false;
  bool shown = false;
  QRect screenRect;
  PopupOwner* owner = nullptr;
  int hooks = 0;
  bool leftDown = false;
  int users = 0;
};

// Makes itself the shared colour palette for its lifetime. The destructor clears the shared
// pointer instead of restoring an earlier one, so two should not be alive together.
class FakeColorPalette : public FakePopupPalette, public ColorPalette {
 public:
  FakeColorPalette() { SetSharedColorPalette(this); }
  FakeColorPalette(const FakeColorPalette&) = delete;
  FakeColorPalette& operator=(const FakeColorPalette&) = delete;
  ~FakeColorPalette() { SetSharedColorPalette(nullptr); }

  void SetCurrent(const CColorDef& def) override { current.push_back(def.Colour()); }
  void SelectColor(uint32_t colour) override { selected.push_back(colour); }
  CColorDef ChosenColor() const override { return CColorDef::Solid(chosen); }

  // What ChosenColor returns; tests set it, as SelectColor merely records.
  uint32_t chosen = 0xFF00FF00;
  std::vector<uint32_t> current;
  std::vector<uint32_t> selected;
};

}  // namespace penmoor::controltest
