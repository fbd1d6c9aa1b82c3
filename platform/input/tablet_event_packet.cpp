#include "platform/input/tablet_event_packet.h"

#include <QTabletEvent>
#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>
#include <numbers>

namespace penmoor::input {
namespace {

int32_t RoundToInt32(double value) {
  constexpr double kLow = std::numeric_limits<int32_t>::min();
  constexpr double kHigh = std::numeric_limits<int32_t>::max();
  if (!std::isfinite(value)) return 0;
  return static_cast<int32_t>(std::lround(std::clamp(value, kLow, kHigh)));
}

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }
double Degrees(double radians) { return radians * 180.0 / std::numbers::pi; }

// An angle in degrees as tenths in 0 .. kFullTurnTenths - 1.
int32_t TurnTenths(double degrees) {
  const int32_t tenths = RoundToInt32(degrees * kTenthsPerDegree) % kFullTurnTenths;
  return tenths < 0 ? tenths + kFullTurnTenths : tenths;
}

// Output counts of a screen point in the context; the output y grows
// upward from the bottom of the system area.
void SetPosition(TabletPacket& packet, const QPointF& screen, const LOGCONTEXTA& context) {
  assert(context.lcSysExtX != 0 && context.lcSysExtY != 0 &&
         "a context is opened only with a non-empty system area");
  const double fromLeft = screen.x() - context.lcSysOrgX;
  const double fromBottom = static_cast<double>(context.lcSysOrgY) + context.lcSysExtY - screen.y();
  packet.x = RoundToInt32(context.lcOutOrgX + fromLeft * context.lcOutExtX / context.lcSysExtX);
  packet.y = RoundToInt32(context.lcOutOrgY + fromBottom * context.lcOutExtY / context.lcSysExtY);
}

uint32_t NormalPressure(double pressure) {
  if (!(pressure > 0)) return 0;  // also a NaN
  return static_cast<uint32_t>(std::lround(std::min(pressure, 1.0) * kMaxNormalPressure));
}

// Qt gives the lean as two tilts in degrees (x towards the right, y towards
// the user); the packet gives the direction of the lean clockwise from
// screen-up and the pen's angle above the tablet, negative for the eraser.
void SetOrientation(TabletPacket& packet, const QTabletEvent& event) {
  const double tanX = std::tan(Radians(event.xTilt()));
  const double tanY = std::tan(Radians(event.yTilt()));
  const double lean = std::hypot(tanX, tanY);
  packet.azimuth = lean > 0 ? TurnTenths(Degrees(std::atan2(tanX, -tanY))) : 0;
  const int32_t altitude = RoundToInt32(Degrees(std::atan2(1.0, lean)) * kTenthsPerDegree);
  // A flat-lying eraser must still read as turned over, so never 0.
  const bool eraser = event.pointerType() == QPointingDevice::PointerType::Eraser;
  packet.altitude = eraser ? -std::max(altitude, 1) : altitude;
  packet.twist = TurnTenths(event.rotation());
}

// Buttons as a bit per button, as Qt numbers them (bit 0: the tip). A
// press already counts its button and a release no longer does, whatever
// the event's button state says.
uint32_t ButtonBits(const QTabletEvent& event) {
  Qt::MouseButtons buttons = event.buttons();
  if (event.type() == QEvent::TabletPress) buttons |= event.button();
  if (event.type() == QEvent::TabletRelease) buttons &= ~Qt::MouseButtons(event.button());
  return static_cast<uint32_t>(buttons.toInt());
}

}  // namespace

uint32_t CursorOfTabletEvent(const QTabletEvent& event) {
  switch (event.pointerType()) {
    case QPointingDevice::PointerType::Eraser:
      return kEraserCursor;
    case QPointingDevice::PointerType::Cursor:
      return kPuckCursor;
    default:
      return kPenCursor;
  }
}

TabletPacket PacketOfTabletEvent(const QTabletEvent& event, const LOGCONTEXTA& context) {
  TabletPacket packet;
  packet.time = static_cast<uint32_t>(event.timestamp());  // wraps like a tick count
  packet.cursor = CursorOfTabletEvent(event);
  packet.buttons = ButtonBits(event);
  SetPosition(packet, event.globalPosition(), context);
  packet.normalPressure = NormalPressure(event.pressure());
  SetOrientation(packet, event);
  return packet;
}

TabletPacket PacketOfProximityLeave(const QTabletEvent& event, const TabletPacket& last) {
  TabletPacket packet = last;
  packet.status = TPS_PROXIMITY;
  packet.time = static_cast<uint32_t>(event.timestamp());
  packet.cursor = CursorOfTabletEvent(event);
  packet.buttons = 0;
  packet.normalPressure = 0;
  return packet;
}

}  // namespace penmoor::input
