// CIconButton: a small image button of an option panel or a dialog: a
// push button, a toggle, or one of a radio group. A click tells the
// panel's tool; keys move the check within a group without telling it.
#pragma once

#include <QImage>
#include <QList>
#include <QPointer>
#include <QSize>
#include <QWidget>
#include <cstdint>

#include "shell/controls/button_control.h"
#include "shell/controls/toolbar_drawing.h"

namespace penmoor {

class CIconButton;

// The buttons under one owner (the bar or dialog) that share a leader
// form a radio group.
struct IconButtonGroup {
  QPointer<QWidget> owner;
  QPointer<CIconButton> leader;
  uint32_t groupId = 0;  // the leader's control id, or its command id when that is 0
};

class CIconButton : public ButtonControl {
 public:
  enum Mode : int32_t { kRadio = 0, kToggle = 1, kPush = 2 };

  CIconButton(QWidget* parent, const QPoint& at, uint32_t controlId);

  // Back to 24 x 22 with a 16 x 15 image, no image and a plain state.
  void ResetSizes();
  // False, and no image, when the id has no picture.
  bool LoadBitmap(int32_t resourceId);
  // The button 9 pixels larger than its image both ways.
  void SizeToBitmap();
  void SizeButton(int width, int height);
  void SetSizes(int width, int height, int imageWidth, int imageHeight);

  bool GetCheck() const { return (state_ & kFaceChecked) != 0; }
  void SetCheck(bool check);
  bool IsDisabled() const { return (state_ & kFaceDisabled) != 0; }
  void EnableButton(bool enable);
  bool IsPressed() const { return (state_ & kFacePressed) != 0; }
  void SetPressed(bool pressed);
  uint32_t State() const { return state_; }
  QSize ImageSize() const { return imageSize_; }
  bool HasImage() const { return !bitmap_.isNull(); }

  void SetMode(Mode mode) { mode_ = mode; }
  Mode GetMode() const { return mode_; }
  // Who hears a click, and the command id it hears.
  void SetTarget(CTool* target, uint32_t commandId);
  uint32_t ControlId() const { return controlId_; }
  uint32_t CommandId() const { return commandId_; }
  // The colour palette's own button: the palette handles its clicks.
  void SetIgnoreInput(bool ignore) { ignoreInput_ = ignore; }

  void SetGroup(QWidget* owner, CIconButton* leader);
  const IconButtonGroup& Group() const { return group_; }
  // Unchecks every other checked button of the group.
  void UncheckOthers();
  // The buttons of the group in the owner's order; none without an owner.
  QList<CIconButton*> GroupMembers() const;

  // PanelControl: the value is the check; enabling is the button's own.
  void SetGeometry(const QRect& rect) override;
  int32_t Value() const override { return GetCheck() ? 1 : 0; }
  void SetValue(int32_t value) override { SetCheck(value != 0); }
  bool IsEnabled() const override { return !IsDisabled(); }
  void SetEnabled(bool enabled) override { EnableButton(enabled); }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void Click(bool inside);
  // The button of the group before (-1) or after (1) this one, wrapping.
  CIconButton* GroupNeighbour(int step);

  QSize imageSize_;
  QImage bitmap_;
  uint32_t state_ = 0;
  IconButtonGroup group_;
  Mode mode_ = kRadio;
  uint32_t controlId_;
  uint32_t commandId_ = 0;
  CTool* target_ = nullptr;
  bool ignoreInput_ = false;
  bool captured_ = false;
};

}  // namespace penmoor
