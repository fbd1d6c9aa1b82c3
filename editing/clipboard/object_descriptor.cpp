/*
 * Packs and unpacks the descriptor that carries a drawing's size and grab point, converting
 * between twips and 0.01 mm. The writer appends the fields in order while the reader goes to fixed
 * offsets, so a change of layout must be made in both. The reader takes the size and the offset
 * and ignores the names.
 */
#include "editing/clipboard/object_descriptor.h"

#include <string_view>

#include "model/geometry/fixed.h"
#include "platform/metafile/little_endian.h"

namespace penmoor {
namespace {

// 2540 / 1440 scaled by 65536, and its inverse below: 1440 twips, one inch, become about 2540
// units.
constexpr int32_t kHimetricPerTwip16 = 115598;  // 16.16
constexpr int32_t kTwipsPerHimetric16 = 37154;  // 16.16
constexpr uint32_t kContentAspect = 1;
constexpr size_t kSizeAt = 24;
constexpr size_t kOffsetAt = 32;
constexpr std::u16string_view kTypeName = u"Penmoor Drawing";

int32_t Himetric(int32_t twips) { return FixMul(twips, kHimetricPerTwip16, 16); }
int32_t Twips(int32_t himetric) { return FixMul(himetric, kTwipsPerHimetric16, 16); }

}  // namespace

std::vector<uint8_t> WriteObjectDescriptor(Point size, Point grabOffset) {
  std::vector<uint8_t> out;
  // The name has 15 characters, 16 with its terminating 0, so the declared size is 52 + 2 * 16 =
  // 84 bytes.
  PutU32(out, kDescriptorFixedSize + 2 * static_cast<uint32_t>(kTypeName.size() + 1));
  out.insert(out.end(), 16, 0);
  PutU32(out, kContentAspect);
  PutI32(out, Himetric(size.x));
  PutI32(out, Himetric(size.y));
  PutI32(out, Himetric(grabOffset.x));
  PutI32(out, Himetric(grabOffset.y));
  PutU32(out, 0);
  PutU32(out, kDescriptorFixedSize);
  PutU32(out, 0);
  for (char16_t c : kTypeName) PutU16(out, c);
  PutU16(out, 0);
  return out;
}

std::optional<DraggedExtent> ReadObjectDescriptor(const std::vector<uint8_t>& bytes) {
  if (bytes.size() < kDescriptorFixedSize) return std::nullopt;
  const MetaBytes b(bytes);
  const uint32_t declared = GetU32(b, 0);
  // Bytes past the declared size are accepted; a declared size past the bytes is not.
  if (declared < kDescriptorFixedSize || declared > bytes.size()) return std::nullopt;
  return DraggedExtent{{Twips(GetI32(b, kSizeAt)), Twips(GetI32(b, kSizeAt + 4))},
                       {Twips(GetI32(b, kOffsetAt)), Twips(GetI32(b, kOffsetAt + 4))}};
}

}  // namespace penmoor
