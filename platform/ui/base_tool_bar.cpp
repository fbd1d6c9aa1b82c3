/*
 * Draws a toolbar of QAction buttons and triggers them on clicks. actions_, entries_ and rects_
 * run in parallel, a null action standing for a separator. Changes to entries, sizes or direction
 * go through Relayout, which recomputes rects_ for painting and hit tests alike. A press stores
 * its index in pressed_, and the release triggers the action if it falls on the same button.
 */
#include "platform/ui/base_tool_bar.h"

#include <QMenu>
#include <utility>
#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

#include "platform/ui/menu_builder.h"
#include "platform/ui/system_colors.h"

namespace penmoor {
namespace {

constexpr int kGrooveWidth = 6;
constexpr int kGrooveInset = 2;
// Standing bars keep 2 pixels between their rows of controls.
constexpr int kVerticalGap = 2;
// Buttons taller than this count as large.
constexpr int kLargeButtonHeight = 25;

// Exclusive edges, one past QRect::right() and bottom(): x 2 and width 24 give 26, not 25.
int Right(const QRect& r) { return r.x() + r.width(); }
int Bottom(const QRect& r) { return r.y() + r.height(); }

}  // namespace

CBaseToolBar::CBaseToolBar(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_MouseTracking, false); }

// The change handler looks its rectangle up by index when it fires, so it still fits after a
// relayout; this holds while entries are only appended.
void CBaseToolBar::AddEntry(QAction* action, int separatorWidth) {
  const int index = static_cast<int>(actions_.size());
  actions_.push_back(action);
  entries_.push_back({action == nullptr, separatorWidth});
  // The idle pass checks, enables and disables the buttons.
  if (action != nullptr) connect(action, &QAction::changed, this, [this, index] { update(GetItemRect(index)); });
  Relayout();
}

void CBaseToolBar::SetSeparatorWidth(int index, int width) {
  entries_[static_cast<size_t>(index)].width = width;
  Relayout();
}

void CBaseToolBar::SetSizes(QSize button, QSize image) {
  button_ = button;
  image_ = image;
  Relayout();
}

void CBaseToolBar::SetVertical(bool vertical) {
  if (vertical_ == vertical) return;
  vertical_ = vertical;
  Relayout();
}

void CBaseToolBar::Relayout() {
  rects_ = LayOutBar(entries_, button_, vertical_, QPoint(kBorder, kBorder));
  // The hook finds the new rects_ in place; updateGeometry() then has the parent layout ask for
  // the size again.
  OnLayoutChanged();
  updateGeometry();
  update();
}

int CBaseToolBar::HitTest(QPoint point) const {
  return HitTestBar(entries_, rects_, button_, vertical_, rows_, point);
}

QRect CBaseToolBar::GetItemRect(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= rects_.size()) return {};
  return rects_[static_cast<size_t>(index)];
}

// The entries start at kBorder, so their far edges already include the near margin and one more
// kBorder makes the far one. An empty bar measures kBorder by kBorder.
QSize CBaseToolBar::FixedLayoutSize() const {
  const QRect extent = BarExtent(rects_);
  return {Right(extent) + kBorder, Bottom(extent) + kBorder};
}

QSize CBaseToolBar::sizeHint() const { return FixedLayoutSize(); }

QSize CBaseToolBar::minimumSizeHint() const {
  const QRect extent = BarExtent(rects_);
  return QSize(Right(extent) + kBorder, Bottom(extent) + kBorder).boundedTo(sizeHint());
}

int CBaseToolBar::VerticalDividerTop() const {
  const int extra = button_.height() > kLargeButtonHeight ? 4 : 2;
  // With the anchor's bottom at 80, buttons 25 high put the line at 84, buttons 26 high at 86.
  return Bottom(GetPanelAnchor()) + kVerticalGap + extra;
}

