// The one tablet device the layer describes: whether there is one, what
// its packets can carry, its default context, its pressure axis and the
// button maps of its cursors. These are the answers of WTInfoA.
#pragma once

#include <cstdint>

#include "platform/input/tablet_records.h"

class QPointingDevice;

namespace penmoor::input {

class TabletDevice {
 public:
  // A tablet event came from this device: the tablet is there even when
  // the windowing system did not list it.
  void Note(const QPointingDevice& device);

  // The windowing system lists a tablet, or one has sent events.
  bool Present() const;

  // WTInfoA over this device; 0 without a tablet or for an unknown
  // category or index.
  uint32_t Info(uint32_t category, uint32_t index, void* out) const;

 private:
  bool HasPressure() const;

  bool seen_ = false;
  bool seenPressure_ = false;
};

// The default system context: the whole virtual desktop of the primary
// screen, kOutputCountsPerPixel output counts to a pixel; false when
// there is no screen.
bool DefaultSystemContext(LOGCONTEXTA& out);

}  // namespace penmoor::input
