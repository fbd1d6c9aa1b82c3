// Stored form of Rect and Matrix: little-endian int32 fields in record
// order.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "model/geometry/byte_archive.h"
#include "model/geometry/matrix.h"
#include "model/geometry/rect.h"

namespace penmoor {

// Both x values come before both y values: kNewDocumentBounds is written as 0, 10800, 0, 14400.
inline void StoreRect(ByteArchive& ar, const Rect& r) {
  for (int32_t v : {r.xmin, r.xmax, r.ymin, r.ymax}) ar.WriteI32(v);
}

// Accepts any values; LoadRecord checks the page area afterwards with IsDrawableBounds.
inline void LoadRect(ByteArchive& ar, Rect& r) {
  for (int32_t* v : {&r.xmin, &r.xmax, &r.ymin, &r.ymax}) *v = ar.ReadI32();
}

inline void StoreMatrix(ByteArchive& ar, const Matrix& m) {
  for (int32_t v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) ar.WriteI32(v);
}

// Nothing stored names the fields, so this order must match StoreMatrix.
inline void LoadMatrix(ByteArchive& ar, Matrix& m) {
  for (int32_t* v : {&m.a, &m.b, &m.c, &m.d, &m.tx, &m.ty}) *v = ar.ReadI32();
}

}  // namespace penmoor
