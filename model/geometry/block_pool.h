// BlockPool: a fixed-size record allocator over large chunks, so that the
// many small records of planar maps, quadtrees and the scan converter do
// not hit the system heap one by one.
//
// Chunks form a doubly linked list from the oldest (first) to the newest
// (last). Allocations are served from the current chunk and keep filling
// the oldest chunks; a chunk that empties out is returned to the system
// unless the pool keeps its empty chunks.
#pragma once

#include <cstddef>
#include <cstdint>

namespace penmoor {

struct BlockPoolChunk;

struct BlockPool {
  std::size_t slotSize;  // owner pointer + element, rounded for alignment
  uint32_t blocksPerChunk;
  uint32_t tag;
  uint16_t nextChunkNumber;
  bool keepEmptyChunks;
  BlockPoolChunk* first;
  BlockPoolChunk* last;
  BlockPoolChunk* current;

  static void Init(BlockPool& pool, std::size_t elementSize, uint32_t blocksPerChunk,
                   bool keepEmptyChunks, uint32_t tag);
  // A block, or null when memory is exhausted.
  static void* Alloc(BlockPool& pool);
  static void Free(BlockPool& pool, void* block);
  // Releases every chunk; the pool is finished afterwards.
  static void FreeAll(BlockPool& pool);
};

// Header of one chunk; its slots follow it in the same allocation. A slot
// is the owning chunk pointer followed by the block; a free block's first
// word links to the next free slot.
struct BlockPoolChunk {
  uint32_t tag;
  BlockPool* pool;
  BlockPoolChunk* newer;
  BlockPoolChunk* older;
  void* freeList;
  int16_t blocksInUse;
  uint16_t number;
};

}  // namespace penmoor
