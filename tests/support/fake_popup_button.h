// A popup button as the panels have them, for tests and test programs:
// it opens its palette on a press and hands it the input when released
// over the button or dragged into the palette.
#pragma once

#include <QMouseEvent>
#include <QWidget>
#include <optional>
#include <vector>

#include "shell/controls/custom_menu.h"

namespace penmoor {

struct PopupClose {
  bool accepted;
  bool notify;
  friend bool operator==(const PopupClose&, const PopupClose&) = default;
};

// Opens the palette on a press; hands it the input when released over
// the button or dragged into the palette.
class FakePopupButton : public QWidget, public PopupOwner {
 public:
  FakePopupButton(CCustomMenu& menu, QWidget& parent) : QWidget(&parent), menu_(menu) {}
  ~FakePopupButton() override { menu_.ForgetOwner(*this); }

  QWidget& OwnerButton() override { return *this; }
  std::optional<uint32_t> OwnerBarAlignment() const override { return std::nullopt; }
  void OnPopupClosed(bool accepted, bool notify) override { closes.push_back({accepted, notify}); }

  int presses = 0;
  std::vector<PopupClose> closes;

 protected:
  CCustomMenu& menu() const { return menu_; }

  void mousePressEvent(QMouseEvent*) override {
    ++presses;
    if (menu_.IsOpen()) return;
    menu_.SetOwner(this);
    menu_.PopUp(true);
    tracking_ = true;
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    if (!tracking_ || !menu_.IsOpen() || !menu_.Window()->geometry().contains(event->globalPosition().toPoint())) {
      return;
    }
    tracking_ = false;
    menu_.InstallHooks();
    menu_.SetLeftDown(true);
  }
  void mouseReleaseEvent(QMouseEvent*) override {
    if (!tracking_) return;
    tracking_ = false;
    menu_.InstallHooks();
  }

 private:
  CCustomMenu& menu_;
  bool tracking_ = false;
};

}  // namespace penmoor
