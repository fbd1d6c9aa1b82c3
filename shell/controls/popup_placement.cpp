#include "shell/controls/popup_placement.h"

#include "editing/tools/panel_toolbar.h"

namespace penmoor {
namespace {

// Rectangles here are Windows ones: right and bottom lie just outside.
struct Box {
  int left, top, right, bottom;
  bool Overlaps(const Box& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
  void Shift(int dx, int dy) { left += dx, right += dx, top += dy, bottom += dy; }
};

Box ToBox(const QRect& r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }

// Below the button in the upper half of the screen, above it otherwise.
void BesideVertically(Box& r, const Box& button, const QSize& screen) {
  const int height = r.bottom - r.top;
  r.top = button.bottom < screen.height() / 2 ? button.bottom : button.top - height;
  r.bottom = r.top + height;
}

// Right of the button in the left half of the screen, left of it
// otherwise, level with the button's top when it began inside its span.
void BesideSideways(Box& r, const Box& button, const QSize& screen) {
  const int width = r.right - r.left;
  r.left = button.right < screen.width() / 2 ? button.right : button.left - width;
  r.right = r.left + width;
  if (button.top < r.top && r.top < button.bottom) r.Shift(0, button.top - r.top);
}

}  // namespace

QRect PlacePopup(const QSize& size, const PopupPlacement& where) {
  const Box button = ToBox(where.button);
  const Box desktop = ToBox(where.desktop);
  Box r{button.left, button.bottom, button.left + size.width(), button.bottom + size.height()};
  // The far sides are kept on the desktop; the near ones only off the
  // negative coordinates.
  if (desktop.right < r.right) {
    r.Shift(desktop.right - r.right, 0);
  } else if (r.left < 0) {
    r.Shift(-r.left, 0);
  }
  if (desktop.bottom < r.bottom) {
    r.Shift(0, desktop.bottom - r.bottom);
  } else if (r.top < 0) {
    r.Shift(0, -r.top);
  }
  if (r.Overlaps(button) && where.barAlignment) {
    const bool horizontal = IsHorizontalBar(*where.barAlignment);
    const auto across = horizontal ? BesideVertically : BesideSideways;
    const auto along = horizontal ? BesideSideways : BesideVertically;
    across(r, button, where.screen);
    if (r.Overlaps(button)) along(r, button, where.screen);
  }
  return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

}  // namespace penmoor
