// The deferred update of a drawing's embedded copies: a finished change
// only marks its document and restarts one program-wide timer on the main
// window; when it fires, 3 seconds after the last change, every drawing
// with a pending update refreshes its copies at once.
#pragma once

#include <cstdint>

namespace penmoor {

inline constexpr uint32_t kOleUpdateTimerId = 47;
inline constexpr uint32_t kOleUpdateDelayMs = 3000;

// The main window's timers, installed by the shell.
class MainWindowTimer {
 public:
  // False when the timer could not be made.
  virtual bool SetTimer(uint32_t id, uint32_t milliseconds) = 0;
  virtual void KillTimer(uint32_t id) = 0;

 protected:
  ~MainWindowTimer() = default;
};
extern MainWindowTimer* g_mainWindowTimer;

// The running update timer's id; 0 when none runs.
extern uint32_t g_oleUpdateTimer;

// Restarts the timer; without one, updates at once.
void StartOleUpdateTimer();
// Every open drawing with a pending update refreshes its copies; the
// timer stops.
void FlushOleUpdates();
// The main window's handler for the timer: nothing while an undo step is
// open, so the timer fires again later.
void OnOleUpdateTimer();

}  // namespace penmoor
