// libFuzzer target for enhanced metafiles: the checked reader, then the
// player, the path recorder and the import on whatever it accepts.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/metafile_fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace penmoor;
  std::optional<EnhMetaFile> file = EnhMetaFile::FromBytes(std::vector<uint8_t>(data, data + size));
  if (file) CheckMetafile(*file);
  return 0;
}
