// What Copy, Cut and the drags offer, all of it made at once: the
// drawing's own format, the descriptor, the pictures for other programs
// and the embedded object's formats; while a text is edited, its
// selected characters.
#pragma once

#include <optional>

#include "editing/view/drag_selection.h"
#include "model/geometry/point.h"
#include "platform/framework/data_object.h"

namespace penmoor {

class CTabloView;

// The selected drawing parts are floated first (one change, which the
// user can undo), so that the selection is objects only. Nothing when
// the change failed (and was reported) or nothing is selected. grab: the
// point a drag holds (twips), null for the centre.
std::optional<DataObject> CopySelectionData(CTabloView& view, const Point* grab);
// The request's objects alone; the view is not changed.
DataObject ObjectsData(const ObjectDragRequest& request, const Point* grab);

}  // namespace penmoor
