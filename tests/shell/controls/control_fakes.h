// Mouse and key input sent straight to a control, a tool that records
// the commands it hears, and a colour palette that records what the
// buttons ask of it.
#pragma once

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <functional>
#include <vector>

#include "editing/tools/tool.h"
#include "shell/controls/color_popup_button.h"
#include "shell/controls/popup_palette.h"

namespace penmoor::controltest {

inline void SendMouse(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, QPointF(at), QPointF(widget.mapToGlobal(at)), button, held, Qt::NoModifier);
  QCoreApplication::sendEvent(&widget, &event);
}
inline void Press(QWidget& w, QPoint at) { SendMouse(w, QEvent::MouseButtonPress, at, Qt::LeftButton); }
inline void MoveHeld(QWidget& w, QPoint at) { SendMouse(w, QEvent::MouseMove, at, Qt::LeftButton); }
inline void Release(QWidget& w, QPoint at) { SendMouse(w, QEvent::MouseButtonRelease, at, Qt::NoButton); }
inline void ClickAt(QWidget& w, QPoint at) {
  Press(w, at);
  Release(w, at);
}
inline void Click(QWidget& w) { ClickAt(w, w.rect().center()); }

inline void SendKey(QWidget& widget, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QCoreApplication::sendEvent(&widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
  QCoreApplication::sendEvent(&widget, &release);
}

class RecordingTool : public CTool {
 public:
  void OnPanelCommand(uint32_t key) override {
    heard.push_back(key);
    if (onCommand) onCommand();
  }
  std::vector<uint32_t> heard;
  std::function<void()> onCommand;
};

class FakeColorPalette : public ColorPalette {
 public:
  FakeColorPalette() { SetSharedColorPalette(this); }
  FakeColorPalette(const FakeColorPalette&) = delete;
  FakeColorPalette& operator=(const FakeColorPalette&) = delete;
  ~FakeColorPalette() { SetSharedColorPalette(nullptr); }

  bool HasWindow() const override { return users > 0; }
  bool IsShown() const override { return shown; }
  QRect ScreenRect() const override { return screenRect; }
  void TakeInput(bool leftDown) override { inputTaken.push_back(leftDown); }
  void AddUser(CColorPopupButton&) override { ++users; }
  void RemoveUser(CColorPopupButton& button) override {
    --users;
    if (owner == &button) owner = nullptr;
  }
  void SetCurrent(const CColorDef& def) override { current.push_back(def.Colour()); }
  void SelectColor(uint32_t colour) override { selected.push_back(colour); }
  void PopUp(CColorPopupButton& button) override {
    owner = &button;
    shown = true;
  }
  CColorDef ChosenColor() const override { return CColorDef::Solid(chosen); }

  // The user accepts the chosen cell, or cancels.
  void Close(bool accepted) {
    shown = false;
    owner->OnPopupClosed(accepted, true);
  }

  int users = 0;
  bool shown = false;
  QRect screenRect;
  uint32_t chosen = 0xFF00FF00;
  CColorPopupButton* owner = nullptr;
  std::vector<bool> inputTaken;
  std::vector<uint32_t> current;
  std::vector<uint32_t> selected;
};

}  // namespace penmoor::controltest
