// How the objects reach the open undo step. The undo records sit above
// the objects (model/document), so the objects own this small interface
// and the document side installs its implementation beside g_openRecord.
// With none installed no step can be open.
#pragma once

#include <cstdint>

namespace penmoor {

class CPicObj;
class CPicShape;
class CUndoAction;

// What a recorded action saves the object's state for.
enum class UndoMode : uint8_t {
  kBeforeChange = 0,
  kCreated = 1,
  kDeleted = 2,  // the action owns the object
};

class ObjectUndoRecorder {
 public:
  virtual bool StepOpen() const = 0;
  // Adds an action with the object's links and saved flags to the open
  // step; throws MemoryException when it cannot be allocated.
  virtual void Record(CPicObj& object, UndoMode mode) = 0;
  // Adds an action with the shape's matrix that starts its map's change
  // log; throws MemoryException.
  virtual void RecordShape(CPicShape& shape) = 0;
  // Adds an action the object made itself (owned by the step from here).
  virtual void AddAction(CUndoAction* action) = 0;
  // The step created or deleted an object its older steps must not
  // reach: it becomes a barrier for trimming.
  virtual void MakeBarrier() = 0;
  // The open step's serial number, for one action a step.
  virtual int32_t ChangeSerial() const = 0;

 protected:
  ~ObjectUndoRecorder() = default;
};

extern ObjectUndoRecorder* g_objectUndoRecorder;

inline bool UndoStepOpen() {
  return g_objectUndoRecorder != nullptr && g_objectUndoRecorder->StepOpen();
}

}  // namespace penmoor
