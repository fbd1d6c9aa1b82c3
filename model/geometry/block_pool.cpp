// BlockPool: fixed-size records carved from large chunks.
//
// Chunk memory (one heap block):
//
//   +--------+------------------+------------------+-- ... --+
//   | header | slot 0           | slot 1           |         |
//   |        | pad  owner block | pad  owner block |         |
//   +--------+------------------+------------------+-- ... --+
//
// Header, slot header and block sizes are rounded to kBlockAlign so that
// every block is aligned like a malloc block; the owner pointer sits in
// the word just before its block.
#include "model/geometry/block_pool.h"

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>

#include "model/geometry/mem.h"

namespace penmoor {

namespace {

// Blocks hold any record a caller may place there, as malloc's do.
constexpr std::size_t kBlockAlign = alignof(std::max_align_t);

constexpr std::size_t RoundUp(std::size_t n) { return (n + kBlockAlign - 1) & ~(kBlockAlign - 1); }

constexpr std::size_t kChunkHeaderSize = RoundUp(sizeof(BlockPoolChunk));
// The owner word before each block, padded so the block stays aligned.
constexpr std::size_t kSlotHeaderSize = RoundUp(sizeof(BlockPoolChunk*));

// Slots are raw memory: pointers are moved in and out by memcpy.
void* LoadPointer(const void* where) {
  void* p;
  std::memcpy(&p, where, sizeof p);
  return p;
}

void StorePointer(void* where, const void* p) { std::memcpy(where, &p, sizeof p); }

std::byte* BlockOfSlot(void* slot) { return static_cast<std::byte*>(slot) + kSlotHeaderSize; }

void* SlotOfBlock(void* block) { return static_cast<std::byte*>(block) - kSlotHeaderSize; }

std::byte* OwnerWord(void* block) {
  return static_cast<std::byte*>(block) - sizeof(BlockPoolChunk*);
}

BlockPoolChunk* OwnerOf(void* block) {
  return static_cast<BlockPoolChunk*>(LoadPointer(OwnerWord(block)));
}

// Header plus slots, or 0 when the size does not fit size_t.
std::size_t ChunkBytes(const BlockPool& pool) {
  if (pool.slotSize > (SIZE_MAX - kChunkHeaderSize) / pool.blocksPerChunk) return 0;
  return kChunkHeaderSize + pool.slotSize * pool.blocksPerChunk;
}

BlockPoolChunk* OldestChunkWithFreeSlot(const BlockPool& pool) {
  for (BlockPoolChunk* chunk = pool.first; chunk; chunk = chunk->newer) {
    if (chunk->freeList) return chunk;
  }
  return nullptr;
}

// A new chunk linked in as the newest, every slot free in address order;
// null when memory is exhausted.
BlockPoolChunk* NewChunk(BlockPool& pool) {
  std::size_t bytes = ChunkBytes(pool);
  void* memory = nullptr;
  if (bytes == 0 || MemAlloc(bytes, memory) != 0) return nullptr;

  auto* chunk = new (memory) BlockPoolChunk{};
  chunk->tag = pool.tag;
  chunk->pool = &pool;
  chunk->number = pool.nextChunkNumber++;

  std::byte* slots = static_cast<std::byte*>(memory) + kChunkHeaderSize;
  void* next = nullptr;
  for (uint32_t i = pool.blocksPerChunk; i-- > 0;) {
    std::byte* slot = slots + i * pool.slotSize;
    StorePointer(OwnerWord(BlockOfSlot(slot)), chunk);
    StorePointer(BlockOfSlot(slot), next);
    next = slot;
  }
  chunk->freeList = next;

  chunk->older = pool.last;
  if (pool.last) {
    pool.last->newer = chunk;
  } else {
    pool.first = chunk;
  }
  pool.last = chunk;
  return chunk;
}

void ReleaseChunk(BlockPool& pool, BlockPoolChunk* chunk) {
  if (chunk->older) {
    chunk->older->newer = chunk->newer;
  } else {
    pool.first = chunk->newer;
  }
  if (chunk->newer) {
    chunk->newer->older = chunk->older;
  } else {
    pool.last = chunk->older;
  }
  if (pool.current == chunk) pool.current = pool.first;
  MemFree(chunk);
}

}  // namespace

void BlockPool::Init(BlockPool& pool, std::size_t elementSize, uint32_t blocksPerChunk,
                     bool keepEmptyChunks, uint32_t tag) {
  assert(blocksPerChunk > 0 && blocksPerChunk <= INT16_MAX &&
         "A chunk counts its blocks in use in 16 bits, so it holds 1 to 32767 blocks.");
  // A free block holds the free-list link, so it is at least a pointer.
  std::size_t blockSize = elementSize < sizeof(void*) ? sizeof(void*) : elementSize;
  pool.slotSize = kSlotHeaderSize + RoundUp(blockSize);
  pool.blocksPerChunk = blocksPerChunk;
  pool.tag = tag;
  pool.nextChunkNumber = 0;
  pool.keepEmptyChunks = keepEmptyChunks;
  pool.first = nullptr;
  pool.last = nullptr;
  pool.current = nullptr;
}

void* BlockPool::Alloc(BlockPool& pool) {
  if (pool.current && !pool.current->freeList) pool.current = OldestChunkWithFreeSlot(pool);
  if (!pool.current) pool.current = NewChunk(pool);
  BlockPoolChunk* chunk = pool.current;
  if (!chunk) return nullptr;

  void* slot = chunk->freeList;
  std::byte* block = BlockOfSlot(slot);
  chunk->freeList = LoadPointer(block);
  ++chunk->blocksInUse;
  return block;
}

void BlockPool::Free(BlockPool& pool, void* block) {
  assert(block && "BlockPool::Free needs a block from BlockPool::Alloc.");
  BlockPoolChunk* chunk = OwnerOf(block);
  assert(chunk->pool == &pool && chunk->tag == pool.tag &&
         "A block goes back to the pool that allocated it.");
  StorePointer(block, chunk->freeList);
  chunk->freeList = SlotOfBlock(block);
  --chunk->blocksInUse;

  if (chunk->blocksInUse > 0 || pool.keepEmptyChunks) {
    // Older chunks are filled first, so that newer ones can empty out.
    if (!pool.current || chunk->number < pool.current->number) pool.current = chunk;
    return;
  }
  ReleaseChunk(pool, chunk);
}

void BlockPool::FreeAll(BlockPool& pool) {
  for (BlockPoolChunk* chunk = pool.first; chunk;) {
    BlockPoolChunk* newer = chunk->newer;
    MemFree(chunk);
    chunk = newer;
  }
  pool.first = nullptr;
  pool.last = nullptr;
  pool.current = nullptr;
}

}  // namespace penmoor
