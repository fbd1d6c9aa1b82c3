// The pictures of the panel buttons and the colour palette's button,
// drawn in code, by the resource id the panels name them with. Large
// pictures are 24 x 23 pixels, small ones 16 x 15; monochrome ones are
// black. The background is transparent, so the face shows through in any
// system colours.
#pragma once

#include <QImage>
#include <QSize>
#include <cstdint>

namespace penmoor {

inline constexpr QSize kLargeButtonImage(24, 23);
inline constexpr QSize kSmallButtonImage(16, 15);

constexpr bool IsLargeBitmapStyle(int32_t bitmapStyle) { return bitmapStyle % 2 == 0; }

// A null image for an id that has no picture.
QImage LoadButtonBitmap(int32_t resourceId);

}  // namespace penmoor
