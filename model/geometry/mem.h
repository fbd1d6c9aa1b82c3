// Heap functions with the kernel's 0 / -1 result convention.
#pragma once

#include <cstddef>

namespace penmoor {

// size 0 gives a null pointer and 0; otherwise a heap block, -1 when none.
int MemAlloc(std::size_t size, void*& ptr);
// size 0 frees the block and nulls the pointer; on failure the old block
// is kept and the result is -1.
int MemResize(std::size_t size, void*& ptr);
// A null pointer is allowed.
void MemFree(void* ptr);

}  // namespace penmoor
