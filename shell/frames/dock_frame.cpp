/*
 * Draws and lays out a toolbar's title, which changes with the dock window's floating state.
 * FollowFloating runs once at construction and again at each topLevelChanged signal; it shows or
 * hides the buttons and asks for a new layout and repaint. The size hint and the painting read the
 * floating state afresh, so no copy of it can go stale.
 */
#include "shell/frames/dock_frame.h"

#include <QDockWidget>
#include <QPainter>
#include <QStyle>
#include <QToolButton>
#include <qdrawutil.h>

namespace penmoor {
namespace {

constexpr int kGripperBreadth = 8;
constexpr int kCaptionHeight = 16;
constexpr int kButtonSize = 14;

QToolButton* TitleButton(QWidget* parent, QStyle::StandardPixmap picture) {
  auto* button = new QToolButton(parent);
  button->setIcon(parent->style()->standardIcon(picture));
  button->setAutoRaise(true);
  button->setFixedSize(kButtonSize, kButtonSize);
  // A click must not take the keyboard focus away from where the user is working.
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

}  // namespace

CMyDockFrameWnd::CMyDockFrameWnd(QDockWidget& dock, std::function<void()> turn)
    : QWidget(&dock),
      dock_(dock),
      turn_(TitleButton(this, QStyle::SP_TitleBarMaxButton)),
      close_(TitleButton(this, QStyle::SP_TitleBarCloseButton)) {
  // The callback is moved into the connection and called unchecked, so the caller must pass a
  // function that is not empty.
  connect(turn_, &QToolButton::clicked, this, [turn = std::move(turn)] { turn(); });
  // Hidden, not destroyed: the Toolbars command shows it again.
  connect(close_, &QToolButton::clicked, &dock_, &QDockWidget::hide);
  connect(&dock_, &QDockWidget::topLevelChanged, this, [this] { FollowFloating(); });
  FollowFloating();
}

void CMyDockFrameWnd::FollowFloating() {
  turn_->setVisible(dock_.isFloating());
  close_->setVisible(dock_.isFloating());
  // The wanted height differs between the two states, 8 docked and 16 floating, so the layout has
  // to ask for the size hint again.
  updateGeometry();
  update();
}

QSize CMyDockFrameWnd::sizeHint() const {
  return {kGripperBreadth, dock_.isFloating() ? kCaptionHeight : kGripperBreadth};
}

void CMyDockFrameWnd::resizeEvent(QResizeEvent*) {
  const int top = (height() - kButtonSize) / 2;
  // At a width of 100 the close button starts at 85 and the turn button at 70, with one pixel
  // between them and one at the right end.
  close_->move(width() - kButtonSize - 1, top);
  turn_->move(width() - 2 * kButtonSize - 2, top);
}

void CMyDockFrameWnd::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (dock_.isFloating()) {
    painter.fillRect(rect(), palette().color(QPalette::Highlight));
    painter.setPen(palette().color(QPalette::HighlightedText));
    // Keeps the title clear of both buttons: at a width of 100 the text ends at 67, before the
    // turn button at 70.
    painter.drawText(rect().adjusted(3, 0, -2 * kButtonSize - 4, 0), Qt::AlignVCenter | Qt::AlignLeft,
                     dock_.windowTitle());
    return;
  }
  // Two raised lines along the bar.
  for (int y : {2, 5}) qDrawShadeLine(&painter, 2, y, width() - 3, y, palette(), false, 1, 0);
}

}  // namespace penmoor
