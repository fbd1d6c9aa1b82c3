/*
 * Runs a drag through the replaceable runner when one is set, otherwise through a QDrag that
 * blocks until the drop.
 */
#include "platform/clipboard/drag_runner.h"

#include <QDrag>
#include <utility>

#include "platform/clipboard/mime_bridge.h"

namespace penmoor {
namespace {

DropEffect QtDrag(QWidget& source, const DataObject& data) {
  auto* drag = new QDrag(&source);
  drag->setMimeData(ToMimeData(data).release());
  const Qt::DropAction done = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
  // Bits outside the three effects are dropped: Qt::TargetMoveAction, 0x8002, would become 2,
  // kDropMove.
  return static_cast<DropEffect>(static_cast<uint32_t>(done) & (kDropCopy | kDropMove | kDropLink));
}

DragRunner& Runner() {
  static DragRunner runner;
  return runner;
}

}  // namespace

void SetDragRunner(DragRunner runner) { Runner() = std::move(runner); }

DropEffect RunDrag(QWidget& source, const DataObject& data) {
  return Runner() ? Runner()(source, data) : QtDrag(source, data);
}

}  // namespace penmoor
