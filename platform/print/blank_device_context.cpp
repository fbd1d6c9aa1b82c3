/*
 * Keeps the clip rectangle and the stack of saved states for a device context that has no surface.
 */
#include "platform/print/blank_device_context.h"

#include <algorithm>

namespace penmoor {

BlankDeviceContext::BlankDeviceContext(int32_t width, int32_t height, int32_t pixelsPerInch)
    : pixelsPerInch_(pixelsPerInch) {
  state_.clip = {0, 0, width, height};
}

void BlankDeviceContext::IntersectClipRect(const RECT& r) {
  RECT& c = state_.clip;
  c = {std::max(c.left, r.left), std::max(c.top, r.top), std::min(c.right, r.right), std::min(c.bottom, r.bottom)};
  // Rectangles that do not meet leave an empty clip, not a negative one: 0..100 cut with 150..200
  // becomes 150..150.
  if (c.right < c.left) c.right = c.left;
  if (c.bottom < c.top) c.bottom = c.top;
}

int BlankDeviceContext::SaveDC() {
  saved_.push_back(state_);
  return static_cast<int>(saved_.size());
}

void BlankDeviceContext::RestoreDC(int saved) {
  const int count = static_cast<int>(saved_.size());
  // Negative values count back from the newest level: with three saved, -1 gives 3 + 1 - 1 = 3.
  const int level = saved < 0 ? count + 1 + saved : saved;
  if (level < 1 || level > count) return;
  state_ = saved_[static_cast<size_t>(level - 1)];
  // Drops the restored level and those above it.
  saved_.resize(static_cast<size_t>(level - 1));
}

}  // namespace penmoor
