/*
 * Shares one tablet service among all its loaders and hands out its six calls as untyped
 * addresses. A caller loads the library, finds each call in kExports and casts the address back to
 * its own type. The calls take no library pointer but reach the service through LiveService, so an
 * address kept after the last free can still be called and gives 0, false or no context.
 */
#include "platform/input/tablet_library.h"

#include <QGuiApplication>
#include <cstring>
#include <memory>

#include "platform/input/tablet_service.h"

namespace penmoor::input {

struct TabletLibrary {
  TabletService service;
  int users = 0;
};

namespace {

// Null before the first load and again after the last free, which is how LiveService tells whether
// the library is loaded.
std::unique_ptr<TabletLibrary> g_library;

QGuiApplication* RunningApplication() {
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance());
}

// The service reading the running application's events; null when the
// library is not loaded or no application runs.
TabletService* LiveService() {
  QGuiApplication* app = RunningApplication();
  if (g_library == nullptr || app == nullptr) return nullptr;
  // Returns at once for the application already attached. After a new application has replaced it,
  // this drops the old contexts, so their handles fail instead of giving stale packets.
  g_library->service.Attach(app);
  return &g_library->service;
}

uint32_t InfoCall(uint32_t category, uint32_t index, void* out) {
  TabletService* service = LiveService();
  return service != nullptr ? service->Info(category, index, out) : 0;
}

TabletContext OpenCall(QObject* window, const LOGCONTEXTA* context, bool enable) {
  TabletService* service = LiveService();
  return service != nullptr ? service->Open(window, context, enable) : kNoTabletContext;
}

bool CloseCall(TabletContext context) {
  TabletService* service = LiveService();
  return service != nullptr && service->Close(context);
}

int PacketsGetCall(TabletContext context, int maxPackets, TabletPacket* packets) {
  TabletService* service = LiveService();
  return service != nullptr ? service->PacketsGet(context, maxPackets, packets) : 0;
}

bool GetCall(TabletContext context, LOGCONTEXTA* out) {
  TabletService* service = LiveService();
  return service != nullptr && service->Get(context, out);
}

int PacketsPeekCall(TabletContext context, int maxPackets, TabletPacket* packets) {
  TabletService* service = LiveService();
  return service != nullptr ? service->PacketsPeek(context, maxPackets, packets) : 0;
}

// The library's export table.
struct Export {
  TabletEntryName name;
  TabletProc address;
};

// Proc is named at each use, so a call whose signature has drifted from its declared type fails to
// compile; the cast alone would accept it.
template <typename Proc>
TabletProc ExportOf(Proc* call) {
  return reinterpret_cast<TabletProc>(call);
}

const Export kExports[] = {
    {kWTInfoAEntry, ExportOf<WTInfoAProc>(InfoCall)},
    {kWTOpenAEntry, ExportOf<WTOpenAProc>(OpenCall)},
    {kWTCloseEntry, ExportOf<WTCloseProc>(CloseCall)},
    {kWTPacketsGetEntry, ExportOf<WTPacketsGetProc>(PacketsGetCall)},
    {kWTGetAEntry, ExportOf<WTGetAProc>(GetCall)},
    {kWTPacketsPeekEntry, ExportOf<WTPacketsPeekProc>(PacketsPeekCall)},
};

// A non-zero ordinal decides alone and the name is not looked at: {"WTClose", 21} finds WTOpenA.
bool Matches(const TabletEntryName& exported, const TabletEntryName& wanted) {
  if (wanted.ordinal != 0) return exported.ordinal == wanted.ordinal;
  return wanted.name != nullptr && std::strcmp(exported.name, wanted.name) == 0;
}

}  // namespace

TabletLibrary* LoadTabletLibrary() {
  QGuiApplication* app = RunningApplication();
  if (app == nullptr) return nullptr;
  if (g_library == nullptr) g_library = std::make_unique<TabletLibrary>();
  g_library->service.Attach(app);
  ++g_library->users;
  return g_library.get();
}

TabletProc GetTabletProcAddress(TabletLibrary* library, const TabletEntryName& entry) {
  if (library == nullptr || library != g_library.get()) return nullptr;
  for (const Export& exported : kExports) {
    if (Matches(exported.name, entry)) return exported.address;
  }
  return nullptr;
}

void FreeTabletLibrary(TabletLibrary* library) {
  // After the last free g_library is null, so a surplus free returns here without touching the
  // destroyed count.
  if (library == nullptr || library != g_library.get()) return;
  // Two loads need two frees: users goes from 2 to 1 to 0, and only then does the service go.
  if (--library->users == 0) g_library.reset();
}

}  // namespace penmoor::input
