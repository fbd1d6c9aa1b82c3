/*
 * Supplies the cache with cursors and shows them across the application. Load tries the page-drag
 * cursor, then the table of standard shapes, and otherwise draws a cross-hair from the id. The
 * display pushes a single Qt override cursor and afterwards only changes it, so its destructor has
 * one level to pop.
 */
#include "shell/app/cursor_cache_qt.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QPainter>

#include "editing/tools/tool_ids.h"
#include "editing/view/page_tab_bar_cursor.h"

namespace penmoor {

namespace {

constexpr int kCursorSize = 32;
constexpr int kHotSpot = kCursorSize / 2;
constexpr int kArm = 7;  // pixels of each arm of the cross-hair

struct StandardCursor {
  int32_t resourceId;
  Qt::CursorShape shape;
};

constexpr StandardCursor kStandardCursors[] = {
    {kCursorArrowNothing, Qt::ArrowCursor},
    {kCursorShapes, Qt::CrossCursor},
    {kCursorIBeam, Qt::IBeamCursor},
};

// A cross-hair with a small mark whose bits spell the resource id, so
// that each tool's cursor is told apart from the others.
QBitmap DrawCrossHair(uint16_t resourceId, bool mask) {
  QBitmap bitmap(kCursorSize, kCursorSize);
  bitmap.fill(Qt::color0);
  QPainter painter(&bitmap);
  // The mask is drawn wider than the bitmap; where only the mask is set Qt paints white, which
  // outlines the black lines on dark backgrounds.
  painter.setPen(QPen(Qt::color1, mask ? 3 : 1));
  painter.drawLine(kHotSpot - kArm, kHotSpot, kHotSpot + kArm, kHotSpot);
  painter.drawLine(kHotSpot, kHotSpot - kArm, kHotSpot, kHotSpot + kArm);
  for (int bit = 0; bit < 16; ++bit) {
    if ((resourceId >> bit & 1) == 0) continue;
    // Bits fill rows of four, two pixels apart: bit 6 has column 2 and row 1, so it lands at x =
    // 16 + 3 + 4 = 23 and y = 16 + 3 + 2 = 21.
    const int x = kHotSpot + 3 + (bit % 4) * 2;
    const int y = kHotSpot + 3 + (bit / 4) * 2;
    painter.fillRect(x, y, mask ? 2 : 1, mask ? 2 : 1, Qt::color1);
  }
  return bitmap;
}

}  // namespace

QCursor ProgramCursors::Load(uint16_t resourceId) {
  if (resourceId == kCursorPageDrag) return PageDragCursor();
  for (const StandardCursor& standard : kStandardCursors) {
    if (standard.resourceId == resourceId) return QCursor(standard.shape);
  }
  return QCursor(DrawCrossHair(resourceId, false), DrawCrossHair(resourceId, true), kHotSpot,
                 kHotSpot);
}

ApplicationCursorDisplay::~ApplicationCursorDisplay() {
  if (overriding_) QGuiApplication::restoreOverrideCursor();
}

void ApplicationCursorDisplay::Show(const QCursor& cursor) {
  if (overriding_) {
    QGuiApplication::changeOverrideCursor(cursor);
  } else {
    QGuiApplication::setOverrideCursor(cursor);
    overriding_ = true;
  }
}

std::optional<QCursor> ApplicationCursorDisplay::Shown() const {
  if (!overriding_) return std::nullopt;
  // Qt returns null when no override cursor is set, hence the test above.
  return *QGuiApplication::overrideCursor();
}

}  // namespace penmoor
