#include "model/geometry/block_pool.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace penmoor {
namespace {

constexpr uint32_t kTag = 0x5A5A5A5A;

// Blocks of a small pool, so a few allocations span several chunks.
class BlockPoolTest : public testing::Test {
 protected:
  static constexpr uint32_t kPerChunk = 4;

  void SetUp() override { BlockPool::Init(pool, 24, kPerChunk, false, kTag); }
  void TearDown() override { BlockPool::FreeAll(pool); }

  std::vector<void*> AllocN(int n) {
    std::vector<void*> blocks;
    for (int i = 0; i < n; ++i) blocks.push_back(BlockPool::Alloc(pool));
    return blocks;
  }

  int ChunkCount() const {
    int n = 0;
    for (BlockPoolChunk* c = pool.first; c; c = c->newer) ++n;
    return n;
  }

  BlockPool pool;
};

TEST_F(BlockPoolTest, BlocksAreDistinctAlignedAndHoldTheirWholeElement) {
  std::vector<void*> blocks = AllocN(10);
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    ASSERT_NE(blocks[i], nullptr);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(blocks[i]) % alignof(std::max_align_t), 0u);
    std::memset(blocks[i], static_cast<int>(i + 1), 24);
  }
  // A slot too small for its element would let a neighbour overwrite it.
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    const auto* bytes = static_cast<const unsigned char*>(blocks[i]);
    for (int b = 0; b < 24; ++b) ASSERT_EQ(bytes[b], i + 1) << "block " << i << " byte " << b;
  }
  EXPECT_EQ(ChunkCount(), 3);
}

TEST_F(BlockPoolTest, ChunksAreLinkedNumberedAndTaggedOldestFirst) {
  AllocN(9);
  ASSERT_EQ(ChunkCount(), 3);
  BlockPoolChunk* older = nullptr;
  uint16_t number = 0;
  for (BlockPoolChunk* c = pool.first; c; older = c, c = c->newer, ++number) {
    EXPECT_EQ(c->tag, kTag);
    EXPECT_EQ(c->pool, &pool);
    EXPECT_EQ(c->number, number);
    EXPECT_EQ(c->older, older);
  }
  EXPECT_EQ(pool.last, older);
  EXPECT_EQ(pool.last->blocksInUse, 1);
  EXPECT_EQ(pool.current, pool.last);
}

TEST_F(BlockPoolTest, FreeingTheLastBlockOfAChunkReleasesIt) {
  std::vector<void*> blocks = AllocN(5);
  ASSERT_EQ(ChunkCount(), 2);
  BlockPool::Free(pool, blocks[4]);
  EXPECT_EQ(ChunkCount(), 1);
  EXPECT_EQ(pool.first, pool.last);
  EXPECT_EQ(pool.current, pool.first);  // the released chunk was current

  for (int i = 0; i < 4; ++i) BlockPool::Free(pool, blocks[i]);
  EXPECT_EQ(ChunkCount(), 0);
  EXPECT_EQ(pool.current, nullptr);
  EXPECT_NE(BlockPool::Alloc(pool), nullptr);  // a pool emptied out still serves
}

TEST_F(BlockPoolTest, APoolThatKeepsEmptyChunksKeepsThem) {
  BlockPool::FreeAll(pool);
  BlockPool::Init(pool, 24, kPerChunk, true, kTag);
  std::vector<void*> blocks = AllocN(5);
  BlockPool::Free(pool, blocks[4]);
  EXPECT_EQ(ChunkCount(), 2);
  EXPECT_EQ(pool.last->blocksInUse, 0);
  // The older chunk has no free slot, so the emptied one stays current.
  EXPECT_EQ(BlockPool::Alloc(pool), blocks[4]);
}

TEST_F(BlockPoolTest, AllocationsRefillTheOldestChunksFirst) {
  std::vector<void*> blocks = AllocN(8);  // two full chunks, the newer current
  BlockPool::Free(pool, blocks[6]);
  EXPECT_EQ(pool.current, pool.last);
  BlockPool::Free(pool, blocks[2]);
  EXPECT_EQ(pool.current, pool.first);  // the older chunk takes over

  EXPECT_EQ(BlockPool::Alloc(pool), blocks[2]);
  // The older chunk is full again: the oldest chunk with room comes next.
  EXPECT_EQ(BlockPool::Alloc(pool), blocks[6]);
  EXPECT_EQ(ChunkCount(), 2);
  BlockPool::Alloc(pool);
  EXPECT_EQ(ChunkCount(), 3);
}

}  // namespace
}  // namespace penmoor
