// WindowTimers: numbered timers of one window. Setting a running id
// restarts it with the new interval; each expiry calls the window's
// handler with the id until the timer is killed.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

class QTimer;

namespace penmoor {

class WindowTimers {
 public:
  explicit WindowTimers(std::function<void(uint32_t id)> onTimer);
  ~WindowTimers();
  WindowTimers(const WindowTimers&) = delete;
  WindowTimers& operator=(const WindowTimers&) = delete;

  bool SetTimer(uint32_t id, uint32_t milliseconds);
  // Nothing when the id does not run.
  void KillTimer(uint32_t id);
  bool IsRunning(uint32_t id) const;
  // The interval of a running timer; 0 when it does not run.
  uint32_t Interval(uint32_t id) const;

 private:
  std::function<void(uint32_t)> onTimer_;
  std::map<uint32_t, std::unique_ptr<QTimer>> timers_;
};

}  // namespace penmoor
