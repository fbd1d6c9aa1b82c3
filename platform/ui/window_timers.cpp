// Numbered window timers on QTimer.
#include "platform/ui/window_timers.h"

#include <QTimer>
#include <algorithm>
#include <cstdint>
#include <utility>

namespace penmoor {

WindowTimers::WindowTimers(std::function<void(uint32_t)> onTimer) : onTimer_(std::move(onTimer)) {}

// Defined here, where QTimer is a complete type, as the map's unique_ptrs need to delete it.
WindowTimers::~WindowTimers() = default;

bool WindowTimers::SetTimer(uint32_t id, uint32_t milliseconds) {
  std::unique_ptr<QTimer>& timer = timers_[id];
  if (!timer) {
    timer = std::make_unique<QTimer>();
    // Connected once, when the id is first used; connecting on each restart would call the handler
    // several times per expiry.
    QObject::connect(timer.get(), &QTimer::timeout, [this, id] { onTimer_(id); });
  }
  // QTimer takes an int, so longer intervals are held at INT32_MAX.
  timer->start(static_cast<int>(std::min<uint32_t>(milliseconds, INT32_MAX)));
  return true;
}

// The timer object stays: a handler may kill the timer that called it.
void WindowTimers::KillTimer(uint32_t id) {
  auto it = timers_.find(id);
  if (it != timers_.end()) it->second->stop();
}

bool WindowTimers::IsRunning(uint32_t id) const {
  auto it = timers_.find(id);
  return it != timers_.end() && it->second->isActive();
}

uint32_t WindowTimers::Interval(uint32_t id) const {
  auto it = timers_.find(id);
  // IsRunning is true only for an id in the map, so the iterator is not read at its end.
  return IsRunning(id) ? static_cast<uint32_t>(it->second->interval()) : 0;
}

}  // namespace penmoor
