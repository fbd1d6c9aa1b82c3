// What a drop does with the dragged data; the values are Qt's drop
// actions, so they pass between the two unchanged.
#pragma once

#include <cstdint>

namespace penmoor {

enum DropEffect : uint32_t {
  kDropNone = 0,
  kDropCopy = 1,
  kDropMove = 2,
  kDropLink = 4,
};

}  // namespace penmoor
