/*
 * Forwards each tablet call to a library that is loaded on first use. A public wrapper passes its
 * entry to Call, which gets the address from Bind and either runs it or returns a zero value. The
 * wrappers share one Binding, which holds the loader, the library handle and the list of resolved
 * entries; unloading walks that list to reset it.
 */
#include "editing/tools/tablet_binding.h"

namespace penmoor {
namespace {

class PlatformLoader final : public TabletLibraryLoader {
 public:
  input::TabletLibrary* Load() override { return input::LoadTabletLibrary(); }
  TabletProc Find(input::TabletLibrary* library, const TabletEntryName& entry) override {
    return input::GetTabletProcAddress(library, entry);
  }
  void Free(input::TabletLibrary* library) override { input::FreeTabletLibrary(library); }
};

// One call of the library: its name, and its address once bound. The
// bound entries are linked so that unloading forgets them all.
struct BoundEntry {
  TabletEntryName name;
  // Non-null exactly while the entry is in the bound list, which keeps it from being linked twice.
  TabletProc address = nullptr;
  BoundEntry* next = nullptr;
};

struct Binding {
  TabletLibraryLoader* loader = &PlatformTabletLoader();
  input::TabletLibrary* library = nullptr;
  BoundEntry* bound = nullptr;  // the most recently bound entry first
  BoundEntry info{kWTInfoAEntry};
  BoundEntry open{kWTOpenAEntry};
  BoundEntry close{kWTCloseEntry};
  BoundEntry packetsGet{kWTPacketsGetEntry};
  BoundEntry get{kWTGetAEntry};
  BoundEntry packetsPeek{kWTPacketsPeekEntry};
};

Binding& TheBinding() {
  static Binding binding;
  return binding;
}

// The entry's address, loading the library and looking the entry up when
// it is not bound yet; null when either fails.
TabletProc Bind(BoundEntry& entry) {
  Binding& binding = TheBinding();
  if (entry.address != nullptr) return entry.address;
  if (binding.library == nullptr) binding.library = binding.loader->Load();
  if (binding.library == nullptr) return nullptr;
  entry.address = binding.loader->Find(binding.library, entry.name);
  if (entry.address != nullptr) {
    entry.next = binding.bound;
    binding.bound = &entry;
  }
  return entry.address;
}

// Calls the entry as a Proc, or answers 0 when it is not available.
template <typename Proc, typename... Args>
auto Call(BoundEntry& entry, Args... args) {
  using Result = decltype(static_cast<Proc*>(nullptr)(args...));
  const TabletProc address = Bind(entry);
  return address != nullptr ? reinterpret_cast<Proc*>(address)(args...) : Result{};
}

}  // namespace

TabletLibraryLoader& PlatformTabletLoader() {
  static PlatformLoader loader;
  return loader;
}

void UseTabletLibraryLoader(TabletLibraryLoader& loader) {
  // Must come before the switch, so that the library is freed by the loader that loaded it.
  UnloadWintab();
  TheBinding().loader = &loader;
}

uint32_t WTInfoA(uint32_t category, uint32_t index, void* out) {
  return Call<WTInfoAProc>(TheBinding().info, category, index, out);
}

TabletContext WTOpenA(QObject* window, const LOGCONTEXTA* context, bool enable) {
  return Call<WTOpenAProc>(TheBinding().open, window, context, enable);
}

bool WTClose(TabletContext context) { return Call<WTCloseProc>(TheBinding().close, context); }

int WTPacketsGet(TabletContext context, int maxPackets, TabletPacket* packets) {
  return Call<WTPacketsGetProc>(TheBinding().packetsGet, context, maxPackets, packets);
}

bool WTGetA(TabletContext context, LOGCONTEXTA* out) {
  return Call<WTGetAProc>(TheBinding().get, context, out);
}

int WTPacketsPeek(TabletContext context, int maxPackets, TabletPacket* packets) {
  return Call<WTPacketsPeekProc>(TheBinding().packetsPeek, context, maxPackets, packets);
}

uint32_t TabletDeviceCapabilities(uint32_t device) {
  // Checked before the sum, as a larger number would run past the device categories.
  if (device >= kTabletCategoryRange) return 0;
  // Both start at zero because an unavailable call leaves them untouched, and they are or'ed
  // without a look at its result.
  uint32_t always = 0;
  uint32_t someCursors = 0;
  WTInfoA(WTI_DEVICES + device, DVC_PKTDATA, &always);
  WTInfoA(WTI_DEVICES + device, DVC_CSRDATA, &someCursors);
  return always | someCursors;
}

bool TabletHasPressure() {
  LOGCONTEXTA context;
  // The context is read only after the second call has answered nonzero; a zero from either ends
  // the test before the uninitialised record is used.
  if (WTInfoA(kTabletProbe, 0, nullptr) == 0 || WTInfoA(WTI_DEFSYSCTX, 0, &context) == 0) {
    return false;
  }
  return (TabletDeviceCapabilities(context.lcDevice) & PK_NORMAL_PRESSURE) != 0;
}

void UnloadWintab() {
  Binding& binding = TheBinding();
  if (binding.library != nullptr) binding.loader->Free(binding.library);
  binding.library = nullptr;
  // Bind returns a stored address without looking at the library, so an address left here would
  // point into the library just freed. The next link is read before it is cleared, or the walk
  // would end after one entry.
  while (binding.bound != nullptr) {
    BoundEntry* entry = binding.bound;
    binding.bound = entry->next;
    entry->address = nullptr;
    entry->next = nullptr;
  }
}

}  // namespace penmoor
