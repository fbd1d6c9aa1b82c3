// Heap functions with the kernel's 0 / -1 result convention.
#pragma once

#include <cstddef>
#include <cstdint>

namespace penmoor {

// size 0 gives a null pointer and 0; otherwise a heap block, -1 when none.
int MemAlloc(std::size_t size, void*& ptr);
// size 0 frees the block and nulls the pointer; on failure the old block
// is kept and the result is -1.
int MemResize(std::size_t size, void*& ptr);
// A null pointer is allowed.
void MemFree(void* ptr);

// Growable arrays add 32 slots while small and a quarter of their size
// from 128 slots on, so large arrays do not copy for every few appends.
inline constexpr int kSmallArrayGrowth = 32;
inline constexpr int kQuarterGrowthFrom = 128;

// Capacity of a growable array that has filled n slots, at most limit.
inline constexpr uint16_t GrownCapacity(uint16_t n, uint16_t limit) {
  int grown = n >= kQuarterGrowthFrom ? n + n / 4 : n + kSmallArrayGrowth;
  return static_cast<uint16_t>(grown < limit ? grown : limit);
}

}  // namespace penmoor
