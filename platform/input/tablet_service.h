// The running tablet layer: an event filter on the application that turns
// tablet events into packets of the open contexts, and the six calls over
// those contexts.
#pragma once

#include <QObject>
#include <QPointer>
#include <map>

#include "platform/input/tablet_device.h"
#include "platform/input/tablet_packet_queue.h"
#include "platform/input/tablet_records.h"

class QCoreApplication;
class QTabletEvent;

namespace penmoor::input {

class TabletService : public QObject {
 public:
  TabletService() = default;
  ~TabletService() override;

  // Reads the events of app from now on. A different application than
  // before (the old one has gone) starts afresh: no contexts, no device
  // seen.
  void Attach(QCoreApplication* app);

  uint32_t Info(uint32_t category, uint32_t index, void* out) const;
  TabletContext Open(QObject* window, const LOGCONTEXTA* context, bool enable);
  bool Close(TabletContext context);
  int PacketsGet(TabletContext context, int maxPackets, TabletPacket* packets);
  bool Get(TabletContext context, LOGCONTEXTA* out) const;
  int PacketsPeek(TabletContext context, int maxPackets, TabletPacket* packets) const;

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override;

 private:
  struct OpenContext {
    LOGCONTEXTA description;
    QPointer<QObject> window;
    bool enabled = false;
    TabletPacketQueue queue;
    TabletPacket last;  // where a proximity packet places the pen
  };

  void Detach();
  void QueueStroke(QObject* receiver, const QTabletEvent& event);
  void QueueProximityLeave(const QTabletEvent& event);

  QPointer<QCoreApplication> app_;
  TabletDevice device_;
  std::map<TabletContext, OpenContext> contexts_;
  // Handles are never reused, so a closed handle stays invalid.
  TabletContext nextContext_ = 1;
};

}  // namespace penmoor::input
