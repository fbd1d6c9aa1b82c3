#include "editing/clipboard/view_drags.h"

#include <QCursor>

#include "editing/clipboard/copy_data.h"
#include "editing/clipboard/view_drop_target.h"
#include "editing/view/drag_selection.h"
#include "editing/view/tablo_view.h"
#include "platform/clipboard/drag_runner.h"

namespace penmoor {
namespace {

// The pointer's place on the view's page, the point the drag holds.
Point PointerOnPage(const CTabloView& view) {
  const QPoint client = view.mapFromGlobal(QCursor::pos());
  Matrix toDoc;
  view.GetClientToDocMatrix(toDoc);
  Point at;
  Matrix::TransformPoint(toDoc, Point{client.x(), client.y()}, at);
  return at;
}

// The drag runs with the view as its source; a drop into the same
// drawing clears that, so only a move elsewhere deletes the selection.
DropEffect DragFrom(CTabloView& view, const DataObject& data) {
  SetDragSourceView(&view);
  const DropEffect done = RunDrag(view, data);
  const bool movedElsewhere = (done & kDropMove) != 0 && DragSourceView() == &view;
  SetDragSourceView(nullptr);
  return movedElsewhere ? kDropMove : kDropNone;
}

void DragSelection(CTabloView& view) {
  const Point grab = PointerOnPage(view);
  const std::optional<DataObject> data = CopySelectionData(view, &grab);
  if (!data) return;
  if (DragFrom(view, *data) == kDropMove) view.DeleteSelection();
}

// A clip-art window's objects stay where they are, whatever the drop did.
void DragObjects(const ObjectDragRequest& request) {
  if (request.view == nullptr) return;
  const Point grab = PointerOnPage(*request.view);
  const DataObject data = ObjectsData(request, &grab);
  if (!data.Empty()) DragFrom(*request.view, data);
}

}  // namespace

void InstallClipboardDrags() {
  SetDoDragSelection(DragSelection);
  SetDoDragObjects(DragObjects);
}

void UninstallClipboardDrags() {
  SetDoDragSelection(nullptr);
  SetDoDragObjects(nullptr);
}

}  // namespace penmoor
