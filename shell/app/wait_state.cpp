/*
 * Keeps a nesting depth, changed through AdjustWait, which saves the cursor on leaving depth 0 and
 * shows it again on return. During a suspension the depth is 0 and suspended_ remembers the
 * levels.
 */
#include "shell/app/wait_state.h"

namespace penmoor {

WaitState::~WaitState() {
  if (g_waitCursor == this) g_waitCursor = nullptr;
}

void WaitState::AdjustWait(int32_t delta) {
  if (depth_ == 0) {
    saved_ = display_.Shown();
    if (delta >= 0) display_.Show(QCursor(Qt::WaitCursor));
  }
  depth_ += delta;
  if (depth_ == 0) display_.Show(saved_.value_or(QCursor(Qt::ArrowCursor)));
}

void WaitState::BeginWait() {
  if (!IsSuspended()) AdjustWait(+1);
}

void WaitState::EndWait() {
  if (!IsSuspended() && depth_ > 0) AdjustWait(-1);
}

void WaitState::SuspendWait() {
  if (IsSuspended()) return;
  // Taken before AdjustWait clears depth_: 2 levels give 1002, and ResumeWait adds 1002 - 1000 = 2
  // back.
  suspended_ = depth_ + kSuspendedBase;
  AdjustWait(-depth_);
}

void WaitState::ResumeWait() {
  if (!IsSuspended()) return;
  AdjustWait(suspended_ - kSuspendedBase);
  suspended_ = 0;
}

void WaitState::Reset() {
  // The hourglass must not outlive the operation that was dropped.
  if (depth_ > 0) AdjustWait(-depth_);
  suspended_ = 0;
}

}  // namespace penmoor
