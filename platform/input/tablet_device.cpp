#include "platform/input/tablet_device.h"

#include <QGuiApplication>
#include <QPointingDevice>
#include <QScreen>
#include <algorithm>
#include <cstring>

#include "platform/input/tablet_event_packet.h"

namespace penmoor::input {
namespace {

bool IsTablet(const QInputDevice& device) {
  using Type = QInputDevice::DeviceType;
  const Type type = device.type();
  return type == Type::Stylus || type == Type::Airbrush || type == Type::Puck;
}

bool HasPressureCapability(const QInputDevice& device) {
  return device.hasCapability(QInputDevice::Capability::Pressure);
}

// Fields every packet carries. The altitude's sign comes from Qt's
// pointer type, which every tablet event gives, so orientation is always
// there, even for a pen that reports no tilt.
constexpr uint32_t kAlwaysReported =
    PK_STATUS | PK_TIME | PK_CURSOR | PK_BUTTONS | PK_X | PK_Y | PK_ORIENTATION;

template <typename T>
uint32_t Answer(const T& value, void* out) {
  if (out != nullptr) std::memcpy(out, &value, sizeof value);
  return sizeof value;
}

// Every cursor has the same buttons: the tip (or the eraser) is the left
// button, the barrel's buttons the right and the middle one.
uint32_t ButtonMap(void* out) {
  uint8_t map[kTabletButtonCount] = {kSystemButtonLeft, kSystemButtonRight, kSystemButtonMiddle};
  return Answer(map, out);
}

}  // namespace

void TabletDevice::Note(const QPointingDevice& device) {
  seen_ = true;
  seenPressure_ = seenPressure_ || HasPressureCapability(device);
}

bool TabletDevice::Present() const {
  const auto devices = QInputDevice::devices();
  return seen_ || std::any_of(devices.begin(), devices.end(),
                              [](const QInputDevice* device) { return IsTablet(*device); });
}

bool TabletDevice::HasPressure() const {
  const auto devices = QInputDevice::devices();
  return seenPressure_ ||
         std::any_of(devices.begin(), devices.end(), [](const QInputDevice* device) {
           return IsTablet(*device) && HasPressureCapability(*device);
         });
}

uint32_t TabletDevice::Info(uint32_t category, uint32_t index, void* out) const {
  if (!Present()) return 0;
  // The probe answers with the size of the largest answer, as any non-zero will do.
  if (category == kTabletProbe) return index == 0 ? sizeof(LOGCONTEXTA) : 0;
  if (category == WTI_DEFSYSCTX) {
    LOGCONTEXTA context;
    return index == 0 && DefaultSystemContext(context) ? Answer(context, out) : 0;
  }
  // The one device is device 0.
  if (category == WTI_DEVICES) {
    switch (index) {
      case DVC_PKTDATA:
        return Answer(kAlwaysReported, out);
      case DVC_CSRDATA:  // the pressure comes with the pen, not the puck
        return Answer(HasPressure() ? PK_NORMAL_PRESSURE : 0u, out);
      case DVC_NPRESSURE:
        return Answer(AXIS{0, kMaxNormalPressure}, out);
      default:
        return 0;
    }
  }
  const bool isCursor = category >= WTI_CURSORS && category < WTI_CURSORS + kTabletCursorCount;
  return isCursor && index == CSR_SYSBTNMAP ? ButtonMap(out) : 0;
}

bool DefaultSystemContext(LOGCONTEXTA& out) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return false;
  const QRect desktop = screen->virtualGeometry();
  if (desktop.isEmpty()) return false;
  out = LOGCONTEXTA{};
  std::strncpy(out.lcName, "System", sizeof out.lcName - 1);
  out.lcDevice = 0;
  out.lcPktData = kTabletPacketData;
  out.lcPktMode = 0;
  out.lcBtnDnMask = ~0u;
  out.lcBtnUpMask = ~0u;
  out.lcSysOrgX = desktop.x();
  out.lcSysOrgY = desktop.y();
  out.lcSysExtX = desktop.width();
  out.lcSysExtY = desktop.height();
  out.lcOutOrgX = 0;
  out.lcOutOrgY = 0;
  out.lcOutExtX = desktop.width() * kOutputCountsPerPixel;
  out.lcOutExtY = desktop.height() * kOutputCountsPerPixel;
  return true;
}

}  // namespace penmoor::input
