/*
 * Runs the button's half of the press, drag and release gesture that opens a palette. A left press
 * sets captured_, draws the button pressed and calls ShowPopup. While captured_ holds, moves
 * redraw the face as the pointer leaves or re-enters. The input then passes to the palette through
 * InstallHooks, either on the release, wherever the pointer is, or earlier when the drag reaches
 * the palette's screen rectangle.
 */
#include "shell/controls/custom_popup_button.h"

#include <QMouseEvent>
#include <QPointer>

#include "editing/tools/panel_toolbar.h"
#include "editing/tools/tool.h"
#include "shell/controls/popup_palette.h"

namespace penmoor {

CCustomPopupButton::CCustomPopupButton(QWidget* parent, CTool* target, uint32_t commandId, QSize size)
    : ButtonControl(parent), target_(target), commandId_(commandId) {
  resize(size);
  setFocusPolicy(Qt::NoFocus);
}

// The QPointer turns null if the command destroys the button, so after false a caller must touch
// no member. Without a target nothing can be deleted, hence true.
bool CCustomPopupButton::NotifyTarget() {
  if (target_ == nullptr) return true;
  const QPointer<CCustomPopupButton> alive(this);
  target_->OnPanelCommand(commandId_);
  return alive != nullptr;
}

PanelToolBar* CCustomPopupButton::ParentBar() const { return dynamic_cast<PanelToolBar*>(parentWidget()); }

std::optional<uint32_t> CCustomPopupButton::OwnerBarAlignment() const {
  const PanelToolBar* bar = ParentBar();
  return bar != nullptr ? std::optional<uint32_t>(bar->AlignmentStyle()) : std::nullopt;
}

void CCustomPopupButton::DrawPressed(bool pressed) {
  drawnPressed_ = pressed;
  repaint();
}

// A press while the palette is open belongs to the palette, which closes.
void CCustomPopupButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const PopupPalette* palette = GetPopup();
  if (palette != nullptr && palette->IsOpen()) return;
  captured_ = true;
  DrawPressed(true);
  ShowPopup();
}

void CCustomPopupButton::mouseMoveEvent(QMouseEvent* event) {
  if (!captured_ || !(event->buttons() & Qt::LeftButton)) return;
  const bool inside = rect().contains(event->position().toPoint());
  if (inside != drawnPressed_) DrawPressed(inside);
  PopupPalette* palette = GetPopup();
  if (palette != nullptr && palette->IsOpen() && palette->ScreenRect().contains(event->globalPosition().toPoint())) {
    // Ends this button's part first: the release that follows finds captured_ false and does not
    // install the hooks again.
    captured_ = false;
    palette->InstallHooks();
    palette->SetLeftDown(true);
  }
}

void CCustomPopupButton::mouseReleaseEvent(QMouseEvent* event) {
  if (!captured_ || event->button() != Qt::LeftButton) return;
  captured_ = false;
  DrawPressed(false);
  PopupPalette* palette = GetPopup();
  if (palette != nullptr) palette->InstallHooks();
}

}  // namespace penmoor
