// The bitmap encodings other programs exchange: rendered pixels as PNG,
// and any picture Qt decodes as a Windows bitmap file for the bitmap
// reader, which checks every header against its length.
#pragma once

#include <cstdint>
#include <vector>

namespace penmoor {

// Rows top to bottom, 32 bits a pixel (blue, green, red, unused); the
// resolution in dots per inch. Empty when the image cannot be encoded.
std::vector<uint8_t> EncodePng(int32_t width, int32_t height, int32_t stride, const uint8_t* pixels,
                               int32_t dotsPerInch);
// Empty when the bytes hold no picture Qt can decode.
std::vector<uint8_t> DecodeToBmpFile(const std::vector<uint8_t>& encoded);

}  // namespace penmoor
