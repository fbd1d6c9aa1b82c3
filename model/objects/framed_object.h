// What the objects shown in a rectangle under a matrix share (bitmaps,
// embedded objects): their undo record of the matrix, once a step; the
// barrier their creation and deletion make; their lasso test; their
// outline in outline display.
#pragma once

#include <cstdint>
#include <new>

#include "model/geometry/matrix.h"
#include "model/geometry/path.h"
#include "model/geometry/rect.h"
#include "model/objects/object_undo_recorder.h"
#include "platform/framework/exceptions.h"

namespace penmoor {

class CPicObj;
class CRenderer;

// Older steps cannot bring back what came before the open one.
inline void MakeBarrierIfStepOpen() {
  if (UndoStepOpen()) g_objectUndoRecorder->MakeBarrier();
}

// Adds the action make() gives to the open step, unless recordedSerial
// says this step has one already. Throws MemoryException.
template <typename MakeAction>
void RecordOncePerStep(int32_t& recordedSerial, MakeAction make) {
  if (!UndoStepOpen()) return;
  const int32_t serial = g_objectUndoRecorder->ChangeSerial();
  if (recordedSerial == serial) return;
  auto* action = make();
  if (action == nullptr) throw MemoryException();
  g_objectUndoRecorder->AddAction(action);
  recordedSerial = serial;
}

// Outside when the object's bounds miss the region's; else the region
// against the frame under the matrix.
int16_t ClassifyFrame(const CPicObj& object, const Path& region, const Rect& frame, const Matrix& m);

// The frame (in the renderer's current space) stroked one unit wide,
// grey when dimmed.
void DrawFrameOutline(CRenderer& r, const Rect& frame);

}  // namespace penmoor
