/*
 * Calls the stored function once per started delay, or earlier through Fire.
 */
#include "shell/dialogs/preview_timer.h"

#include <utility>

namespace penmoor {

PreviewTimer::PreviewTimer(std::function<void()> update) : update_(std::move(update)) {
  timer_.setSingleShot(true);
  QObject::connect(&timer_, &QTimer::timeout, [this] { update_(); });
}

void PreviewTimer::Fire() {
  if (!timer_.isActive()) return;
  // Stopped first, so the timeout cannot repeat this update.
  timer_.stop();
  update_();
}

}  // namespace penmoor
