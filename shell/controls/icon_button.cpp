/*
 * Keeps the button's look as bits in state_ (checked, disabled, pressed), which paintEvent hands
 * to DrawToolbarFace. A left press sets captured_, moves then track whether the pointer is inside,
 * and the release goes to Click. Click settles the check by mode, tells the target and last clears
 * the rest of the group. Arrow keys go through GroupNeighbour instead and leave the target out.
 * Group members are not stored: they are looked up under the owner each time, by their common
 * leader.
 */
#include "shell/controls/icon_button.h"

#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "editing/tools/tool.h"
#include "shell/controls/button_bitmaps.h"

namespace penmoor {
namespace {

constexpr QSize kDefaultSize(24, 22);
constexpr QSize kDefaultImageSize(16, 15);
constexpr int kBitmapMargin = 9;
constexpr int kFocusInset = 3;

bool InDialog(const QWidget& widget) { return qobject_cast<QDialog*>(widget.window()) != nullptr; }

}  // namespace

CIconButton::CIconButton(QWidget* parent, const QPoint& at, uint32_t controlId)
    : ButtonControl(parent), imageSize_(kDefaultImageSize), controlId_(controlId) {
  setGeometry(QRect(at, kDefaultSize));
  // In a bar the drawing view keeps the keyboard; a dialog's row of
  // buttons is reached with Tab.
  setFocusPolicy(InDialog(*this) ? Qt::TabFocus : Qt::NoFocus);
}

void CIconButton::ResetSizes() {
  resize(kDefaultSize);
  imageSize_ = kDefaultImageSize;
  bitmap_ = QImage();
  state_ = 0;
}

bool CIconButton::LoadBitmap(int32_t resourceId) {
  bitmap_ = LoadButtonBitmap(resourceId);
  return !bitmap_.isNull();
}

// A 16 x 15 image gives a 25 x 24 button; with no image loaded the button shrinks to 9 x 9.
void CIconButton::SizeToBitmap() {
  const QSize image = bitmap_.size();
  SetSizes(image.width() + kBitmapMargin, image.height() + kBitmapMargin, image.width(), image.height());
}

void CIconButton::SizeButton(int width, int height) {
  SetSizes(width, height, bitmap_.width(), bitmap_.height());
}

void CIconButton::SetSizes(int width, int height, int imageWidth, int imageHeight) {
  imageSize_ = QSize(imageWidth, imageHeight);
  resize(width, height);
  update();
}

void CIconButton::SetGeometry(const QRect& rect) { setGeometry(rect); }

void CIconButton::SetCheck(bool check) {
  state_ = check ? state_ | kFaceChecked : state_ & ~kFaceChecked;
  repaint();
}

void CIconButton::EnableButton(bool enable) {
  // The bit is flipped below, not set, so a call that changes nothing has to stop here or it would
  // reverse the state.
  if (IsDisabled() == !enable) return;
  state_ ^= kFaceDisabled;
  update(rect().adjusted(2, 2, -2, -2));
}

void CIconButton::SetPressed(bool pressed) {
  if (IsPressed() == pressed) return;
  state_ ^= kFacePressed;
  repaint();
}

void CIconButton::SetTarget(CTool* target, uint32_t commandId) {
  target_ = target;
  commandId_ = commandId;
}

void CIconButton::SetGroup(QWidget* owner, CIconButton* leader) {
  group_.owner = owner;
  group_.leader = leader;
  // Worked out once, at this call: a leader whose control id is 0 needs its command id set
  // beforehand, as a later SetTarget does not update groupId.
  group_.groupId = leader == nullptr ? 0 : leader->ControlId() != 0 ? leader->ControlId() : leader->CommandId();
}

QList<CIconButton*> CIconButton::GroupMembers() const {
  QList<CIconButton*> members;
  if (group_.owner == nullptr) return members;
  // The class has no meta-object of its own, so findChildren would take
  // every widget of a dialog for a button: each is tested instead.
  for (QWidget* child : group_.owner->findChildren<QWidget*>()) {
    auto* button = dynamic_cast<CIconButton*>(child);
    // findChildren also descends into nested widgets. The leader alone is compared, not the
    // candidate's own owner.
    if (button != nullptr && button->group_.leader == group_.leader) members.push_back(button);
  }
  return members;
}

void CIconButton::UncheckOthers() {
  for (CIconButton* button : GroupMembers()) {
    if (button != this && button->GetCheck()) button->SetCheck(false);
  }
}

CIconButton* CIconButton::GroupNeighbour(int step) {
  const QList<CIconButton*> members = GroupMembers();
  const auto at = members.indexOf(this);
  if (at < 0 || members.size() < 2) return nullptr;
  // Adding the size keeps the left operand of % from going negative: of four members, stepping
  // back from 0 gives (0 - 1 + 4) % 4 = 3, and stepping on from 3 gives 8 % 4 = 0.
  return members[(at + step + members.size()) % members.size()];
}

void CIconButton::mousePressEvent(QMouseEvent* event) {
  if (ignoreInput_ || event->button() != Qt::LeftButton || IsDisabled()) return;
  captured_ = true;
  // The Tab-only focus policy a dialog button gets does not take focus on a click, so it is set by
  // hand.
  if (InDialog(*this)) setFocus(Qt::MouseFocusReason);
  SetPressed(true);
}

void CIconButton::mouseMoveEvent(QMouseEvent* event) {
  if (ignoreInput_ || !captured_) return;
  SetPressed(rect().contains(event->position().toPoint()));
}

void CIconButton::mouseReleaseEvent(QMouseEvent* event) {
  if (ignoreInput_ || !captured_ || event->button() != Qt::LeftButton) return;
  // Cleared before Click, which may end with this button deleted; no member may be touched after
  // that call.
  captured_ = false;
  Click(rect().contains(event->position().toPoint()));
}

// The tool may rebuild its panel while it hears the click, deleting this
// button.
void CIconButton::Click(bool inside) {
  // Changes the bit without painting, since both ways on repaint: the early return directly, the
  // other through SetCheck.
  state_ &= ~kFacePressed;
  if (!inside) {
    repaint();
    return;
  }
  // A toggle flips, a radio button ends checked even if it was already, and a push button ends
  // unchecked.
  SetCheck(mode_ == kToggle ? !GetCheck() : mode_ == kRadio);
  const QPointer<CIconButton> alive(this);
  if (target_ != nullptr) target_->OnPanelCommand(commandId_);
  // alive is tested before GetCheck reads a member. The others are cleared only now, so while the
  // target hears the command the previously checked button still reads as checked.
  if (alive && GetCheck()) UncheckOthers();
}

void CIconButton::keyPressEvent(QKeyEvent* event) {
  if (ignoreInput_) return;
  int step = 0;
  switch (event->key()) {
    case Qt::Key_Space:
      SetPressed(true);
      SetCheck(true);
      return;
    case Qt::Key_Left:
    case Qt::Key_Up:
      step = -1;
      break;
    case Qt::Key_Right:
    case Qt::Key_Down:
      step = 1;
      break;
    default:
      QWidget::keyPressEvent(event);
      return;
  }
  CIconButton* next = GroupNeighbour(step);
  if (next == nullptr) return;
  SetPressed(false);
  SetCheck(false);
  next->SetCheck(true);
  next->setFocus(Qt::TabFocusReason);
  // The focused button need not be the checked one: with the focus on 2 and the check on 0, Right
  // checks 3, and this call clears 0.
  next->UncheckOthers();
}

void CIconButton::keyReleaseEvent(QKeyEvent* event) {
  // A held key also sends auto-repeat releases; skipping them keeps the button pressed until the
  // key really comes up.
  if (!ignoreInput_ && event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
    SetPressed(false);
    return;
  }
  QWidget::keyReleaseEvent(event);
}

void CIconButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  DrawToolbarFace(p, palette(), rect(), {&bitmap_, 0, imageSize_}, state_);
  if (hasFocus() && !IsPressed()) {
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    // A one-pixel outline covers one pixel more than the rectangle's width and height, hence the
    // extra -1. On a 24-pixel width it covers pixels 3 to 20, leaving three free on each side.
    p.drawRect(rect().adjusted(kFocusInset, kFocusInset, -kFocusInset - 1, -kFocusInset - 1));
  }
}

void CIconButton::changeEvent(QEvent* event) {
  if (event->type() == QEvent::PaletteChange) CreateSharedGdiObjects(palette());
  QWidget::changeEvent(event);
}

}  // namespace penmoor
