// Heap functions: malloc and friends behind the kernel's 0 / -1 results.
#include "model/geometry/mem.h"

#include <cstdlib>

namespace penmoor {

int MemAlloc(std::size_t size, void*& ptr) {
  if (size == 0) {
    ptr = nullptr;
    return 0;
  }
  ptr = std::malloc(size);
  return ptr ? 0 : -1;
}

int MemResize(std::size_t size, void*& ptr) {
  if (size == 0) {
    std::free(ptr);
    ptr = nullptr;
    return 0;
  }
  void* grown = std::realloc(ptr, size);
  if (!grown) return -1;  // realloc leaves the old block in place
  ptr = grown;
  return 0;
}

void MemFree(void* ptr) { std::free(ptr); }

}  // namespace penmoor
