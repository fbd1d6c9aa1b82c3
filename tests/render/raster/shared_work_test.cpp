// Work handed to the kept helper threads: every chunk runs exactly once
// and has finished when RunShared returns, call after call, when a chunk
// hands out work of its own, and when several threads hand out at once.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "render/raster/shared_work.h"

namespace penmoor {
namespace {

// Runs chunks chunks on helpers helpers and checks each ran once.
void ExpectEachChunkOnce(unsigned chunks, unsigned helpers) {
  std::vector<std::atomic<int>> runs(chunks);
  RunShared(chunks, helpers, [&](unsigned k) { runs[k].fetch_add(1); });
  for (unsigned k = 0; k < chunks; ++k) ASSERT_EQ(runs[k].load(), 1) << "chunk " << k << " of " << chunks;
}

TEST(SharedWorkTest, EveryChunkRunsOnceBeforeTheCallReturns) {
  const struct {
    unsigned chunks, helpers;
  } cases[] = {{0, 3}, {1, 0}, {1, 5}, {2, 1}, {7, 3}, {16, 15}, {64, 15}, {5, 40}};
  for (int round = 0; round < 50; ++round) {
    for (const auto& c : cases) ExpectEachChunkOnce(c.chunks, c.helpers);
  }
}

TEST(SharedWorkTest, ChunksMayHandOutWorkOfTheirOwn) {
  constexpr unsigned kOuter = 8, kInner = 12;
  std::vector<std::atomic<int>> runs(kOuter * kInner);
  for (int round = 0; round < 20; ++round) {
    for (auto& r : runs) r.store(0);
    RunShared(kOuter, kOuter - 1, [&](unsigned outer) {
      RunShared(kInner, 4, [&](unsigned inner) { runs[outer * kInner + inner].fetch_add(1); });
    });
    for (unsigned k = 0; k < runs.size(); ++k) ASSERT_EQ(runs[k].load(), 1) << "round " << round << ", chunk " << k;
  }
}

TEST(SharedWorkTest, SeveralCallersAtOnceEachGetTheirOwnChunks) {
  constexpr int kCallers = 6, kCalls = 40;
  std::atomic<int> failures{0};
  std::vector<std::thread> callers;
  for (int c = 0; c < kCallers; ++c) {
    callers.emplace_back([&, c] {
      for (int i = 0; i < kCalls; ++i) {
        const unsigned chunks = 1 + static_cast<unsigned>((c * 7 + i) % 20);
        std::vector<std::atomic<int>> runs(chunks);
        RunShared(chunks, chunks, [&](unsigned k) { runs[k].fetch_add(1); });
        for (auto& r : runs) failures += r.load() != 1;
      }
    });
  }
  for (std::thread& t : callers) t.join();
  EXPECT_EQ(failures.load(), 0);
}

}  // namespace
}  // namespace penmoor
