// CCustomPopupButton: a button that opens a popup palette on the press.
// Releasing it on the button leaves the palette open with the keyboard on
// it; dragging into the palette and releasing over a cell chooses the
// cell in one gesture.
#pragma once

#include <QWidget>
#include <cstdint>

#include "shell/controls/button_control.h"

namespace penmoor {

class PopupPalette;

class CCustomPopupButton : public ButtonControl {
 public:
  CCustomPopupButton(QWidget* parent, CTool* target, uint32_t commandId, QSize size);

  uint32_t CommandId() const { return commandId_; }
  CTool* Target() const { return target_; }
  // Whether the button is drawn pressed while its press lasts.
  bool DrawnPressed() const { return drawnPressed_; }

  virtual void ShowPopup() = 0;
  // The palette closed, with a choice when accepted; notify tells the
  // target.
  virtual void OnPopupClosed(bool accepted, bool notify) = 0;
  // Null while the button has no palette.
  virtual PopupPalette* GetPopup() const = 0;

  void SetGeometry(const QRect& rect) override { setGeometry(rect); }

 protected:
  // The target hears the command id; false when that deleted the button.
  bool NotifyTarget();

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
