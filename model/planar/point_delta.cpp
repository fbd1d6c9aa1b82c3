// The four encodings of a point difference in an edge record: nothing,
// two int16, two int16 in steps of half a twip, or two int32.
#include <cstdint>
#include <cstdlib>

#include "model/geometry/byte_archive.h"
#include "model/geometry/point.h"
#include "model/planar/map_stream.h"

namespace penmoor {

namespace {

// int16 holds magnitudes below this.
constexpr int64_t kShortDeltaLimit = 0x8000;
// The coarse form stores d / 128 in an int16: exact for multiples of half
// a twip up to this magnitude.
constexpr int64_t kCoarseDeltaMax = 0x3FFFFF;
constexpr int32_t kCoarseStep = 128;

bool FitsShort(int32_t v) { return std::llabs(int64_t{v}) < kShortDeltaLimit; }
bool FitsCoarse(int32_t v) {
  return std::llabs(int64_t{v}) <= kCoarseDeltaMax && v % kCoarseStep == 0;
}

}  // namespace

int ClassifyPointDelta(const Point& d) {
  if (d.x == 0 && d.y == 0) return kDeltaZero;
  if (FitsShort(d.x) && FitsShort(d.y)) return kDeltaShort;
  if (FitsCoarse(d.x) && FitsCoarse(d.y)) return kDeltaCoarse;
  return kDeltaLong;
}

void WritePointDelta(ByteArchive& archive, const Point& d, int encoding) {
  switch (encoding) {
    case kDeltaShort:
      archive.WriteI16(static_cast<int16_t>(d.x));
      archive.WriteI16(static_cast<int16_t>(d.y));
      return;
    case kDeltaCoarse:
      archive.WriteI16(static_cast<int16_t>(d.x / kCoarseStep));
      archive.WriteI16(static_cast<int16_t>(d.y / kCoarseStep));
      return;
    case kDeltaLong:
      archive.WriteI32(d.x);
      archive.WriteI32(d.y);
      return;
    default:
      return;
  }
}

void ReadPointDelta(ByteArchive& archive, Point& d, int encoding) {
  switch (encoding) {
    case kDeltaShort:
      d.x = archive.ReadI16();
      d.y = archive.ReadI16();
      return;
    case kDeltaCoarse:
      // Multiplying keeps the sign; an int16 times 128 fits easily.
      d.x = archive.ReadI16() * kCoarseStep;
      d.y = archive.ReadI16() * kCoarseStep;
      return;
    case kDeltaLong:
      d.x = archive.ReadI32();
      d.y = archive.ReadI32();
      return;
    default:
      d = Point{0, 0};
      return;
  }
}

}  // namespace penmoor
