/*
 * Builds an EnhMetaFile from bytes or a path and keeps its record index tied to its own buffer.
 * FromBytes reads the header, settles the frame, walks the record chain and only then stores the
 * bytes and indexes them. The index holds spans into bytes_, so copying rebuilds it from offsets.
 */
#include "platform/metafile/enh_metafile.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <iterator>

namespace penmoor {

namespace {

constexpr uint32_t kMinRecordSize = 8;

bool IsEmpty(const RECTL32& r) { return r.right <= r.left || r.bottom <= r.top; }

// The bounds (inclusive device pixels) in 0.01 mm of the reference device.
std::optional<RECTL32> BoundsAsFrame(const EmfHeader& h) {
  if (IsEmpty(h.rclBounds) || h.szlDevice.cx <= 0 || h.szlDevice.cy <= 0 || h.szlMillimeters.cx <= 0 ||
      h.szlMillimeters.cy <= 0)
    return std::nullopt;
  bool fits = true;
  // Pixels to 0.01 mm: pixel 640 on a device 1280 pixels and 320 mm wide gives 640 * 320 * 100 /
  // 1280 = 16000. One value beyond int32 clears fits and voids the whole frame.
  auto scale = [&](int32_t v, int32_t mm, int32_t px) {
    const double hundredths = double(v) * mm * 100 / px;
    fits = fits && std::fabs(hundredths) <= std::numeric_limits<int32_t>::max();
    return fits ? static_cast<int32_t>(hundredths) : 0;
  };
  const SIZEL32& mm = h.szlMillimeters;
  const SIZEL32& px = h.szlDevice;
  const RECTL32 frame{scale(h.rclBounds.left, mm.cx, px.cx), scale(h.rclBounds.top, mm.cy, px.cy),
                      scale(h.rclBounds.right, mm.cx, px.cx), scale(h.rclBounds.bottom, mm.cy, px.cy)};
  if (!fits) return std::nullopt;
  return frame;
}

}  // namespace

std::optional<EnhMetaFile> EnhMetaFile::FromBytes(std::vector<uint8_t> bytes) {
  std::optional<EmfHeader> header = ReadEmfHeader(bytes);
  if (!header) return std::nullopt;
  if (IsEmpty(header->rclFrame)) {
    std::optional<RECTL32> frame = BoundsAsFrame(*header);
    if (!frame || IsEmpty(*frame)) return std::nullopt;
    // Only the parsed header changes; the header record in the bytes keeps its empty frame.
    header->rclFrame = *frame;
  }
  std::vector<size_t> offsets;
  size_t at = 0;
  while (at < bytes.size()) {
    if (bytes.size() - at < kMinRecordSize) return std::nullopt;
    uint32_t size = GetU32(bytes, at + kEmrSizeOffset);
    // The minimum of 8 also guarantees that the walk moves forward, as a size of 0 would loop
    // forever.
    if (size < kMinRecordSize || size % 4 != 0 || size > bytes.size() - at) return std::nullopt;
    offsets.push_back(at);
    uint32_t type = GetU32(bytes, at);
    at += size;
    if (type == EMR_EOF) break;
  }
  EnhMetaFile file;
  // Drops whatever follows EMR_EOF.
  bytes.resize(at);
  file.bytes_ = std::move(bytes);
  file.header_ = *header;
  file.IndexRecords(offsets);
  return file;
}

std::optional<EnhMetaFile> EnhMetaFile::Load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return std::nullopt;
  return FromBytes(std::move(bytes));
}

// Must run after bytes_ has its final content, and again whenever its buffer is replaced.
void EnhMetaFile::IndexRecords(const std::vector<size_t>& offsets) {
  records_.clear();
  records_.reserve(offsets.size());
  MetaBytes all(bytes_);
  for (size_t at : offsets)
    records_.push_back({GetU32(all, at), all.subspan(at, GetU32(all, at + kEmrSizeOffset))});
}

EnhMetaFile::EnhMetaFile(const EnhMetaFile& other) : bytes_(other.bytes_), header_(other.header_) {
  std::vector<size_t> offsets;
  for (const EmfRecord& r : other.records_) offsets.push_back(r.bytes.data() - other.bytes_.data());
  IndexRecords(offsets);
}

EnhMetaFile& EnhMetaFile::operator=(const EnhMetaFile& other) {
  // The temporary copy is moved in, and a moved vector keeps its buffer, so the new spans stay
  // valid.
  if (this != &other) *this = EnhMetaFile(other);
  return *this;
}

}  // namespace penmoor
