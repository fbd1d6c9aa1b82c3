// Byte-length strings of stored records: uint8 length, then that
// many bytes, no terminator.
#pragma once

#include <cstddef>
#include <cstdint>

#include "model/geometry/byte_archive.h"

namespace penmoor {

// Text longer than 255 bytes is cut there.
void WriteByteString(ByteArchive& archive, const char* text);
// Reads the whole stored string and keeps its first size - 1 bytes in
// buffer, NUL-terminated; returns the stored length.
std::size_t ReadByteString(ByteArchive& archive, char* buffer, std::size_t size);

}  // namespace penmoor
