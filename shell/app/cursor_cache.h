// The application's cursor cache: the cursor resources the tools and
// views show, eight at most, each loaded once and kept until it is the
// least recently shown when a ninth is asked for.
#pragma once

#include <QCursor>
#include <array>
#include <cstdint>
#include <optional>

namespace penmoor {

// The program's cursor resources.
class CursorResources {
 public:
  virtual QCursor Load(uint16_t resourceId) = 0;

 protected:
  ~CursorResources() = default;
};

// Where the cursor is shown.
class CursorDisplay {
 public:
  virtual void Show(const QCursor& cursor) = 0;
  // The cursor shown now; none when the program has shown none.
  virtual std::optional<QCursor> Shown() const = 0;

 protected:
  ~CursorDisplay() = default;
};

class CursorCache {
 public:
  static constexpr int kEntries = 8;

  CursorCache(CursorResources& resources, CursorDisplay& display)
      : resources_(resources), display_(display) {}

  // Shows the cursor resource, loading it into the least recently shown
  // entry when no entry holds it. Id 0 shows nothing.
  void SetToolCursor(int32_t resourceId);

  // The resource id of each entry; 0 = empty.
  std::array<int32_t, kEntries> CachedIds() const;

 private:
  struct Entry {
    int32_t resourceId = 0;
    std::optional<QCursor> cursor;
    uint32_t stamp = 0;
  };

  CursorResources& resources_;
  CursorDisplay& display_;
  std::array<Entry, kEntries> entries_{};
  uint32_t stampCounter_ = 0;
};

}  // namespace penmoor
