// The Align dialog's button pictures, drawn in code: three bars and the
// line or spacing they are aligned to, per axis, and the size matches.
#pragma once

#include <QImage>
#include <cstdint>

namespace penmoor {

// A null image for an id that is not an Align picture.
QImage LoadAlignBitmap(int32_t resourceId);

}  // namespace penmoor
