// The delayed preview of the Font and Line Style dialogs: one single-shot
// timer per dialog, restarted by every change, so that typing updates the
// preview once the user pauses and a choice from a list at once.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

namespace penmoor {

inline constexpr int kTypingPreviewDelay = 800;  // ms after a key
inline constexpr int kChoicePreviewDelay = 2;    // ms after a choice

class PreviewTimer {
 public:
  explicit PreviewTimer(std::function<void()> update);

  // A running timer starts again with the new delay.
  void Restart(int milliseconds) { timer_.start(milliseconds); }
  void Stop() { timer_.stop(); }
  bool IsRunning() const { return timer_.isActive(); }
  int Delay() const { return timer_.interval(); }
  // Runs a pending update now, as the timer would.
  void Fire();

 private:
  QTimer timer_;
  std::function<void()> update_;
};

}  // namespace penmoor
