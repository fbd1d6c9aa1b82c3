// libFuzzer target for Windows metafiles: the first four bytes give the
// picture's extents (0.01 mm, 16 bits each), the rest is the metafile;
// whatever converts goes through the enhanced checks and the import.
#include <cstddef>
#include <cstdint>

#include "fuzz/metafile_fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace penmoor;
  if (size < 4) return 0;
  const MetaFilePicture picture{MM_ANISOTROPIC, data[0] | data[1] << 8, data[2] | data[3] << 8};
  std::optional<EnhMetaFile> file = ConvertWindowsMetaFile(std::span(data + 4, size - 4), picture);
  if (file) CheckMetafile(*file);
  Require(file || picture.xExt == 0 || picture.yExt == 0 || size < 4 + kWmfHeaderSize ||
              !ReadWmfHeader(std::span(data + 4, size - 4)),
          "a metafile with a valid header and picture was refused");
  return 0;
}
