// A drag delivered as Qt's events to a window of the test's choice: enter,
// move and drop at one point with the keys held, as a user's drag ends.
#pragma once

#include <QApplication>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>

#include "platform/clipboard/drag_runner.h"
#include "platform/clipboard/mime_bridge.h"

namespace penmoor {

inline constexpr Qt::DropActions kCopyOrMove = Qt::CopyAction | Qt::MoveAction;

// What the window answered: the effect of the drop, none when it refused.
inline DropEffect DeliverDrag(QWidget& target, const QMimeData& mime, QPoint at, Qt::KeyboardModifiers keys) {
  QDragEnterEvent enter(at, kCopyOrMove, &mime, Qt::LeftButton, keys);
  QApplication::sendEvent(&target, &enter);
  if (!enter.isAccepted()) return kDropNone;
  QDragMoveEvent move(at, kCopyOrMove, &mime, Qt::LeftButton, keys);
  QApplication::sendEvent(&target, &move);
  if (!move.isAccepted()) {
    QDragLeaveEvent leave;
    QApplication::sendEvent(&target, &leave);
    return kDropNone;
  }
  QDropEvent drop(QPointF(at), kCopyOrMove, &mime, Qt::LeftButton, keys);
  drop.setDropAction(move.dropAction());
  QApplication::sendEvent(&target, &drop);
  return drop.isAccepted() ? static_cast<DropEffect>(static_cast<uint32_t>(drop.dropAction())) : kDropNone;
}

// Drags of this program go to the target for the scope's life.
class DragDelivery {
 public:
  DragDelivery(QWidget& target, QPoint at, Qt::KeyboardModifiers keys = Qt::NoModifier) {
    SetDragRunner([&target, at, keys, this](QWidget&, const DataObject& data) {
      ++drags;
      return DeliverDrag(target, *ToMimeData(data), at, keys);
    });
  }
  DragDelivery(const DragDelivery&) = delete;
  DragDelivery& operator=(const DragDelivery&) = delete;
  ~DragDelivery() { SetDragRunner(nullptr); }

  int drags = 0;
};

}  // namespace penmoor
