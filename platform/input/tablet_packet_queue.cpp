/*
 * Keeps packets in arrival order up to a fixed number; Get is a Peek followed by an erase, so both
 * choose the same packets.
 */
#include "platform/input/tablet_packet_queue.h"

#include <algorithm>

namespace penmoor::input {

void TabletPacketQueue::Push(const TabletPacket& packet) {
  if (packets_.size() == kCapacity) packets_.pop_front();
  packets_.push_back(packet);
}

int TabletPacketQueue::Get(int maxPackets, TabletPacket* out) {
  const int count = Peek(maxPackets, out);
  // Peek's count is between 0 and the queue's size, so this range is valid even for a negative
  // maxPackets.
  packets_.erase(packets_.begin(), packets_.begin() + count);
  return count;
}

int TabletPacketQueue::Peek(int maxPackets, TabletPacket* out) const {
  if (maxPackets <= 0) return 0;
  const int count = static_cast<int>(std::min(packets_.size(), static_cast<size_t>(maxPackets)));
  if (out != nullptr) std::copy_n(packets_.begin(), count, out);
  return count;
}

}  // namespace penmoor::input
