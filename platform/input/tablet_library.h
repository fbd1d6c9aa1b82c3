// The tablet layer as a library: the editor loads it the first time it
// needs a tablet call and looks each of the six calls up on its own, so a
// machine without a tablet, or a layer without some call, leaves the
// editor working with the mouse.
//
// The layer reads the tablet events of the running application: each
// open context queues a packet for every tablet event delivered to its
// window, and one with TPS_PROXIMITY when the pen leaves the tablet.
#pragma once

#include <cstdint>

#include "platform/input/tablet_records.h"

class QObject;

namespace penmoor {

// The six calls.
//
// WTInfoA: writes the information asked for to out (when out is not null)
// and returns its size in bytes; 0 when there is no such information. The
// probe (kTabletProbe, 0) answers non-zero when a tablet is there.
using WTInfoAProc = uint32_t(uint32_t category, uint32_t index, void* out);
// WTOpenA: a context queueing packets of the tablet events of window
// (queueing at once when enable is set); kNoTabletContext on failure.
using WTOpenAProc = TabletContext(QObject* window, const LOGCONTEXTA* context, bool enable);
using WTCloseProc = bool(TabletContext context);
// WTPacketsGet: removes up to maxPackets of the oldest queued packets,
// copies them to packets when it is not null, and returns their number.
using WTPacketsGetProc = int(TabletContext context, int maxPackets, TabletPacket* packets);
// WTGetA: the context's description as it was opened.
using WTGetAProc = bool(TabletContext context, LOGCONTEXTA* out);
// WTPacketsPeek: copies up to maxPackets of the oldest queued packets to
// packets when it is not null, removing none, and returns their number.
using WTPacketsPeekProc = int(TabletContext context, int maxPackets, TabletPacket* packets);

// How a call is found in the library: by its ordinal, or by its name when
// the ordinal is 0.
struct TabletEntryName {
  const char* name;
  uint16_t ordinal;
};
inline constexpr TabletEntryName kWTInfoAEntry{"WTInfoA", 20};
inline constexpr TabletEntryName kWTOpenAEntry{"WTOpenA", 21};
inline constexpr TabletEntryName kWTCloseEntry{"WTClose", 22};
inline constexpr TabletEntryName kWTPacketsGetEntry{"WTPacketsGet", 23};
inline constexpr TabletEntryName kWTGetAEntry{"WTGetA", 61};
inline constexpr TabletEntryName kWTPacketsPeekEntry{"WTPacketsPeek", 80};

// A call's address as the library hands it out; cast back to its type.
using TabletProc = void (*)();

namespace input {

struct TabletLibrary;

// Starts reading the tablet events of the running application and counts
// one more user; null when no GUI application is running, since only its
// events tell of a tablet.
TabletLibrary* LoadTabletLibrary();

// The call with that ordinal, or with that name when the ordinal is 0;
// null when the library has no such call.
TabletProc GetTabletProcAddress(TabletLibrary* library, const TabletEntryName& entry);

// One user fewer; the last one stops the reading and closes every context.
void FreeTabletLibrary(TabletLibrary* library);

}  // namespace input
}  // namespace penmoor
