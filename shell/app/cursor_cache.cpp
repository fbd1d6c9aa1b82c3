/*
 * Looks a cursor up in a small fixed table, loads it over the entry with the lowest stamp when
 * missing, and shows it.
 */
#include "shell/app/cursor_cache.h"

namespace penmoor {

void CursorCache::SetToolCursor(int32_t resourceId) {
  if (resourceId == 0) return;  // 0 marks an empty entry, never a resource
  Entry* found = nullptr;
  Entry* oldest = &entries_[0];
  for (Entry& entry : entries_) {
    if (entry.resourceId == resourceId) {
      found = &entry;
      break;
    }
    // Unused entries keep stamp 0, below the first stamp given, 1, so they fill before a cursor is
    // replaced.
    if (entry.stamp < oldest->stamp) oldest = &entry;
  }
  if (found == nullptr) {
    found = oldest;
    found->cursor = resources_.Load(static_cast<uint16_t>(resourceId));
    found->resourceId = resourceId;
  }
  found->stamp = ++stampCounter_;
  display_.Show(*found->cursor);
}

std::array<int32_t, CursorCache::kEntries> CursorCache::CachedIds() const {
  std::array<int32_t, kEntries> ids{};
  for (int i = 0; i < kEntries; ++i) ids[i] = entries_[i].resourceId;
  return ids;
}

}  // namespace penmoor
