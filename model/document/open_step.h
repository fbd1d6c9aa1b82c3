// The program-wide state of the open step (single-threaded).
#pragma once

#include <cstdint>

namespace penmoor {

class CDocumentPage;
struct UndoRecord;

// The open step's record; null when none is open or the change is
// unrecorded. Actions are recorded only while it is set.
extern UndoRecord* g_openRecord;
// The page whose change is open.
extern CDocumentPage* g_openPage;
// The open step's serial number, for objects that record at most one
// action a step.
extern int32_t g_changeSerial;

}  // namespace penmoor
