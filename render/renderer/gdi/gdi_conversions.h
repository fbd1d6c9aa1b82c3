// Conversions between the kernel's records and the device context's.
#pragma once

#include <cstdint>

#include "model/geometry/matrix.h"
#include "model/geometry/point.h"
#include "model/geometry/rect.h"
#include "platform/gdi/device_context.h"

namespace penmoor {

// The 16.16 linear part as floats; the translation in whole device units.
void MatrixToXform(const Matrix& m, XFORM& out);

// A rotation with a uniform scale: no shear or mirror (within 16/65536).
bool IsRotationScale(const Matrix& m);

// Rect::IncludePoint for each point; nothing when rect is null.
void UnionPointsIntoRect(const Point* points, int32_t count, Rect* rect);

// Halfway to white: each channel halved and 128 added. Works on style
// colours and COLORREFs alike (the top byte is kept).
uint32_t LightenColor(uint32_t colour);

}  // namespace penmoor
