// ByteArchive: the byte stream that stored records are written to and
// read from. Values are little-endian whatever the machine. The document
// layer supplies the implementation (its archive over a compound-file
// stream); tests use a memory buffer.
#pragma once

#include <cstddef>
#include <cstdint>

namespace penmoor {

class ByteArchive {
 public:
  virtual ~ByteArchive() = default;

  virtual void WriteBytes(const void* data, std::size_t size) = 0;
  // Fills data with exactly size bytes, or throws the archive's
  // end-of-file error.
  virtual void ReadBytes(void* data, std::size_t size) = 0;
  // Throws the archive's error for damaged data; never returns.
  [[noreturn]] virtual void FailBadFormat(const char* why) = 0;

  void WriteU8(uint8_t v) { WriteBytes(&v, 1); }
  void WriteU16(uint16_t v) {
    const uint8_t b[2] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)};
    WriteBytes(b, 2);
  }
  void WriteU32(uint32_t v) {
    const uint8_t b[4] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8),
                          static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 24)};
    WriteBytes(b, 4);
  }
  void WriteI16(int16_t v) { WriteU16(static_cast<uint16_t>(v)); }
  void WriteI32(int32_t v) { WriteU32(static_cast<uint32_t>(v)); }

  uint8_t ReadU8() {
    uint8_t v;
    ReadBytes(&v, 1);
    return v;
  }
  uint16_t ReadU16() {
    uint8_t b[2];
    ReadBytes(b, 2);
    return static_cast<uint16_t>(b[0] | b[1] << 8);
  }
  uint32_t ReadU32() {
    uint8_t b[4];
    ReadBytes(b, 4);
    return static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
           static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24;
  }
  int16_t ReadI16() { return static_cast<int16_t>(ReadU16()); }
  int32_t ReadI32() { return static_cast<int32_t>(ReadU32()); }
};

}  // namespace penmoor
