// The class id a drawing's compound file carries at its root, and an
// embedded drawing on its storage: what tells a drawing from any other
// program's object, whatever the file's name.
#pragma once

#include "platform/storage/storage.h"

namespace penmoor {

// {00EAFFDD-DE97-4434-AF9A-1217B9EF78A3}, in its stored byte order.
inline constexpr ClassId kDrawingClassId{0xDD, 0xFF, 0xEA, 0x00, 0x97, 0xDE, 0x34, 0x44,
                                         0xAF, 0x9A, 0x12, 0x17, 0xB9, 0xEF, 0x78, 0xA3};

}  // namespace penmoor
