#pragma once

#include <cstdint>

#include "model/document/undo_record.h"

namespace penmoor {

// An "Undo Levels" count above this means unlimited undo: the list is then
// cut only at its first barrier step, as an embedded or bitmap object's
// data cannot be kept alive through every later step.
inline constexpr int32_t kUnlimitedUndoLevels = 16000;

// Keeps the first n records of an undo or redo list and deletes the rest,
// oldest first. Above kUnlimitedUndoLevels the first barrier record and
// everything older go instead.
void TrimUndoList(UndoRecord*& head, int32_t n);

}  // namespace penmoor
