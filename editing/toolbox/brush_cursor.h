// The brush-shaped cursor: the footprint at screen size in a 32 x 32
// cursor, hot spot in the middle, so the user sees what the brush will
// cover. While a pen stroke runs it follows the pressure.
#pragma once

#include <QCursor>
#include <cstdint>
#include <optional>

#include "editing/tools/brush_shape.h"

namespace penmoor {

inline constexpr int32_t kBrushCursorSize = 32;
inline constexpr int32_t kBrushCursorHotSpot = kBrushCursorSize / 2;

// The shape at size factor (16.16) x its scale, as a checkerboard of
// black and white pixels (a black-only or white-only cursor would vanish
// on paint of its colour); transparent around it.
QCursor MakeBrushCursor(const BrushShape& shape, int32_t factor);

// The application shows every cursor as its one override cursor; a cursor
// a tool made itself takes the place of the one shown. Nothing happens
// while the application shows none.
void ShowMadeCursor(const QCursor& cursor);

// The cursor during one stroke: the brush-shaped cursor, rebuilt as the
// pen pressure changes its size; the cursor shown before comes back when
// the stroke ends.
class StrokeCursor {
 public:
  StrokeCursor();
  ~StrokeCursor();
  StrokeCursor(const StrokeCursor&) = delete;
  StrokeCursor& operator=(const StrokeCursor&) = delete;

  void Show(const QCursor& cursor);
  // Shows the shape at scale (16.16) unless that scale is already shown.
  void FollowPressure(const BrushShape& shape, int32_t scale);

 private:
  std::optional<QCursor> before_;
  bool changed_ = false;
  int32_t shownScale_ = -1;
};

}  // namespace penmoor
