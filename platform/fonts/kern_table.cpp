#include "platform/fonts/kern_table.h"

#include <map>
#include <utility>

namespace penmoor {
namespace {

constexpr std::size_t kTableHeaderSize = 4;     // version, subtable count
constexpr std::size_t kSubtableHeaderSize = 6;  // version, length, coverage
constexpr std::size_t kFormat0HeaderSize = 8;   // pair count and search hints
constexpr std::size_t kPairSize = 6;            // left, right, value

// Coverage bits of a subtable.
constexpr uint16_t kHorizontal = 0x1;
constexpr uint16_t kMinimum = 0x2;
constexpr uint16_t kCrossStream = 0x4;
constexpr uint16_t kOverride = 0x8;

uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] << 8 | p[1]); }

}  // namespace

std::vector<GlyphKerning> ReadKernTable(const uint8_t* data, std::size_t size) {
  std::map<std::pair<uint16_t, uint16_t>, int32_t> amounts;
  if (size >= kTableHeaderSize && U16(data) == 0) {
    const int subtables = U16(data + 2);
    std::size_t at = kTableHeaderSize;
    for (int i = 0; i < subtables && size - at >= kSubtableHeaderSize + kFormat0HeaderSize; ++i) {
      const uint8_t* sub = data + at;
      const uint16_t coverage = U16(sub + 4);
      const std::size_t pairs = U16(sub + kSubtableHeaderSize);
      const std::size_t pairsAt = at + kSubtableHeaderSize + kFormat0HeaderSize;
      // The 16-bit length wraps for subtables of more than 10921 pairs,
      // so a format 0 subtable's true end comes from its pair count.
      const bool format0 = (coverage >> 8) == 0;
      const std::size_t end = format0 ? pairsAt + pairs * kPairSize : at + U16(sub + 2);
      if (end > size || end <= at) break;
      const bool wanted = format0 && (coverage & (kHorizontal | kMinimum | kCrossStream)) == kHorizontal;
      for (std::size_t k = 0; wanted && k < pairs; ++k) {
        const uint8_t* p = data + pairsAt + k * kPairSize;
        const int32_t value = static_cast<int16_t>(U16(p + 4));
        int32_t& amount = amounts[{U16(p), U16(p + 2)}];
        amount = (coverage & kOverride) ? value : amount + value;
      }
      at = end;
    }
  }
  std::vector<GlyphKerning> out;
  out.reserve(amounts.size());
  for (const auto& [glyphs, amount] : amounts) {
    if (amount != 0) out.push_back({glyphs.first, glyphs.second, amount});
  }
  return out;
}

}  // namespace penmoor
