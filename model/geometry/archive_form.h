// Stored form of Rect and Matrix: little-endian int32 fields in record
// order, through any archive that streams int32 values with << and >>.
#pragma once

#include <cstdint>

#include "model/geometry/matrix.h"
#include "model/geometry/rect.h"

namespace penmoor {

template <class Archive>
void StoreRect(Archive& ar, const Rect& r) {
  ar << r.xmin << r.xmax << r.ymin << r.ymax;
}

template <class Archive>
void LoadRect(Archive& ar, Rect& r) {
  ar >> r.xmin >> r.xmax >> r.ymin >> r.ymax;
}

template <class Archive>
void StoreMatrix(Archive& ar, const Matrix& m) {
  ar << m.a << m.b << m.c << m.d << m.tx << m.ty;
}

template <class Archive>
void LoadMatrix(Archive& ar, Matrix& m) {
  ar >> m.a >> m.b >> m.c >> m.d >> m.tx >> m.ty;
}

}  // namespace penmoor
