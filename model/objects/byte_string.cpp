/*
 * Stores text as one length byte followed by its characters, and reads it back into a caller's
 * buffer of any smaller or larger size.
 */
#include "model/objects/byte_string.h"

#include <algorithm>
#include <cstring>

namespace penmoor {
namespace {

constexpr std::size_t kMaxByteStringLength = 255;

}  // namespace

void WriteByteString(ByteArchive& archive, const char* text) {
  const std::size_t length = std::min(std::strlen(text), kMaxByteStringLength);
  archive.WriteU8(static_cast<uint8_t>(length));
  archive.WriteBytes(text, length);
}

std::size_t ReadByteString(ByteArchive& archive, char* buffer, std::size_t size) {
  const std::size_t length = archive.ReadU8();
  // Holds the longest string a length byte can announce, so the archive always moves past the
  // whole string. With 10 stored bytes and size 4, buffer gets 3 bytes and the result is 10.
  char stored[kMaxByteStringLength];
  archive.ReadBytes(stored, length);
  const std::size_t kept = std::min(length, size - 1);
  std::memcpy(buffer, stored, kept);
  buffer[kept] = '\0';
  return length;
}

}  // namespace penmoor
