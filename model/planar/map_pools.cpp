// The record pools every planar map draws from, shared by all maps of the
// program, and the visit counter of walks. Pools set themselves up on
// first use; chunks that empty out go back to the system.
#include <cstdint>
#include <initializer_list>
#include <new>

#include "model/geometry/block_pool.h"
#include "model/planar/planar_map.h"

namespace penmoor {

int32_t VisitCounter = 0;

namespace {

// Chunk sizes with this layout (slot = 16-byte owner word + record):
// each chunk is 55 to 225 KiB, so a drawing's records take a handful of
// chunks and edits rarely reach the system heap.
constexpr uint32_t kEdgesPerChunk = 1280;     // 192-byte slots, 240 KiB
constexpr uint32_t kVerticesPerChunk = 2666;  // 64-byte slots, 167 KiB
constexpr uint32_t kLoopsPerChunk = 615;      // 144-byte slots, 86 KiB: faces are fewer than edges
constexpr uint32_t kRegionsPerChunk = 1600;   // 48-byte slots, 75 KiB
constexpr uint32_t kChangeBlocksPerChunk = 110;  // 1312-byte slots, 141 KiB: 32 edges a block

// Tags name the record kind of a chunk, so a block handed back to the
// wrong pool is caught.
constexpr uint32_t kEdgeChunkTag = 0x66666666;
constexpr uint32_t kVertexChunkTag = 0x77777777;
constexpr uint32_t kLoopChunkTag = 0x88888888;
constexpr uint32_t kRegionChunkTag = 0x99999999;
constexpr uint32_t kChangeBlockChunkTag = 0xAAAAAAAA;

// Empty chunks are released: a large edit should not pin its peak.
constexpr bool kKeepEmptyChunks = false;

BlockPool g_edgePool;
BlockPool g_vertexPool;
BlockPool g_loopPool;
BlockPool g_regionPool;
BlockPool g_changeBlockPool;
bool g_poolsReady = false;

// A value-initialised record from the pool, or null when memory runs out.
template <class Record>
Record* AllocRecord(BlockPool& pool) {
  if (!g_poolsReady) InitPlanarMapPools();
  void* block = BlockPool::Alloc(pool);
  return block ? new (block) Record{} : nullptr;
}

int32_t BlocksInUse(const BlockPool& pool) {
  if (!g_poolsReady) return 0;
  int32_t inUse = 0;
  for (const BlockPoolChunk* chunk = pool.first; chunk; chunk = chunk->newer) {
    inUse += chunk->blocksInUse;
  }
  return inUse;
}

}  // namespace

void InitPlanarMapPools() {
  if (g_poolsReady) return;
  BlockPool::Init(g_edgePool, sizeof(Edge), kEdgesPerChunk, kKeepEmptyChunks, kEdgeChunkTag);
  BlockPool::Init(g_vertexPool, sizeof(Vertex), kVerticesPerChunk, kKeepEmptyChunks,
                  kVertexChunkTag);
  BlockPool::Init(g_loopPool, sizeof(Loop), kLoopsPerChunk, kKeepEmptyChunks, kLoopChunkTag);
  BlockPool::Init(g_regionPool, sizeof(Region), kRegionsPerChunk, kKeepEmptyChunks,
                  kRegionChunkTag);
  BlockPool::Init(g_changeBlockPool, sizeof(MapChangeBlock), kChangeBlocksPerChunk,
                  kKeepEmptyChunks, kChangeBlockChunkTag);
  g_poolsReady = true;
}

void FreePlanarMapPools() {
  if (!g_poolsReady) return;
  for (BlockPool* pool :
       {&g_edgePool, &g_vertexPool, &g_loopPool, &g_regionPool, &g_changeBlockPool}) {
    BlockPool::FreeAll(*pool);
  }
  g_poolsReady = false;
}

Edge* AllocEdge() { return AllocRecord<Edge>(g_edgePool); }
void FreeEdgeRecord(Edge* edge) {
  LeaveChangedRing(*edge);
  BlockPool::Free(g_edgePool, edge);
}
Vertex* AllocVertex() { return AllocRecord<Vertex>(g_vertexPool); }
void FreeVertexRecord(Vertex* vertex) { BlockPool::Free(g_vertexPool, vertex); }
Loop* AllocLoop() { return AllocRecord<Loop>(g_loopPool); }
void FreeLoopRecord(Loop* loop) { BlockPool::Free(g_loopPool, loop); }
Region* AllocRegion() { return AllocRecord<Region>(g_regionPool); }
void FreeRegionRecord(Region* region) { BlockPool::Free(g_regionPool, region); }
MapChangeBlock* AllocChangeBlock() { return AllocRecord<MapChangeBlock>(g_changeBlockPool); }
void FreeChangeBlock(MapChangeBlock* block) { BlockPool::Free(g_changeBlockPool, block); }

MapPoolUsage GetMapPoolUsage() {
  return {BlocksInUse(g_edgePool), BlocksInUse(g_vertexPool), BlocksInUse(g_loopPool),
          BlocksInUse(g_regionPool), BlocksInUse(g_changeBlockPool)};
}

}  // namespace penmoor
