/*
 * Runs a popup that is shown without being activated, so its keys and mouse messages arrive
 * through hooks instead of the focus. Opening and closing both go through PopUp, which toggles the
 * window, and OnShowWindow keeps g_openPalette and the hooks in step with what is on the screen.
 * Mouse messages are sorted by position into those inside the window, passed on in client
 * coordinates, and those outside, which mostly close it. Close hides the window and then tells the
 * owner.
 */
#include "shell/controls/custom_menu.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "platform/ui/application.h"
#include "platform/ui/mdi_frame.h"
#include "platform/ui/palette_mouse_filter.h"
#include "shell/controls/popup_placement.h"
#include "shell/controls/toolbar_drawing.h"

namespace penmoor {

CCustomMenu* g_openPalette = nullptr;

namespace {

// The main window's frame: presses there are the editor's to handle. Out
// of the program (a test), the owner's top-level stands for it.
QRect MainWindowRect(PopupOwner* owner) {
  if (Application* app = Application::Get(); app != nullptr && app->GetMainWnd() != nullptr) {
    return app->GetMainWnd()->frameGeometry();
  }
  return owner != nullptr ? owner->OwnerButton().window()->frameGeometry() : QRect();
}

QRect OwnerScreenRect(PopupOwner& owner) {
  QWidget& button = owner.OwnerButton();
  return QRect(button.mapToGlobal(QPoint(0, 0)), button.size());
}

}  // namespace

// The owner is dropped first so that closing cannot call it. The derived part is already gone
// here, so virtual calls reach this class's versions.
CCustomMenu::~CCustomMenu() {
  owner_ = nullptr;
  DestroyWindow();
}

bool CCustomMenu::Create(const QRect& rect) {
  // A second call keeps the existing window and ignores rect.
  if (window_ != nullptr) return false;
  window_ = new PaletteWindow(*this);
  window_->setGeometry(rect);
  return true;
}

bool CCustomMenu::IsOpen() const { return window_ != nullptr && window_->isVisible(); }

QRect CCustomMenu::ScreenRect() const { return window_ != nullptr ? window_->geometry() : QRect(); }

void CCustomMenu::DestroyWindow() {
  if (window_ == nullptr) return;
  // Hidden while window_ is still set, so the hooks come off through the usual path. deleteLater
  // then lets a call made from one of the window's own events return before the object goes.
  if (IsOpen()) PopUp(true);
  window_->Detach();
  window_->deleteLater();
  window_ = nullptr;
}

void CCustomMenu::Release() {
  // With two users the first Release leaves 1 and the second destroys the window; one too many at
  // 0 does nothing.
  if (users_ > 0 && --users_ == 0) DestroyWindow();
}

void CCustomMenu::ForgetOwner(const PopupOwner& owner) {
  // A button that is not the current owner must not close a palette another button has opened. The
  // pointer is cleared before closing, since the owner may be in its destructor.
  if (owner_ != &owner) return;
  owner_ = nullptr;
  if (IsOpen()) PopUp(true);
}

QSize CCustomMenu::GetPopupSize() { return window_ != nullptr ? window_->size() : QSize(); }

int CCustomMenu::HitTest(const QPoint&, int&, int&) { return 0; }

void CCustomMenu::Close(bool accepted) {
  // The window goes first, so the owner is told with the palette already off the screen. The owner
  // is told even if the window was not open.
  if (IsOpen()) PopUp(true);
  if (owner_ != nullptr) owner_->OnPopupClosed(accepted, true);
}

void CCustomMenu::Cancel() { Close(false); }
void CCustomMenu::Accept() { Close(true); }

void CCustomMenu::PopUp(bool open) {
  // PopUp(true) is a toggle: on a visible window it hides, which is why callers that mean to close
  // check IsOpen first. PopUp(false) does nothing.
  if (!open || window_ == nullptr) return;
  if (window_->isVisible()) {
    window_->hide();
    return;
  }
  // Asked before showing, as an override may lay out its contents here. Without an owner the
  // window keeps its last position.
  const QSize size = GetPopupSize();
  QRect placed(window_->pos(), size);
  if (owner_ != nullptr) {
    const QRect button = OwnerScreenRect(*owner_);
    const QScreen* screen = owner_->OwnerButton().screen();
    placed = PlacePopup(size, {button, screen->availableGeometry(), screen->geometry().size(),
                               owner_->OwnerBarAlignment()});
  }
  window_->setGeometry(placed);
  window_->ShowWithoutActivating();
  window_->update();
}

void CCustomMenu::InstallHooks() {
  // A palette that closed before its button was released takes nothing:
  // it would swallow every key with nothing on the screen to show why.
  if (hooked_ || !IsOpen()) return;
  hooked_ = true;
  SetInputHook(this);
  InstallPaletteMouseFilter(*window_, MainWindowRect(owner_));
}

void CCustomMenu::RemoveHooks() {
  if (hooked_) {
    hooked_ = false;
    // Another hook may have been set since; that one must stay.
    if (CurrentInputHook() == this) SetInputHook(nullptr);
    RemovePaletteMouseFilter();
  }
  // Reset even if no hooks were in, so the next opening starts with no button held.
  leftDown_ = false;
  rightDown_ = false;
}

void CCustomMenu::OnShowWindow(bool shown) {
  if (shown) {
    g_openPalette = this;
    return;
  }
  // If another palette was shown before this one hid, the pointer is already that one's and is
  // left alone.
  if (g_openPalette == this) g_openPalette = nullptr;
  RemoveHooks();
}

void CCustomMenu::OnEraseBackground(QPainter& painter) { DrawPopupFrame(painter, QGuiApplication::palette(), ClientRect()); }

void CCustomMenu::OnPaintWindow(QPainter& painter) {
  // The frame covers the whole client area, so it has to be drawn before the contents.
  OnEraseBackground(painter);
  OnPaint(painter);
}

QRect CCustomMenu::ClientRect() const { return window_ != nullptr ? window_->rect() : QRect(); }

QPoint CCustomMenu::ScreenToClient(const QPoint& screen) const {
  return window_ != nullptr ? window_->mapFromGlobal(screen) : screen;
}

void CCustomMenu::UpdateWindow() {
  // repaint draws at once, where update would wait for the event loop.
  if (window_ != nullptr) window_->repaint();
}

void CCustomMenu::OnHookKey(int qtKey, bool down) {
  // Esc cancels on either transition; the others count when they go
  // down, auto-repeat included.
  if (!down && qtKey != Qt::Key_Escape) return;
  // As Enter counts on its press, releasing an Enter that was pressed before the hooks went in
  // does not accept.
  switch (qtKey) {
    case Qt::Key_Tab: OnTabKey(); break;
    case Qt::Key_Return:
    case Qt::Key_Enter: Accept(); break;
    case Qt::Key_Escape: Cancel(); break;
    case Qt::Key_Left: OnArrowLeft(); break;
    case Qt::Key_Right: OnArrowRight(); break;
    case Qt::Key_Up: OnArrowUp(); break;
    case Qt::Key_Down: OnArrowDown(); break;
    default: break;
  }
}

bool CCustomMenu::OnHookMouse(HookMouseMessage message, const QPoint& screenPoint) {
  if (window_ == nullptr) return false;
  // Inside by position: a drag that began on the owner button still
  // reports to that button.
  if (!window_->geometry().contains(screenPoint)) return RouteOutside(message, screenPoint);
  RouteInside(message, ScreenToClient(screenPoint));
  return true;
}

bool CCustomMenu::RouteOutside(HookMouseMessage message, const QPoint& screenPoint) {
  switch (message) {
    case HookMouseMessage::kMouseMove:
      // Points out here can be negative or past the window's size, so handlers of moves must cope
      // with them.
      OnHookMouseMove(0, ScreenToClient(screenPoint));
      return true;
    case HookMouseMessage::kLButtonDown: {
      // A press on the owner only closes, or the button would reopen it.
      const bool onOwner = owner_ != nullptr && OwnerScreenRect(*owner_).contains(screenPoint);
      Cancel();
      return onOwner;
    }
    case HookMouseMessage::kLButtonUp:
    case HookMouseMessage::kRButtonUp:
      // Both flags are cleared before Cancel. The release is then passed on, so the button where a
      // drag began still sees it.
      leftDown_ = false;
      rightDown_ = false;
      Cancel();
      return false;
    default:
      // A right press outside is swallowed without closing; its release closes.
      return true;
  }
}

// The button flags change before the handler runs, so it sees the new state, and a handler that
// closes the palette finds no stale flag.
void CCustomMenu::RouteInside(HookMouseMessage message, const QPoint& client) {
  switch (message) {
    case HookMouseMessage::kMouseMove:
      OnHookMouseMove(0, client);
      break;
    case HookMouseMessage::kLButtonDown:
      leftDown_ = true;
      OnHookLButtonDown(client);
      break;
    case HookMouseMessage::kLButtonUp:
      leftDown_ = false;
      OnHookLButtonUp(client);
      break;
    case HookMouseMessage::kRButtonDown:
      rightDown_ = true;
      OnHookRButtonDown(client);
      break;
    case HookMouseMessage::kRButtonUp:
      rightDown_ = false;
      OnHookRButtonUp(client);
      break;
    case HookMouseMessage::kOther:
      break;
  }
}

}  // namespace penmoor
