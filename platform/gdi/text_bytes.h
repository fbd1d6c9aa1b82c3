// The characters of a run of bytes in a character set, for drawing them
// with a Unicode font, and typed text into such bytes.
#pragma once

#include <QString>
#include <cstdint>
#include <string>
#include <vector>

namespace penmoor {

struct DecodedChar {
  QString text;       // the character (empty when the set has none for it)
  int32_t firstByte;  // index of its first byte in the run
  int32_t byteCount;  // 1, or 2 for a double-byte character
};

// A lead byte and the byte after it form one character; a lead byte at
// the end of the run stands alone.
std::vector<DecodedChar> DecodeTextBytes(const char* bytes, int32_t count, uint8_t charSet);

// The reverse: text as bytes of the set, a double-byte character as its
// lead and then its trail byte. Characters the set lacks are left out.
std::string EncodeTextBytes(const QString& text, uint8_t charSet);

}  // namespace penmoor
