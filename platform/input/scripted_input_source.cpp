/*
 * Replays a list of timed pointer steps on a virtual clock that moves only when a caller polls the
 * button or waits. Both go through AdvanceTo, which takes in each step whose time has come and
 * sends pen steps to the tablet target as events. The position, modifiers and buttons are then
 * read from the last step reached, so reading the position or the time alone never moves the
 * script on.
 */
#include "platform/input/scripted_input_source.h"

#include <QCoreApplication>
#include <QPointingDevice>
#include <QTabletEvent>
#include <algorithm>
#include <cassert>

namespace penmoor {
namespace {

// Time t has come at now, on a clock that wraps.
bool Reached(uint32_t t, uint32_t now) { return static_cast<int32_t>(now - t) >= 0; }

using Capability = QInputDevice::Capability;
constexpr QInputDevice::Capabilities kPenCapabilities =
    Capability::Position | Capability::Pressure | Capability::XTilt | Capability::YTilt;

}  // namespace

// The two ends of a scripted pen, made when the first pen step is
// delivered (they need the application).
struct ScriptedInputSource::Devices {
  QPointingDevice pen{"scripted pen", 1, QInputDevice::DeviceType::Stylus,
                      QPointingDevice::PointerType::Pen, kPenCapabilities, 1, 3};
  QPointingDevice eraser{"scripted eraser", 2, QInputDevice::DeviceType::Stylus,
                         QPointingDevice::PointerType::Eraser, kPenCapabilities, 1, 3};
};

ScriptedInputSource::ScriptedInputSource(std::vector<InputStep> steps, uint32_t startTime)
    : steps_(std::move(steps)), now_(startTime) {
  // Comparing by signed difference keeps the order valid across the wrap of the 32-bit clock;
  // steps with equal times are allowed.
  assert(std::is_sorted(steps_.begin(), steps_.end(),
                        [](const InputStep& a, const InputStep& b) {
                          return static_cast<int32_t>(a.at - b.at) < 0;
                        }) &&
         "script steps come in time order");
  if (!steps_.empty()) rest_.global = steps_.front().global;
  // Steps due at the start time are taken in at once. No tablet target can be set yet, so pen
  // steps among them send no event.
  AdvanceTo(now_);
}

ScriptedInputSource::~ScriptedInputSource() = default;

void ScriptedInputSource::SetTabletTarget(QObject* window) { tabletTarget_ = window; }

// The clock moves before the button is read, so a release due at the new time is seen by this very
// poll.
bool ScriptedInputSource::PrimaryButtonDown() {
  ++polls_;
  AdvanceTo(now_ + kPollMilliseconds);
  return Current().buttons.testFlag(Qt::LeftButton);
}

QPoint ScriptedInputSource::CursorPos() { return Current().global; }

uint32_t ScriptedInputSource::TickCount() { return now_; }

Qt::KeyboardModifiers ScriptedInputSource::Modifiers() { return Current().modifiers; }

void ScriptedInputSource::DiscardViewInput(QWidget&) {}

void ScriptedInputSource::WaitForInput() {
  ++polls_;
  const uint32_t wakeUp = now_ + kWakeUpMilliseconds;
  // The wait ends at whichever comes first: from time 100, a next step at 104 ends it at 104, and
  // one at 130 ends it at 110.
  if (next_ == steps_.size() || Reached(wakeUp, steps_[next_].at)) {
    AdvanceTo(wakeUp);
  } else {
    AdvanceTo(steps_[next_].at);
  }
}

// Before any step is reached there is no previous one to index, so the resting state stands in.
const InputStep& ScriptedInputSource::Current() const {
  return next_ == 0 ? rest_ : steps_[next_ - 1];
}

void ScriptedInputSource::AdvanceTo(uint32_t time) {
  now_ = time;
  while (next_ < steps_.size() && Reached(steps_[next_].at, now_)) {
    // The index moves on before delivery, so an event handler that reads this source sees the step
    // being delivered. A jump over several steps delivers each pen step in turn.
    const InputStep& step = steps_[next_++];
    if (step.kind != PointerKind::Mouse) DeliverTabletStep(step);
  }
}

// A pen step becomes a tablet event for the target, a press or a release
// when the tip's state changes, as a tablet driver would send it.
void ScriptedInputSource::DeliverTabletStep(const InputStep& step) {
  if (tabletTarget_ == nullptr) return;
  if (devices_ == nullptr) devices_ = std::make_unique<Devices>();
  const QPointingDevice& device =
      step.kind == PointerKind::Eraser ? devices_->eraser : devices_->pen;
  const bool down = step.buttons.testFlag(Qt::LeftButton);
  const bool wasDown = tabletButtons_.testFlag(Qt::LeftButton);
  // Only a change of the tip matters: up, down, down, up gives a move, a press, a move and a
  // release, if the tip was up before.
  const QEvent::Type type = down == wasDown ? QEvent::TabletMove
                            : down          ? QEvent::TabletPress
                                            : QEvent::TabletRelease;
  const Qt::MouseButton button = type == QEvent::TabletMove ? Qt::NoButton : Qt::LeftButton;
  // The tablet layer reads the global position only.
  const QPointF global(step.global);
  // The zeros are the tilts, tangential pressure, rotation and height, so the scripted pen always
  // stands upright.
  QTabletEvent event(type, &device, global, global, step.pressure, 0, 0, 0, 0, 0,
                     step.modifiers, button, step.buttons);
  // The event carries the step's own time, not the clock's, so steps passed in one jump keep their
  // distances in time.
  event.setTimestamp(step.at);
  QCoreApplication::sendEvent(tabletTarget_, &event);
  tabletButtons_ = step.buttons;
}

}  // namespace penmoor
