#include "platform/metafile/emf_records.h"

namespace penmoor {

namespace {

// A record may not claim more points than its bytes could hold, so a
// count is checked before anything is allocated for it.
bool ReadPoints(const EmfRecord& r, size_t offset, uint64_t count, bool sixteen, std::vector<Point>& out) {
  const uint64_t each = sixteen ? 4 : 8;
  if (!r.Holds(offset, count * each)) return false;
  out.reserve(out.size() + count);
  for (uint64_t i = 0; i < count; ++i) {
    size_t at = offset + static_cast<size_t>(i * each);
    if (sixteen)
      out.push_back({GetI16(r.bytes, at), GetI16(r.bytes, at + 2)});
    else
      out.push_back({GetI32(r.bytes, at), GetI32(r.bytes, at + 4)});
  }
  return true;
}

RECTL32 RectAt(const EmfRecord& r, size_t at) {
  return {GetI32(r.bytes, at), GetI32(r.bytes, at + 4), GetI32(r.bytes, at + 8), GetI32(r.bytes, at + 12)};
}

constexpr size_t kBoxOffset = 8;
constexpr size_t kCornerOffset = 24;
constexpr size_t kArcStartOffset = 24;
constexpr size_t kArcEndOffset = 32;

}  // namespace

bool IsSixteenBitPoints(uint32_t type) { return type >= EMR_POLYBEZIER16 && type <= EMR_POLYDRAW16; }

bool IsPolyRecord(uint32_t type) {
  return (type >= EMR_POLYBEZIER && type <= EMR_POLYLINETO) ||
         (type >= EMR_POLYBEZIER16 && type <= EMR_POLYLINETO16);
}

bool IsPolyPolyRecord(uint32_t type) {
  return type == EMR_POLYPOLYLINE || type == EMR_POLYPOLYGON || type == EMR_POLYPOLYLINE16 ||
         type == EMR_POLYPOLYGON16;
}

std::optional<uint32_t> ReadU32Param(const EmfRecord& r, size_t offset) {
  if (!r.Holds(offset, 4)) return std::nullopt;
  return GetU32(r.bytes, offset);
}

std::optional<int32_t> ReadI32Param(const EmfRecord& r, size_t offset) {
  if (!r.Holds(offset, 4)) return std::nullopt;
  return GetI32(r.bytes, offset);
}

std::optional<std::vector<Point>> ReadPolyPoints(const EmfRecord& r) {
  std::optional<uint32_t> count = ReadU32Param(r, kEmrPolyCountOffset);
  std::vector<Point> points;
  if (!count || !ReadPoints(r, kEmrPolyPointsOffset, *count, IsSixteenBitPoints(r.type), points))
    return std::nullopt;
  return points;
}

std::optional<PolyPolyPoints> ReadPolyPolyPoints(const EmfRecord& r) {
  std::optional<uint32_t> polys = ReadU32Param(r, kEmrPolyCountOffset);
  std::optional<uint32_t> total = ReadU32Param(r, kEmrPolyPointsOffset);
  if (!polys || !total || !r.Holds(kEmrPolyPolyCountsOffset, uint64_t{*polys} * 4)) return std::nullopt;
  PolyPolyPoints out;
  uint64_t sum = 0;
  out.counts.reserve(*polys);
  for (uint32_t i = 0; i < *polys; ++i) {
    out.counts.push_back(GetU32(r.bytes, kEmrPolyPolyCountsOffset + 4 * size_t{i}));
    sum += out.counts.back();
  }
  if (sum != *total) return std::nullopt;
  size_t pointsAt = kEmrPolyPolyCountsOffset + 4 * size_t{*polys};
  if (!ReadPoints(r, pointsAt, *total, IsSixteenBitPoints(r.type), out.points)) return std::nullopt;
  return out;
}

std::optional<PolyDrawPoints> ReadPolyDraw(const EmfRecord& r) {
  std::optional<uint32_t> count = ReadU32Param(r, kEmrPolyCountOffset);
  if (!count) return std::nullopt;
  PolyDrawPoints out;
  const bool sixteen = r.type == EMR_POLYDRAW16;
  if (!ReadPoints(r, kEmrPolyPointsOffset, *count, sixteen, out.points)) return std::nullopt;
  size_t typesAt = kEmrPolyPointsOffset + out.points.size() * (sixteen ? 4 : 8);
  if (!r.Holds(typesAt, *count)) return std::nullopt;
  out.types.assign(r.bytes.begin() + typesAt, r.bytes.begin() + typesAt + *count);
  return out;
}

std::optional<RECTL32> ReadBox(const EmfRecord& r) {
  if (!r.Holds(kBoxOffset, 16)) return std::nullopt;
  return RectAt(r, kBoxOffset);
}

std::optional<SIZEL32> ReadCorner(const EmfRecord& r) {
  if (!r.Holds(kCornerOffset, 8)) return std::nullopt;
  return SIZEL32{GetI32(r.bytes, kCornerOffset), GetI32(r.bytes, kCornerOffset + 4)};
}

std::optional<ArcRecord> ReadArc(const EmfRecord& r) {
  if (!r.Holds(kBoxOffset, 32)) return std::nullopt;
  return ArcRecord{RectAt(r, kBoxOffset),
                   {GetI32(r.bytes, kArcStartOffset), GetI32(r.bytes, kArcStartOffset + 4)},
                   {GetI32(r.bytes, kArcEndOffset), GetI32(r.bytes, kArcEndOffset + 4)}};
}

std::optional<AngleArcRecord> ReadAngleArc(const EmfRecord& r) {
  if (!r.Holds(8, 20)) return std::nullopt;
  return AngleArcRecord{{GetI32(r.bytes, 8), GetI32(r.bytes, 12)}, GetU32(r.bytes, 16), GetF32(r.bytes, 20),
                        GetF32(r.bytes, 24)};
}

std::optional<Point> ReadPoint(const EmfRecord& r) {
  if (!r.Holds(8, 8)) return std::nullopt;
  return Point{GetI32(r.bytes, 8), GetI32(r.bytes, 12)};
}

}  // namespace penmoor
