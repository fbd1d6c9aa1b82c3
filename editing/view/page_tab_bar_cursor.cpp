#include "editing/view/page_tab_bar_cursor.h"

#include <QBitmap>
#include <QPainter>
#include <QPolygon>

namespace penmoor {

namespace {

constexpr int kCursorSize = 32;

// The arrow's tip is the hot spot, at the top-left; the page hangs below
// and right of it. In the mask (mask) every shape is grown by a pixel so
// that the cursor keeps a white rim on dark ground.
QBitmap DrawPageDrag(bool mask) {
  QBitmap bitmap(kCursorSize, kCursorSize);
  bitmap.fill(Qt::color0);
  QPainter painter(&bitmap);
  const QPolygon arrow({QPoint(0, 0), QPoint(0, 15), QPoint(4, 11), QPoint(7, 17), QPoint(9, 16), QPoint(6, 10),
                        QPoint(11, 10)});
  const QRect page(10, 14, 11, 14);
  if (mask) {
    painter.setPen(QPen(Qt::color1, 3));
    painter.setBrush(Qt::color1);
    painter.drawPolygon(arrow);
    painter.drawRect(page);
  } else {
    painter.setPen(Qt::color1);
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(arrow);
    painter.drawRect(page);
    // The page's folded corner and two lines of writing.
    painter.drawLine(page.right() - 3, page.top(), page.right(), page.top() + 3);
    painter.drawLine(page.left() + 2, page.top() + 5, page.right() - 2, page.top() + 5);
    painter.drawLine(page.left() + 2, page.top() + 8, page.right() - 2, page.top() + 8);
  }
  return bitmap;
}

}  // namespace

QCursor PageDragCursor() { return QCursor(DrawPageDrag(false), DrawPageDrag(true), 0, 0); }

}  // namespace penmoor
