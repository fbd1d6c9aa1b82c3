// Writes the seed corpus of the bitmap fuzzer: packed DIBs and BMP files
// of every depth and compression the reader takes, built field by field.
#include <cstdint>
#include <vector>

#include "fuzz/seed_files.h"
#include "tests/support/dib_builder.h"

namespace penmoor {
namespace {

using Bytes = std::vector<uint8_t>;

// The fuzz target tests only the low bit of the first byte: even picks the packed reader, odd the
// file reader.
constexpr uint8_t kPackedReader = 0;
constexpr uint8_t kFileReader = 1;

std::vector<DibFields> Samples() {
  DibFields indexed;
  indexed.width = 3;
  indexed.height = 2;
  indexed.colors = {0, 0xFF0000, 0x00FF00, 0xFFFFFF};
  indexed.colorsUsed = 4;
  std::vector<DibFields> out;
  DibFields f = indexed;
  f.bitCount = 1;
  // Rows are padded to four bytes. 0xA0 starts with the bits 101, so its three pixels are colours
  // 1, 0 and 1.
  f.bits = {0xA0, 0, 0, 0, 0x40, 0, 0, 0};
  out.push_back(f);
  f = indexed;
  f.bitCount = 4;
  f.bits = {0x12, 0x30, 0, 0, 0x01, 0x20, 0, 0};
  out.push_back(f);
  f = indexed;
  f.bits = {1, 2, 3, 0, 3, 2, 1, 0};
  out.push_back(f);
  // Only the height changes, so the same rows are read in the opposite order.
  f.height = -2;  // top-down
  out.push_back(f);
  f = indexed;
  f.compression = 1;
  // RLE8: 3, 1 is a run of three; 0, 0 ends the row; 0, 3 announces three literal pixels, padded
  // to an even count; 0, 1 ends the bitmap.
  f.bits = {3, 1, 0, 0, 0, 3, 1, 2, 3, 0, 0, 1};
  out.push_back(f);
  f = indexed;
  f.bitCount = 4;
  f.compression = 2;
  // Here 0, 2, 1, 0 is a delta that moves one pixel right and no rows.
  f.bits = {3, 0x12, 0, 0, 0, 2, 1, 0, 3, 0x30, 0, 1};
  out.push_back(f);
  f = indexed;
  f.headerSize = 12;
  // The 12-byte header has no field for the number of colours used, so an 8-bit image needs all
  // 256 entries.
  f.colors.resize(256, 0);
  f.bits = {1, 2, 3, 0, 3, 2, 1, 0};
  out.push_back(f);
  DibFields deep;
  deep.width = 2;
  deep.height = 2;
  deep.bitCount = 24;
  deep.bits = {1, 2, 3, 4, 5, 6, 0, 0, 7, 8, 9, 10, 11, 12, 0, 0};
  out.push_back(deep);
  deep.bitCount = 16;
  deep.compression = 3;
  deep.masks = {0xF800, 0x07E0, 0x001F};
  deep.bits = {1, 2, 3, 4, 5, 6, 7, 8};
  out.push_back(deep);
  // Compression 3 carries over from the 16-bit sample, so the masks still apply.
  deep.bitCount = 32;
  deep.headerSize = 124;
  deep.masks = {0x00FF0000, 0x0000FF00, 0x000000FF};
  deep.bits.assign(16, 0x7F);
  out.push_back(deep);
  return out;
}

void AddSeed(std::vector<Bytes>& seeds, uint8_t reader, const Bytes& bytes) {
  seeds.push_back({reader});
  seeds.back().insert(seeds.back().end(), bytes.begin(), bytes.end());
}

}  // namespace
}  // namespace penmoor

int main(int argc, char** argv) {
  using namespace penmoor;
  std::vector<Bytes> seeds;
  for (const DibFields& f : Samples()) {
    AddSeed(seeds, kPackedReader, PackedDib(f));
    AddSeed(seeds, kFileReader, BmpFile(f));
  }
  return WriteSeedFiles(argc, argv, seeds);
}
