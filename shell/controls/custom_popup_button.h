// CCustomPopupButton: a button that opens a popup palette on the press.
// Releasing it on the button leaves the palette open with the keyboard on
// it; dragging into the palette and releasing over a cell chooses the
// cell in one gesture.
#pragma once

#include <QWidget>
#include <cstdint>
#include <optional>

#include "shell/controls/button_control.h"
#include "shell/controls/popup_owner.h"

namespace penmoor {

class PanelToolBar;
class PopupPalette;

// The palette hears of the button as its owner (PopupOwner): where it
// is, the bar it sits on, and OnPopupClosed.
class CCustomPopupButton : public ButtonControl, public PopupOwner {
 public:
  CCustomPopupButton(QWidget* parent, CTool* target, uint32_t commandId, QSize size);

  uint32_t CommandId() const { return commandId_; }
  CTool* Target() const { return target_; }
  // Whether the button is drawn pressed while its press lasts.
  bool DrawnPressed() const { return drawnPressed_; }

  virtual void ShowPopup() = 0;
  // Null while the button has no palette.
  virtual PopupPalette* GetPopup() const = 0;

  QWidget& OwnerButton() override { return *this; }
  // The alignment of the bar the button sits on; none off a bar.
  std::optional<uint32_t> OwnerBarAlignment() const override;

  void SetGeometry(const QRect& rect) override { setGeometry(rect); }

 protected:
  // The target hears the command id; false when that deleted the button.
  bool NotifyTarget();
  // The toolbar the button sits on; null when its parent is none.
  PanelToolBar* ParentBar() const;

  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void DrawPressed(bool pressed);

  CTool* target_;
  uint32_t commandId_;
  bool captured_ = false;
  bool drawnPressed_ = false;
};

}  // namespace penmoor
