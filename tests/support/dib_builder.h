// Builds packed DIBs and BMP files byte by byte, so that tests can state
// each header field, including the ones a damaged file gets wrong.
#pragma once

#include <cstdint>
#include <vector>

namespace penmoor {

struct DibFields {
  uint32_t headerSize = 40;
  int32_t width = 4;
  int32_t height = 2;  // positive: bottom-up
  uint16_t bitCount = 8;
  uint32_t compression = 0;
  uint32_t sizeImage = 0;
  int32_t ppmX = 2835;
  int32_t ppmY = 2835;
  uint32_t colorsUsed = 0;
  std::vector<uint32_t> masks;   // written after a 40-byte header, inside longer ones
  std::vector<uint32_t> colors;  // 0x00RRGGBB, written as blue, green, red, 0
  std::vector<uint8_t> bits;
};

inline void PutU16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
inline void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  PutU16(out, v & 0xFFFF);
  PutU16(out, v >> 16);
}

inline std::vector<uint8_t> PackedDib(const DibFields& f) {
  std::vector<uint8_t> out;
  PutU32(out, f.headerSize);
  if (f.headerSize == 12) {
    PutU16(out, static_cast<uint32_t>(f.width));
    PutU16(out, static_cast<uint32_t>(f.height));
    PutU16(out, 1);
    PutU16(out, f.bitCount);
  } else {
    PutU32(out, static_cast<uint32_t>(f.width));
    PutU32(out, static_cast<uint32_t>(f.height));
    PutU16(out, 1);
    PutU16(out, f.bitCount);
    PutU32(out, f.compression);
    PutU32(out, f.sizeImage);
    PutU32(out, static_cast<uint32_t>(f.ppmX));
    PutU32(out, static_cast<uint32_t>(f.ppmY));
    PutU32(out, f.colorsUsed);
    PutU32(out, 0);
    for (uint32_t m : f.masks) PutU32(out, m);
    if (f.headerSize > 40) out.resize(f.headerSize, 0);
  }
  for (uint32_t c : f.colors) {
    out.push_back(static_cast<uint8_t>(c));
    out.push_back(static_cast<uint8_t>(c >> 8));
    out.push_back(static_cast<uint8_t>(c >> 16));
    if (f.headerSize != 12) out.push_back(0);
  }
  out.insert(out.end(), f.bits.begin(), f.bits.end());
  return out;
}

// 'BM', the file size, reserved words and the offset of the pixels.
inline std::vector<uint8_t> BmpFile(const DibFields& f, int64_t bitsOffsetShift = 0) {
  const std::vector<uint8_t> dib = PackedDib(f);
  std::vector<uint8_t> out{'B', 'M'};
  PutU32(out, static_cast<uint32_t>(14 + dib.size()));
  PutU32(out, 0);
  PutU32(out, static_cast<uint32_t>(14 + dib.size() - f.bits.size() + bitsOffsetShift));
  out.insert(out.end(), dib.begin(), dib.end());
  return out;
}

}  // namespace penmoor
