// The open-step state, and the recorder through which the objects add
// their actions to it. It is installed here, beside g_openRecord, so that
// every program able to open a step has it.
#include "model/document/open_step.h"

#include <new>

#include "model/document/pic_obj_undo.h"
#include "model/document/pic_shape_undo.h"
#include "model/document/undo_record.h"
#include "platform/framework/exceptions.h"

namespace penmoor {

UndoRecord* g_openRecord = nullptr;
CDocumentPage* g_openPage = nullptr;
int32_t g_changeSerial = 0;

namespace {

class OpenStepRecorder final : public ObjectUndoRecorder {
 public:
  OpenStepRecorder() { g_objectUndoRecorder = this; }

  bool StepOpen() const override { return g_openRecord != nullptr; }
  void Record(CPicObj& object, UndoMode mode) override {
    auto* action = new (std::nothrow) CPicObjUndo(object, mode);
    if (action == nullptr) throw MemoryException();
    g_openRecord->AddAction(action);
  }
  void RecordShape(CPicShape& shape) override {
    auto* action = new (std::nothrow) CPicShapeUndo(shape);
    if (action == nullptr) throw MemoryException();
    g_openRecord->AddAction(action);
  }
  void AddAction(CUndoAction* action) override { g_openRecord->AddAction(action); }
  void MakeBarrier() override { g_openRecord->barrier = 1; }
  int32_t ChangeSerial() const override { return g_changeSerial; }
};

OpenStepRecorder g_recorder;

}  // namespace
}  // namespace penmoor
