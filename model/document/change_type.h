// ChangeType: what a page change is, given when the change begins.
#pragma once

#include <cstdint>

namespace penmoor {

enum ChangeType : int32_t {
  kChangeUndoReplay = 1,  // the new step goes to the redo list
  kChangeRedoReplay = 2,  // the new step goes to the undo list
  kChangeUnrecorded = 3,  // no step, no actions: changes that must not be undone
  // Ordinary edits. The kinds in the low byte join the newest undo step
  // when it has the same type and the redo list is empty.
  kChangeEdit = 0x100,
  kChangeTyping = 0x101,
  kChangeTextSelection = 0x102,
  kChangeLetterSpacing = 0x103,
  kChangeNudging = 0x104,
};

}  // namespace penmoor