void CBaseToolBar::PaintDivider(QPainter& painter) const {
  const QRect anchor = GetPanelAnchor();
  if (vertical_) {
    painter.fillRect(0, VerticalDividerTop(), width(), 1, GetSysColor(SysColor::kWindowFrame, palette()));
    return;
  }
  const QRect groove(Right(anchor) + ControlSpacing(), kGrooveInset, kGrooveWidth, height() - 2 * kGrooveInset);
  painter.setPen(GetSysColor(SysColor::kWindowFrame, palette()));
  painter.setBrush(Qt::NoBrush);
  // A 1 pixel pen draws one pixel beyond the rectangle's size, so shrinking it keeps the outline
  // within the groove.
  painter.drawRect(groove.adjusted(0, 0, -1, -1));
  const QRect inner = groove.adjusted(1, 1, -1, -1);
  painter.setPen(GetSysColor(SysColor::kBtnHighlight, palette()));
  painter.drawLine(inner.topLeft(), inner.topRight());
  painter.drawLine(inner.topLeft(), inner.bottomLeft());
  // Drawn last, so the shadow takes the two corners it shares with the highlight.
  painter.setPen(GetSysColor(SysColor::kBtnShadow, palette()));
  painter.drawLine(inner.bottomLeft(), inner.bottomRight());
  painter.drawLine(inner.topRight(), inner.bottomRight());
}

// A raised face, sunken while pressed or checked, the image centred and
// pushed one pixel down and right when sunken.
void CBaseToolBar::PaintButton(QPainter& painter, const QRect& rect, const QAction& action, bool pressed) {
  const bool sunken = pressed || action.isChecked();
  qDrawWinButton(&painter, rect, palette(), sunken, &palette().brush(QPalette::Button));
  const QIcon::Mode mode = action.isEnabled() ? QIcon::Normal : QIcon::Disabled;
  const QPixmap image = action.icon().pixmap(image_, devicePixelRatio(), mode, QIcon::Off);
  // center() rounds up and left, which the added pixel makes good: for a 24 pixel button at 0 it
  // gives 11, and 11 - 8 + 1 puts a 16 pixel image at 4, with 4 left on the other side.
  QPoint at = rect.center() - QPoint(image_.width() / 2, image_.height() / 2) + QPoint(1, 1);
  if (sunken) at += QPoint(1, 1);
  painter.drawPixmap(at, image);
}

void CBaseToolBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (HasPanelDivider()) PaintDivider(painter);
  for (size_t i = 0; i < actions_.size(); ++i) {
    if (actions_[i] == nullptr || !rects_[i].intersects(rect())) continue;
    PaintButton(painter, rects_[i], *actions_[i], static_cast<int>(i) == pressed_);
  }
}

bool CBaseToolBar::IsEnabledButton(int index) const {
  return index >= 0 && actions_[static_cast<size_t>(index)] != nullptr &&
         actions_[static_cast<size_t>(index)]->isEnabled();
}

void CBaseToolBar::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  const int index = HitTest(event->position().toPoint());
  // No button: the press moves the bar, which its dock window does.
  if (index < 0) return event->ignore();
  // The press stays accepted, so a disabled button does not start a move of the bar.
  if (!IsEnabledButton(index)) return;
  pressed_ = index;
  update(GetItemRect(index));
}

void CBaseToolBar::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton && route_ != nullptr) {
    QMenu menu(this);
    QAction* toolbars = NewCommandAction(&menu, toolbarsCommand_, *route_);
    toolbars->setText(tr("Toolbars..."));
    menu.addAction(toolbars);
    UpdateMenu(menu, *route_);
    menu.exec(event->globalPosition().toPoint());
    return;
  }
  if (event->button() != Qt::LeftButton || pressed_ < 0) return QWidget::mouseReleaseEvent(event);
  // pressed_ is cleared before trigger(), as the command may open a dialog while the bar repaints
  // with the button released.
  const int index = std::exchange(pressed_, -1);
  update(GetItemRect(index));
  if (HitTest(event->position().toPoint()) == index) actions_[static_cast<size_t>(index)]->trigger();
}

void CBaseToolBar::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mouseDoubleClickEvent(event);
  // Qt sends the second press of a double click here instead of to mousePressEvent. Disabled
  // buttons count too, as HitTest looks only at separators and positions.
  const int index = HitTest(event->position().toPoint());
  if (index >= 0) OnButtonDblClk(index);
}

}  // namespace penmoor
