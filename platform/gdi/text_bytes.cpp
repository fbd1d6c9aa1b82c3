#include "platform/gdi/text_bytes.h"

#include "platform/fonts/char_set.h"

namespace penmoor {

std::vector<DecodedChar> DecodeTextBytes(const char* bytes, int32_t count, uint8_t charSet) {
  std::vector<DecodedChar> chars;
  for (int32_t i = 0; i < count;) {
    const auto byte = static_cast<uint8_t>(bytes[i]);
    uint16_t code = byte;
    int32_t length = 1;
    if (IsLeadByte(charSet, byte) && i + 1 < count) {
      code = static_cast<uint16_t>(byte << 8 | static_cast<uint8_t>(bytes[i + 1]));
      length = 2;
    }
    const char32_t unicode = CodeToUnicode(charSet, code);
    chars.push_back({unicode != 0 ? QString::fromUcs4(&unicode, 1) : QString(), i, length});
    i += length;
  }
  return chars;
}

}  // namespace penmoor
