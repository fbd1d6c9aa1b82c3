/*
 * Turns the raw bytes of drawing records into points, boxes, arcs, bitmap placements and text. The
 * readers that return an optional share one pattern: test with Holds or Size that the fields are
 * present, then decode them at fixed offsets, and give nullopt if the record is too short. The
 * point readers go through ReadPoints, which picks the 16-bit or 32-bit layout from the record
 * type. Text takes two calls in order, since EmrTextBytes relies on the range ReadEmrText has
 * checked.
 */
#include "platform/metafile/emf_records.h"

#include <QString>

#include "platform/gdi/text_bytes.h"

namespace penmoor {

namespace {

// A record may not claim more points than its bytes could hold, so a
// count is checked before anything is allocated for it.
bool ReadPoints(const EmfRecord& r, size_t offset, uint64_t count, bool sixteen, std::vector<Point>& out) {
  // Bytes per point. The 64-bit type keeps count * each from wrapping: the largest 32-bit count
  // times 8 stays below 2^35.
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

// Makes no check of its own, so callers must first make sure that 16 bytes from at lie within the
// record.
RECTL32 RectAt(const EmfRecord& r, size_t at) {
  return {GetI32(r.bytes, at), GetI32(r.bytes, at + 4), GetI32(r.bytes, at + 8), GetI32(r.bytes, at + 12)};
}

// Offsets from the record's start. The box fills 8..23, so a round rectangle's corner and an arc's
// start both come next, at 24, in different record types.
constexpr size_t kBoxOffset = 8;
constexpr size_t kCornerOffset = 24;
constexpr size_t kArcStartOffset = 24;
constexpr size_t kArcEndOffset = 32;

}  // namespace

// Relies on the 16-bit types being numbered without a gap, 85 to 92.
bool IsSixteenBitPoints(uint32_t type) { return type >= EMR_POLYBEZIER16 && type <= EMR_POLYDRAW16; }

// The ranges 2..6 and 85..89 stop short of the poly-poly and PolyDraw types, whose records are
// laid out differently after the first count.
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

// A count of zero gives an empty vector, not nullopt, so callers must be ready for no points.
std::optional<std::vector<Point>> ReadPolyPoints(const EmfRecord& r) {
  std::optional<uint32_t> count = ReadU32Param(r, kEmrPolyCountOffset);
  std::vector<Point> points;
  if (!count || !ReadPoints(r, kEmrPolyPointsOffset, *count, IsSixteenBitPoints(r.type), points))
    return std::nullopt;
  return points;
}

std::optional<PolyPolyPoints> ReadPolyPolyPoints(const EmfRecord& r) {
  std::optional<uint32_t> polys = ReadU32Param(r, kEmrPolyCountOffset);
  // In this layout the total point count sits at 28, where a plain poly record has its first
  // point.
  std::optional<uint32_t> total = ReadU32Param(r, kEmrPolyPointsOffset);
  if (!polys || !total || !r.Holds(kEmrPolyPolyCountsOffset, uint64_t{*polys} * 4)) return std::nullopt;
  PolyPolyPoints out;
  // Summed in 64 bits so that counts which would wrap in 32 bits cannot match the total by
  // accident.
  uint64_t sum = 0;
  out.counts.reserve(*polys);
  for (uint32_t i = 0; i < *polys; ++i) {
    out.counts.push_back(GetU32(r.bytes, kEmrPolyPolyCountsOffset + 4 * size_t{i}));
    sum += out.counts.back();
  }
  if (sum != *total) return std::nullopt;
  // The points follow the counts directly: with 2 figures the counts are at 32 and 36 and the
  // points start at 40.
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
  // One type byte per point follows the points: 3 points put the types at 28 + 12 = 40 in the
  // 16-bit form and at 28 + 24 = 52 in the other.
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
  // One test covers the 16-byte box and both 8-byte points, bytes 8 to 39.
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

// Field offsets of the records (rclBounds first, at 8).
std::optional<BitmapRecord> ReadBitmapRecord(const EmfRecord& r) {
  auto i32 = [&](size_t at) { return GetI32(r.bytes, at); };
  auto u32 = [&](size_t at) { return GetU32(r.bytes, at); };
  BitmapRecord b{};
  switch (r.type) {
    case EMR_BITBLT:
    case EMR_STRETCHBLT: {
      const bool stretch = r.type == EMR_STRETCHBLT;
      // The minimum is the end of the last field read: 96 + 4 = 100, or 104 + 4 = 108 with the
      // source extents that only the stretching form has.
      if (r.Size() < (stretch ? 108u : 100u)) return std::nullopt;
      // A plain BitBlt does not scale, so its destination extents at 32 and 36 serve as source
      // extents too. The raster operation at 40 is not returned.
      b = {i32(24), i32(28), i32(32), i32(36), i32(44), i32(48), i32(32), i32(36),
           u32(80), u32(84), u32(88), u32(92), u32(96)};
      if (stretch) {
        b.cxSrc = i32(100);
        b.cySrc = i32(104);
      }
      return b;
    }
    case EMR_SETDIBITSTODEVICE:
      if (r.Size() < 76) return std::nullopt;
      // Only the whole image in one band can be rebuilt.
      if (u32(68) != 0 || u32(72) != u32(44)) return std::nullopt;
      // This record draws unscaled, so the source extents at 40 and 44 are also the destination
      // extents.
      return BitmapRecord{i32(24), i32(28), i32(40), i32(44), i32(32), i32(36), i32(40), i32(44),
                          u32(64), u32(48), u32(52), u32(56), u32(60)};
    case EMR_STRETCHDIBITS:
      if (r.Size() < 80) return std::nullopt;
      // Here the destination extents come last, at 72 and 76, apart from the destination origin at
      // 24.
      return BitmapRecord{i32(24), i32(28), i32(72), i32(76), i32(32), i32(36), i32(40), i32(44),
                          u32(64), u32(48), u32(52), u32(56), u32(60)};
    default: return std::nullopt;
  }
}

std::optional<EmrText> ReadEmrText(const EmfRecord& r, size_t at, bool wide) {
  if (!r.Holds(at, kEmrTextSize)) return std::nullopt;
  EmrText text{{GetI32(r.bytes, at), GetI32(r.bytes, at + 4)}, GetU32(r.bytes, at + 8), GetU32(r.bytes, at + 12),
               GetU32(r.bytes, at + 16), RectAt(r, at + 20)};
  // stringAt counts from the record's start, not from at. Wide characters take two bytes each, so
  // 10 of them need 20 bytes.
  if (!r.Holds(text.stringAt, uint64_t{text.chars} * (wide ? 2 : 1))) return std::nullopt;
  return text;
}

// Needs a text that ReadEmrText accepted for the same record and the same wide value; nothing is
// checked again. Narrow text comes back byte for byte and charSet is then ignored.
std::string EmrTextBytes(const EmfRecord& r, const EmrText& text, bool wide, uint8_t charSet) {
  const auto string = r.bytes.begin() + text.stringAt;
  if (!wide) return std::string(string, string + text.chars);
  std::u16string units;
  units.reserve(text.chars);
  for (uint32_t i = 0; i < text.chars; ++i) units.push_back(GetU16(r.bytes, text.stringAt + 2 * size_t{i}));
  return EncodeTextBytes(QString::fromUtf16(units.data(), qsizetype(units.size())), charSet);
}

std::optional<Point> ReadPoint(const EmfRecord& r) {
  if (!r.Holds(8, 8)) return std::nullopt;
  return Point{GetI32(r.bytes, 8), GetI32(r.bytes, 12)};
}

}  // namespace penmoor
