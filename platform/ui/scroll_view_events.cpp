// Qt events of the scroll view turned into its paint, size and input hooks.
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include "platform/gdi/painter_device_context.h"
#include "platform/ui/scroll_view.h"

namespace penmoor {

namespace {

// One wheel notch (120 eighths of a degree) scrolls three lines.
constexpr int kWheelNotch = 120;
constexpr int kLinesPerNotch = 3;

// buttons() holds the buttons still down after the event, so a release reports flags without the
// button that was let go.
uint32_t MouseFlags(const QMouseEvent& event) {
  uint32_t flags = ModifierFlags(event.modifiers());
  if (event.buttons() & Qt::LeftButton) flags |= kMouseLeft;
  if (event.buttons() & Qt::RightButton) flags |= kMouseRight;
  if (event.buttons() & Qt::MiddleButton) flags |= kMouseMiddle;
  return flags;
}

QPoint ClientPoint(const QMouseEvent& event) { return event.position().toPoint(); }

}  // namespace

uint32_t ModifierFlags(Qt::KeyboardModifiers modifiers) {
  uint32_t flags = 0;
  if (modifiers & Qt::ShiftModifier) flags |= kMouseShift;
  if (modifiers & Qt::ControlModifier) flags |= kMouseControl;
  return flags;
}

void ScrollView::paintEvent(QPaintEvent* event) {
  PainterDeviceContext dc(*this);
  // With both bars shown, a corner is left that neither covers. It lies outside the client area,
  // so it is filled before the clip below shuts it out. QRect's bottomRight() is the last pixel
  // inside, hence the step of one: a client area 84 pixels wide ends at 83 and the corner starts
  // at 84.
  if (!horizontalBar_->isHidden() && !verticalBar_->isHidden()) {
    const QRect client = ClientRect();
    dc.Painter().fillRect(QRect(client.bottomRight() + QPoint(1, 1), rect().bottomRight()),
                          palette().window());
  }
  const QRect box = event->rect() & ClientRect();
  if (box.isEmpty()) return;
  dc.IntersectClipRect(ToDeviceRect(box));
  if (!OnEraseBkgnd(dc)) dc.Painter().fillRect(box, palette().base());
  OnPaint(dc);
}

void ScrollView::OnPaint(PainterDeviceContext& dc) {
  // Saving and restoring keeps the shifted origin, and whatever OnDraw changes in the context,
  // from outlasting this call. A view that overrides OnPaint has to call OnPrepareDC itself if it
  // wants scrolled coordinates.
  const int saved = dc.SaveDC();
  OnPrepareDC(dc);
  OnDraw(dc);
  dc.RestoreDC(saved);
}

void ScrollView::resizeEvent(QResizeEvent*) {
  // The bars come first, since the client size depends on which of them are visible.
  UpdateBars();
  ReportClientSize();
}

void ScrollView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) OnLButtonDown(MouseFlags(*event), ClientPoint(*event));
  if (event->button() == Qt::RightButton) OnRButtonDown(MouseFlags(*event), ClientPoint(*event));
}

void ScrollView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) OnLButtonDblClk(MouseFlags(*event), ClientPoint(*event));
  // Qt sends a double-click event in place of the second press. There is no right double-click
  // hook, so it counts as another press and each OnRButtonUp still has its OnRButtonDown.
  if (event->button() == Qt::RightButton) OnRButtonDown(MouseFlags(*event), ClientPoint(*event));
}

void ScrollView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) OnLButtonUp(MouseFlags(*event), ClientPoint(*event));
  if (event->button() == Qt::RightButton) OnRButtonUp(MouseFlags(*event), ClientPoint(*event));
}

void ScrollView::mouseMoveEvent(QMouseEvent* event) {
  if (!OnSetCursor()) unsetCursor();
  OnMouseMove(MouseFlags(*event), ClientPoint(*event));
}

void ScrollView::enterEvent(QEnterEvent*) {
  if (!OnSetCursor()) unsetCursor();
}

void ScrollView::wheelEvent(QWheelEvent* event) {
  QPoint angle = event->angleDelta();
  // Shift turns the wheel sideways.
  if (event->modifiers() & Qt::ShiftModifier) angle = QPoint(angle.y(), angle.x());
  // Turning the wheel away from the user gives a positive angle and must lower the position, hence
  // the minus signs. With a line height of 20, one notch gives -120 * 3 * 20 / 120 = -60 pixels.
  // Multiplying before dividing keeps parts of a notch: an angle of 15 gives -7 instead of 0.
  const QSize delta(-angle.x() * kLinesPerNotch * line_.width() / kWheelNotch,
                    -angle.y() * kLinesPerNotch * line_.height() / kWheelNotch);
  OnScrollBy(delta, true);
}

void ScrollView::keyPressEvent(QKeyEvent* event) {
  const uint32_t flags = ModifierFlags(event->modifiers());
  // Runs for every key that arrives here, including those without text such as the arrows, and
  // before OnChar.
  OnKeyDown(event->key(), event->isAutoRepeat(), flags);
  // Alt and Meta make menu and window keys, never characters.
  const bool typed = (event->modifiers() & (Qt::AltModifier | Qt::MetaModifier)) == 0;
  if (typed && !event->text().isEmpty()) OnChar(event->text(), flags);
}

void ScrollView::keyReleaseEvent(QKeyEvent* event) {
  OnKeyUp(event->key(), event->isAutoRepeat(), ModifierFlags(event->modifiers()));
}

void ScrollView::inputMethodEvent(QInputMethodEvent* event) {
  // Only committed text is passed on; text still being composed is not reported.
  if (!event->commitString().isEmpty()) OnChar(event->commitString(), 0);
  event->accept();
}

void ScrollView::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  OnSetFocus();
}

void ScrollView::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  OnKillFocus();
}

// After false, Qt hands Tab and Backtab to keyPressEvent, so they reach OnKeyDown like other keys.
bool ScrollView::focusNextPrevChild(bool) { return false; }

// The input hooks do nothing by default, so a view overrides just those it needs.
void ScrollView::OnLButtonDown(uint32_t, QPoint) {}
void ScrollView::OnLButtonDblClk(uint32_t, QPoint) {}
void ScrollView::OnLButtonUp(uint32_t, QPoint) {}
void ScrollView::OnRButtonDown(uint32_t, QPoint) {}
void ScrollView::OnRButtonUp(uint32_t, QPoint) {}
void ScrollView::OnMouseMove(uint32_t, QPoint) {}
bool ScrollView::OnSetCursor() { return false; }
void ScrollView::OnKeyDown(int, bool, uint32_t) {}
void ScrollView::OnKeyUp(int, bool, uint32_t) {}
void ScrollView::OnChar(const QString&, uint32_t) {}
void ScrollView::OnSetFocus() {}
void ScrollView::OnKillFocus() {}

}  // namespace penmoor
