/*
 * Converts text between Mac OS Roman and a font's character set, one character at a time by way of
 * Unicode. Bytes below 0x80 are copied unchanged in both directions, and AppendCode writes what
 * the lookup gave for the others.
 */
#include "render/interchange/mac_roman_text.h"

#include "platform/fonts/char_set.h"

namespace penmoor {
namespace {

constexpr char kMissing = '?';

bool IsAscii(uint8_t byte) { return byte < 0x80; }

void AppendCode(std::string& out, int32_t code) {
  if (code < 0) {
    out += kMissing;
    return;
  }
  // A double-byte code goes out high byte first: 0x82A0 as 82, then A0.
  if (code > 0xFF) out += static_cast<char>(code >> 8);
  out += static_cast<char>(code & 0xFF);
}

}  // namespace

std::string MacRomanToCharSet(std::string_view macRoman, uint8_t charSet) {
  std::string out;
  out.reserve(macRoman.size());
  for (char c : macRoman) {
    const uint8_t byte = static_cast<uint8_t>(c);
    if (IsAscii(byte)) {
      out += c;
      continue;
    }
    const char32_t unicode = CodeToUnicode(kMacCharSet, byte);
    AppendCode(out, unicode == 0 ? -1 : UnicodeToCode(charSet, unicode));
  }
  return out;
}

std::string CharSetToMacRoman(std::string_view bytes, uint8_t charSet) {
  std::string out;
  out.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size(); ++i) {
    const uint8_t byte = static_cast<uint8_t>(bytes[i]);
    if (IsAscii(byte)) {
      out += bytes[i];
      continue;
    }
    uint16_t code = byte;
    // The trail byte is consumed with its lead, so one below 0x80 is not copied as ASCII. A lead
    // byte at the very end is looked up alone.
    if (IsLeadByte(charSet, byte) && i + 1 < bytes.size()) code = uint16_t(byte << 8 | uint8_t(bytes[++i]));
    const char32_t unicode = CodeToUnicode(charSet, code);
    const int32_t mac = unicode == 0 ? -1 : UnicodeToCode(kMacCharSet, unicode);
    AppendCode(out, mac > 0xFF ? -1 : mac);
  }
  return out;
}

}  // namespace penmoor
