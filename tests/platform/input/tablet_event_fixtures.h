// Fixtures for tablet tests without a tablet: an offscreen application,
// fake pointing devices (a pen, its eraser end, a pen without pressure)
// and synthetic tablet events from them.
#pragma once

#include <QCoreApplication>
#include <QPointingDevice>
#include <QTabletEvent>
#include <memory>

namespace penmoor::tablettest {

// An application on the offscreen platform (one 800 x 600 screen), made
// afresh for each test.
template <typename Application>
std::unique_ptr<Application> MakeOffscreenApplication() {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "tablet_test";
  static char* argv[] = {name, nullptr};
  return std::make_unique<Application>(argc, argv);
}

using Capability = QInputDevice::Capability;
inline constexpr QInputDevice::Capabilities kPenCapabilities =
    Capability::Position | Capability::Pressure | Capability::XTilt | Capability::YTilt;

struct FakeStylus {
  QPointingDevice pen{"fake pen", 1, QInputDevice::DeviceType::Stylus,
                      QPointingDevice::PointerType::Pen, kPenCapabilities, 1, 3};
  QPointingDevice eraser{"fake eraser", 2, QInputDevice::DeviceType::Stylus,
                         QPointingDevice::PointerType::Eraser, kPenCapabilities, 1, 3};
  QPointingDevice pressureless{"fake pen without pressure", 3, QInputDevice::DeviceType::Stylus,
                               QPointingDevice::PointerType::Pen, Capability::Position, 1, 1};
};

// One pen sample: where (in the receiver and on the screen), how hard,
// leaning how, with which buttons, and when.
struct PenSample {
  QPointF local;
  QPointF global;
  qreal pressure = 0;
  Qt::MouseButtons buttons = Qt::NoButton;
  ulong time = 0;
  float xTilt = 0;
  float yTilt = 0;
  qreal rotation = 0;
};

// A press, move or release: a press or release is of the tip (the left
// button).
inline std::unique_ptr<QTabletEvent> MakeTabletEvent(QEvent::Type type,
                                                     const QPointingDevice& device,
                                                     const PenSample& sample) {
  const Qt::MouseButton button = type == QEvent::TabletMove ? Qt::NoButton : Qt::LeftButton;
  auto event = std::make_unique<QTabletEvent>(
      type, &device, sample.local, sample.global, sample.pressure, sample.xTilt, sample.yTilt,
      0.0f, sample.rotation, 0.0f, Qt::NoModifier, button, sample.buttons);
  event->setTimestamp(sample.time);
  return event;
}

// The pen coming near or leaving the tablet; Qt addresses these to the
// application.
inline void SendProximity(QEvent::Type type, const QPointingDevice& device, ulong time) {
  QTabletEvent event(type, &device, QPointF(), QPointF(), 0, 0, 0, 0, 0, 0, Qt::NoModifier,
                     Qt::NoButton, Qt::NoButton);
  event.setTimestamp(time);
  QCoreApplication::sendEvent(QCoreApplication::instance(), &event);
}

inline void SendTabletEvent(QObject* receiver, QEvent::Type type, const QPointingDevice& device,
                            const PenSample& sample) {
  QCoreApplication::sendEvent(receiver, MakeTabletEvent(type, device, sample).get());
}

}  // namespace penmoor::tablettest
