// The packet queue of one context: oldest packet first, bounded.
#pragma once

#include <cstddef>
#include <deque>

#include "platform/input/tablet_records.h"

namespace penmoor::input {

class TabletPacketQueue {
 public:
  // A tablet reports up to about 200 packets a second; the view empties
  // the queue on every mouse event and the tools read it while they track,
  // so five seconds of packets cover any stall. The eraser test peeks at
  // 255 packets at once, well within this.
  static constexpr size_t kCapacity = 1024;

  // A full queue drops its oldest packet: the newest tells where the pen
  // is now, which is what a reader that fell behind needs.
  void Push(const TabletPacket& packet);

  // Removes up to maxPackets of the oldest packets, copying them to out
  // when it is not null; returns their number (0 for maxPackets <= 0).
  int Get(int maxPackets, TabletPacket* out);

  // Copies up to maxPackets of the oldest packets to out when it is not
  // null, removing none; returns their number.
  int Peek(int maxPackets, TabletPacket* out) const;

  size_t size() const { return packets_.size(); }

 private:
  std::deque<TabletPacket> packets_;
};

}  // namespace penmoor::input
