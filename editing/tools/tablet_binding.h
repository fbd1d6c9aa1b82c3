// The editor's binding to the tablet layer. The layer is loaded the first
// time one of its calls is needed and each call is looked up once; while
// the layer or a call is missing, the call answers 0, which every caller
// reads as no tablet, no context, no packets or no pressure, so the tools
// track the mouse alone.
#pragma once

#include <cstdint>

#include "platform/input/tablet_library.h"
#include "platform/input/tablet_records.h"

class QObject;

namespace penmoor {

// Where the binding finds its library. Loading may fail and any call may
// be missing; every failure is retried at the next call.
class TabletLibraryLoader {
 public:
  virtual input::TabletLibrary* Load() = 0;
  virtual TabletProc Find(input::TabletLibrary* library, const TabletEntryName& entry) = 0;
  virtual void Free(input::TabletLibrary* library) = 0;

 protected:
  ~TabletLibraryLoader() = default;
};

// The platform's tablet layer, which the binding uses unless told otherwise.
TabletLibraryLoader& PlatformTabletLoader();

// Unloads the current library; later calls load theirs through loader.
// Tests hand in libraries that fail to load or lack calls.
void UseTabletLibraryLoader(TabletLibraryLoader& loader);

// The six calls, with the library's arguments and results (see
// platform/input/tablet_library.h); 0 while the call is not available.
uint32_t WTInfoA(uint32_t category, uint32_t index, void* out);
TabletContext WTOpenA(QObject* window, const LOGCONTEXTA* context, bool enable);
bool WTClose(TabletContext context);
int WTPacketsGet(TabletContext context, int maxPackets, TabletPacket* packets);
bool WTGetA(TabletContext context, LOGCONTEXTA* out);
int WTPacketsPeek(TabletContext context, int maxPackets, TabletPacket* packets);

// The packet fields the device can report: its DVC_PKTDATA bits or'ed
// with its DVC_CSRDATA bits; 0 without a tablet.
uint32_t TabletDeviceCapabilities(uint32_t device);

// A tablet is there and the default context's device reports pressure.
bool TabletHasPressure();

// Frees the library and forgets every bound call (at exit); a later call
// loads the library again.
void UnloadWintab();

}  // namespace penmoor
