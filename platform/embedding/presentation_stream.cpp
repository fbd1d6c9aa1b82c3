/*
 * Writes an item's picture with its format, aspect and size as a flat little-endian stream, and
 * reads such a stream back. The writer leaves out the target device, while the reader steps over
 * one of variable length, so the later fields have no fixed offset when reading. Formats other
 * than the metafile and the DIB are turned down before the rest is looked at.
 */
#include "platform/embedding/presentation_stream.h"

#include "platform/metafile/little_endian.h"

namespace penmoor {
namespace {

constexpr uint32_t kFormatMarker = 0xFFFFFFFF;
constexpr uint32_t kNoTargetDevice = 4;
constexpr uint32_t kAllIndices = 0xFFFFFFFF;
constexpr size_t kFixedSize = 44;

}  // namespace

std::vector<uint8_t> PresentationBytes(const Presentation& p) {
  std::vector<uint8_t> out;
  out.reserve(kFixedSize + p.data.size());
  // Ten 32-bit fields, 40 bytes in all, come before the data; their order must match the offsets
  // in ReadPresentation.
  for (uint32_t v : {kFormatMarker, p.format, kNoTargetDevice, p.aspect, kAllIndices, 0u, 0u,
                     static_cast<uint32_t>(p.width), static_cast<uint32_t>(p.height),
                     static_cast<uint32_t>(p.data.size())}) {
    PutU32(out, v);
  }
  out.insert(out.end(), p.data.begin(), p.data.end());
  return out;
}

std::optional<Presentation> ReadPresentation(std::span<const uint8_t> s) {
  if (s.size() < 8 || GetU32(s, 0) != kFormatMarker) return std::nullopt;
  Presentation p;
  p.format = GetU32(s, 4);
  if (p.format != kPresentationMetafile && p.format != kPresentationDib) return std::nullopt;
  const uint32_t deviceSize = GetU32(s, 8);
  // The target device's size counts its own field.
  if (deviceSize < 4 || deviceSize > s.size()) return std::nullopt;
  const size_t at = 8 + deviceSize;
  if (s.size() - at < 28) return std::nullopt;
  // Offsets count from the end of the target device. With a device size of 4, at is 12, so the
  // width is at 28, the height at 32 and the data size at 36.
  p.aspect = GetU32(s, at);
  p.width = GetI32(s, at + 16);
  p.height = GetI32(s, at + 20);
  const uint32_t size = GetU32(s, at + 24);
  if (p.width < 0 || p.height < 0 || size > s.size() - at - 28) return std::nullopt;
  p.data.assign(s.begin() + static_cast<std::ptrdiff_t>(at + 28),
                s.begin() + static_cast<std::ptrdiff_t>(at + 28 + size));
  return p;
}

}  // namespace penmoor
