// The packet a tablet event gives in a context: where the pen is in the
// context's output counts, how hard it presses, which buttons are down,
// which end points at the tablet and how the pen leans.
#pragma once

#include <cstdint>

#include "platform/input/tablet_records.h"

class QTabletEvent;

namespace penmoor::input {

// The top of the normal-pressure axis. Qt reports pressure from 0 to 1;
// 1024 levels are what common pens resolve, and a brush sized in quarter
// pixels shows no finer step.
inline constexpr int32_t kMaxNormalPressure = 1023;

// Output counts per screen pixel of the default context: a sixteenth of a
// pixel keeps the pen's sub-pixel position, and the tablet-to-screen
// ratio 1/16 is exact in 16.16.
inline constexpr int32_t kOutputCountsPerPixel = 16;

// Orientation angles in tenths of a degree.
inline constexpr int32_t kTenthsPerDegree = 10;
inline constexpr int32_t kFullTurnTenths = 360 * kTenthsPerDegree;

// The cursor number of the end or tool the event came from.
uint32_t CursorOfTabletEvent(const QTabletEvent& event);

// The packet of a press, move or release; context has non-zero extents.
TabletPacket PacketOfTabletEvent(const QTabletEvent& event, const LOGCONTEXTA& context);

// The packet of the pen leaving the tablet's proximity: where the pen was
// last seen (proximity events carry no position), nothing pressed.
TabletPacket PacketOfProximityLeave(const QTabletEvent& event, const TabletPacket& last);

}  // namespace penmoor::input
