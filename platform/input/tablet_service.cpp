#include "platform/input/tablet_service.h"

#include <QCoreApplication>
#include <QTabletEvent>

#include "platform/input/tablet_event_packet.h"

namespace penmoor::input {
namespace {

// The layer produces one packet format, with every field absolute, for
// the one device, and maps onto a non-empty screen area.
bool IsSupported(const LOGCONTEXTA& context) {
  return context.lcDevice == 0 && context.lcPktData == kTabletPacketData &&
         context.lcPktMode == 0 && context.lcSysExtX != 0 && context.lcSysExtY != 0 &&
         context.lcOutExtX != 0 && context.lcOutExtY != 0;
}

}  // namespace

TabletService::~TabletService() { Detach(); }

void TabletService::Attach(QCoreApplication* app) {
  if (app_ == app) return;
  Detach();
  device_ = TabletDevice{};
  contexts_.clear();
  app_ = app;
  app->installEventFilter(this);
}

void TabletService::Detach() {
  if (app_ != nullptr) app_->removeEventFilter(this);
  app_ = nullptr;
}

uint32_t TabletService::Info(uint32_t category, uint32_t index, void* out) const {
  return device_.Info(category, index, out);
}

TabletContext TabletService::Open(QObject* window, const LOGCONTEXTA* context, bool enable) {
  if (window == nullptr || context == nullptr || !device_.Present() || !IsSupported(*context)) {
    return kNoTabletContext;
  }
  const TabletContext handle = nextContext_++;
  OpenContext& open = contexts_[handle];
  open.description = *context;
  open.window = window;
  open.enabled = enable;
  return handle;
}

bool TabletService::Close(TabletContext context) { return contexts_.erase(context) != 0; }

int TabletService::PacketsGet(TabletContext context, int maxPackets, TabletPacket* packets) {
  const auto found = contexts_.find(context);
  return found == contexts_.end() ? 0 : found->second.queue.Get(maxPackets, packets);
}

bool TabletService::Get(TabletContext context, LOGCONTEXTA* out) const {
  const auto found = contexts_.find(context);
  if (found == contexts_.end() || out == nullptr) return false;
  *out = found->second.description;
  return true;
}

int TabletService::PacketsPeek(TabletContext context, int maxPackets,
                               TabletPacket* packets) const {
  const auto found = contexts_.find(context);
  return found == contexts_.end() ? 0 : found->second.queue.Peek(maxPackets, packets);
}

// Qt hands a tablet event to the window under the pen and then, as a new
// event, to the widget in it and on to its parents while they ignore it;
// a context takes the one delivery addressed to its own window, so each
// pen sample is queued once.
bool TabletService::eventFilter(QObject* receiver, QEvent* event) {
  switch (event->type()) {
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
      QueueStroke(receiver, *static_cast<QTabletEvent*>(event));
      break;
    case QEvent::TabletEnterProximity:
      device_.Note(*static_cast<QTabletEvent*>(event)->pointingDevice());
      break;
    case QEvent::TabletLeaveProximity:
      QueueProximityLeave(*static_cast<QTabletEvent*>(event));
      break;
    default:
      break;
  }
  return false;  // observe only: the view and Qt's mouse emulation still get the event
}

void TabletService::QueueStroke(QObject* receiver, const QTabletEvent& event) {
  device_.Note(*event.pointingDevice());
  for (auto& [handle, open] : contexts_) {
    if (!open.enabled || open.window != receiver) continue;
    open.last = PacketOfTabletEvent(event, open.description);
    open.queue.Push(open.last);
  }
}

// The pen has left the tablet, whatever window it was over.
void TabletService::QueueProximityLeave(const QTabletEvent& event) {
  device_.Note(*event.pointingDevice());
  for (auto& [handle, open] : contexts_) {
    if (open.enabled) open.queue.Push(PacketOfProximityLeave(event, open.last));
  }
}

}  // namespace penmoor::input
