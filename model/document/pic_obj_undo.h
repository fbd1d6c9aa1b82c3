// CPicObjUndo: an object's tree links and saved flags before a step
// changed, created or deleted it.
#pragma once

#include <cstdint>

#include "model/document/undo_action.h"
#include "model/objects/pic_obj.h"

namespace penmoor {

class CPicObjUndo final : public CUndoAction {
 public:
  CPicObjUndo(CPicObj& target, UndoMode recordedAs);
  // A deletion's action owns the object and frees it.
  ~CPicObjUndo() override;

  void Undo() override;

  CPicObj* object;
  CPicObj* parent;
  CPicObj* front;
  CPicObj* back;
  CPicObj* frontmost;
  CPicObj* backmost;
  uint8_t flags;  // the kObjSavedFlags bits
  UndoMode mode;
};

}  // namespace penmoor
