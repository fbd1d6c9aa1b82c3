/*
 * Pins down the packet queue's order, its batch limits and what it does when full. Packets are
 * stamped with their place in the pushing order, so the stamps that come out show which packets
 * were taken, kept or dropped. Taking removes packets, peeking leaves them.
 */
#include "platform/input/tablet_packet_queue.h"

#include <gtest/gtest.h>

#include <vector>

namespace penmoor::input {
namespace {

// A queue holding packets stamped 1 .. count, so each packet names its place.
TabletPacketQueue QueueOf(uint32_t count) {
  TabletPacketQueue queue;
  for (uint32_t time = 1; time <= count; ++time) queue.Push(TabletPacket{.time = time});
  return queue;
}

std::vector<uint32_t> Times(const TabletPacket* packets, int count) {
  std::vector<uint32_t> times;
  for (int i = 0; i < count; ++i) times.push_back(packets[i].time);
  return times;
}

TEST(TabletPacketQueue, GetHandsOutTheOldestPacketsInBatches) {
  TabletPacketQueue queue = QueueOf(5);
  TabletPacket batch[3];
  ASSERT_EQ(queue.Get(3, batch), 3);
  EXPECT_EQ(Times(batch, 3), (std::vector<uint32_t>{1, 2, 3}));
  // Asking for 3 with 2 left returns the smaller count, and the next call returns 0.
  ASSERT_EQ(queue.Get(3, batch), 2);
  EXPECT_EQ(Times(batch, 2), (std::vector<uint32_t>{4, 5}));
  EXPECT_EQ(queue.Get(3, batch), 0);
}

TEST(TabletPacketQueue, PeekCopiesWithoutRemovingAndCountsWithoutABuffer) {
  TabletPacketQueue queue = QueueOf(4);
  TabletPacket run[8];
  ASSERT_EQ(queue.Peek(8, run), 4);
  EXPECT_EQ(Times(run, 4), (std::vector<uint32_t>{1, 2, 3, 4}));
  // With no buffer the count is still capped by what is queued: 4, not 32000.
  EXPECT_EQ(queue.Peek(32000, nullptr), 4);
  EXPECT_EQ(queue.Peek(2, run), 2);
  EXPECT_EQ(queue.size(), 4u);
}

// The eraser test discards the packets before the one it wants, then
// takes that one.
TEST(TabletPacketQueue, DiscardingWithoutABufferThenTakingOne) {
  TabletPacketQueue queue = QueueOf(6);
  // A null buffer still removes: 1 to 4 go, 5 is taken next and 6 is left for the last call.
  EXPECT_EQ(queue.Get(4, nullptr), 4);
  TabletPacket next;
  ASSERT_EQ(queue.Get(1, &next), 1);
  EXPECT_EQ(next.time, 5u);
  EXPECT_EQ(queue.Get(32000, nullptr), 1);
  EXPECT_EQ(queue.size(), 0u);
}

TEST(TabletPacketQueue, NonPositiveCountsTakeNothing) {
  TabletPacketQueue queue = QueueOf(2);
  TabletPacket packet;
  for (int count : {0, -1}) {
    EXPECT_EQ(queue.Get(count, &packet), 0) << count;
    EXPECT_EQ(queue.Peek(count, &packet), 0) << count;
  }
  EXPECT_EQ(queue.size(), 2u);
}

TEST(TabletPacketQueue, AFullQueueDropsItsOldestPackets) {
  constexpr uint32_t kOver = 5;
  // Stamps run from 1 to kCapacity + 5, so 1 to 5 are pushed out and 6 becomes the oldest.
  TabletPacketQueue queue = QueueOf(TabletPacketQueue::kCapacity + kOver);
  EXPECT_EQ(queue.size(), TabletPacketQueue::kCapacity);
  TabletPacket oldest;
  ASSERT_EQ(queue.Peek(1, &oldest), 1);
  EXPECT_EQ(oldest.time, kOver + 1);
}

}  // namespace
}  // namespace penmoor::input
