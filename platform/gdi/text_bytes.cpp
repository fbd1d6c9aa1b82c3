/*
 * Converts between bytes of a character set and Unicode text, one character at a time, through
 * CodeToUnicode and UnicodeToCode.
 */
#include "platform/gdi/text_bytes.h"

#include <QList>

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
    // An unmapped code still gets an entry, so the byte positions continue to match a caller's
    // per-byte spacings.
    chars.push_back({unicode != 0 ? QString::fromUcs4(&unicode, 1) : QString(), i, length});
    i += length;
  }
  return chars;
}

std::string EncodeTextBytes(const QString& text, uint8_t charSet) {
  std::string bytes;
  for (const uint unicode : text.toUcs4()) {
    const int32_t code = UnicodeToCode(charSet, unicode);
    if (code < 0) continue;
    // Codes above 0xFF take two bytes, high byte first: 0x82A0 becomes 0x82, 0xA0.
    if (code > 0xFF) bytes.push_back(static_cast<char>(code >> 8));
    bytes.push_back(static_cast<char>(code & 0xFF));
  }
  return bytes;
}

}  // namespace penmoor
