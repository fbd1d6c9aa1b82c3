// Builds stored bytes by hand, little-endian, with the archive's tags.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/framework/archive.h"

namespace penmoor {

using Bytes = std::vector<uint8_t>;

// Each call appends to bytes and returns the writer, so a record reads as one chain in stored
// order. Wider numbers go through U8, which keeps them little-endian on any host.
struct ByteWriter {
  Bytes bytes;
  ByteWriter& U8(uint8_t v) {
    bytes.push_back(v);
    return *this;
  }
  ByteWriter& U16(uint16_t v) { return U8(v & 0xFF).U8(v >> 8); }
  // Works on the unsigned value so the shift brings in zeros: -2 is stored as FE FF FF FF.
  ByteWriter& I32(int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    return U16(u & 0xFFFF).U16(u >> 16);
  }
  ByteWriter& Text(const std::string& text) {
    bytes.insert(bytes.end(), text.begin(), text.end());
    return *this;
  }
  // A byte-length string.
  ByteWriter& Name(const std::string& text) { return U8(static_cast<uint8_t>(text.size())).Text(text); }
  // The name's length takes two bytes here, not one as in Name.
  ByteWriter& NewClass(const std::string& name, uint16_t schema = 1) {
    return U16(kNewClassTag).U16(schema).U16(static_cast<uint16_t>(name.size())).Text(name);
  }
  ByteWriter& Append(const Bytes& more) {
    bytes.insert(bytes.end(), more.begin(), more.end());
    return *this;
  }
};

}  // namespace penmoor
