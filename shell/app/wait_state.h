// The nested wait cursor: the hourglass shows while any wait level is
// open; closing the last level brings back the cursor shown before the
// first. A modal drag suspends all levels and resumes them afterwards.
#pragma once

#include <cstdint>

#include "model/document/page_application.h"
#include "shell/app/cursor_cache.h"

namespace penmoor {

class WaitState : public WaitCursor {
 public:
  explicit WaitState(CursorDisplay& display) : display_(display) {}
  WaitState(const WaitState&) = delete;
  WaitState& operator=(const WaitState&) = delete;
  ~WaitState();

  // Serves the document model's BeginWait and EndWait from now on.
  void Install() { g_waitCursor = this; }

  // One level more or less; nothing while suspended. An EndWait without
  // an open level does nothing.
  void BeginWait() override;
  void EndWait() override;
  // Drops every open level (the normal cursor returns) and brings
  // exactly those levels back; a ResumeWait without a SuspendWait does
  // nothing.
  void SuspendWait();
  void ResumeWait();
  // After an exception escaped a window procedure: no level, no
  // suspension.
  void Reset();

  int32_t Depth() const { return depth_; }
  bool IsSuspended() const { return suspended_ != 0; }

 private:
  void AdjustWait(int32_t delta);

  // Marks a suspension so that a suspended depth of 0 still counts.
  static constexpr int32_t kSuspendedBase = 1000;

  CursorDisplay& display_;
  int32_t depth_ = 0;
  int32_t suspended_ = 0;  // 0, or the suspended depth + kSuspendedBase
  std::optional<QCursor> saved_;
};

}  // namespace penmoor
