/*
 * Turns a window's drag events into calls on its handler by way of an event filter. Entering
 * fetches the wanted formats once into data_, moves reuse that copy, and leaving or dropping
 * clears it. Enter and move pass the handler's effect through Answer, while a drop reports only
 * whether the data was taken. The handled events stop at the filter and do not reach the window's
 * own handlers.
 */
#include "platform/clipboard/drop_target.h"

#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QEvent>
#include <QObject>
#include <optional>

namespace penmoor {
namespace {

DragKeys KeysOf(const QDropEvent& event) {
  const Qt::KeyboardModifiers held = event.modifiers();
  return {held.testFlag(Qt::ControlModifier), held.testFlag(Qt::ShiftModifier)};
}

// Answers the drag with the handler's effect, or with a copy or a move
// when the source does not allow that one.
void Answer(QDragMoveEvent& event, DropEffect effect) {
  if (effect != kDropNone) {
    // The handler's own effect is tried first: a link answered to a source that allows copy and
    // move becomes a copy.
    for (auto action : {static_cast<Qt::DropAction>(effect), Qt::CopyAction, Qt::MoveAction}) {
      if (!event.possibleActions().testFlag(action)) continue;
      event.setDropAction(action);
      event.accept();
      return;
    }
  }
  event.ignore();
}

class DropFilter : public QObject {
 public:
  DropFilter(QWidget& window, std::unique_ptr<DropHandler> handler)
      : QObject(&window), handler_(std::move(handler)) {}

  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::DragEnter: {
        auto& enter = static_cast<QDragEnterEvent&>(*event);
        data_ = Fetch(enter);
        Answer(enter, handler_->DragEnter(*data_, KeysOf(enter), enter.position().toPoint()));
        return true;
      }
      case QEvent::DragMove: {
        auto& move = static_cast<QDragMoveEvent&>(*event);
        if (!data_) data_ = Fetch(move);
        Answer(move, handler_->DragOver(*data_, KeysOf(move), move.position().toPoint()));
        return true;
      }
      case QEvent::DragLeave:
        data_.reset();
        handler_->DragLeave();
        return true;
      case QEvent::Drop: {
        auto& drop = static_cast<QDropEvent&>(*event);
        // The kept copy is moved out, but the optional still counts as filled afterwards; without
        // the reset a later move event could read the emptied object.
        const DataObject data = data_ ? std::move(*data_) : Fetch(drop);
        data_.reset();
        const auto effect = static_cast<DropEffect>(drop.dropAction());
        if (handler_->Drop(data, effect, drop.position().toPoint())) {
          drop.setDropAction(drop.dropAction());
          drop.accept();
        } else {
          drop.ignore();
        }
        return true;
      }
      default:
        return false;
    }
  }

 private:
  DataObject Fetch(const QDropEvent& event) const {
    // A drag without MIME data gives an empty object, so the handler is still called.
    if (event.mimeData() == nullptr) return {};
    return FromMimeData(*event.mimeData(), [this](std::string_view format) { return handler_->Wants(format); });
  }

  std::unique_ptr<DropHandler> handler_;
  // What the drag over the window carries, fetched once when it enters.
  std::optional<DataObject> data_;
};

}  // namespace

void InstallDropTarget(QWidget& window, std::unique_ptr<DropHandler> handler) {
  window.setAcceptDrops(true);
  // The filter is a child of the window, which deletes it and with it the handler.
  window.installEventFilter(new DropFilter(window, std::move(handler)));
}

}  // namespace penmoor
