// Cursor resources that tell which id a shown cursor came from, and a
// display that records what it showed.
#pragma once

#include <QBitmap>
#include <QCursor>
#include <map>
#include <vector>

#include "shell/app/cursor_cache.h"

namespace penmoor::cursortest {

class FakeCursors : public CursorResources {
 public:
  QCursor Load(uint16_t id) override {
    loads.push_back(id);
    QBitmap& bitmap = bitmaps_[id];
    if (bitmap.isNull()) {
      bitmap = QBitmap(16, 16);
      bitmap.fill(Qt::color1);
    }
    return QCursor(bitmap, bitmap);
  }
  // The id a cursor was loaded for; 0 for a cursor not made here.
  int32_t IdOf(const QCursor& cursor) const {
    const QBitmap shown = cursor.bitmap();
    for (const auto& [id, bitmap] : bitmaps_) {
      if (!shown.isNull() && shown.cacheKey() == bitmap.cacheKey()) return id;
    }
    return 0;
  }

  std::vector<uint16_t> loads;

 private:
  std::map<uint16_t, QBitmap> bitmaps_;
};

class FakeDisplay : public CursorDisplay {
 public:
  void Show(const QCursor& cursor) override { shown.push_back(cursor); }
  std::optional<QCursor> Shown() const override {
    if (shown.empty()) return std::nullopt;
    return shown.back();
  }
  Qt::CursorShape LastShape() const { return shown.back().shape(); }

  std::vector<QCursor> shown;
};

}  // namespace penmoor::cursortest
