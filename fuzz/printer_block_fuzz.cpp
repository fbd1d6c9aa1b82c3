// libFuzzer target for the printer blocks drawings store: the first two
// bytes give the device-mode block's length, its bytes follow, the rest
// is the device-names block. Reading never goes past either block, and a
// choice that reads back is written and read again unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "platform/print/printer_blocks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace penmoor;
  if (size < 2) return 0;
  const size_t modeSize = std::min<size_t>(static_cast<size_t>(data[0] | data[1] << 8), size - 2);
  const std::vector<uint8_t> mode(data + 2, data + 2 + modeSize);
  const std::vector<uint8_t> names(data + 2 + modeSize, data + size);
  const std::optional<PrinterChoice> choice = DecodePrinterBlocks(mode, names);
  if (!choice) return 0;
  const std::optional<PrinterChoice> again = DecodePrinterBlocks(EncodeDevMode(*choice), EncodeDevNames(*choice));
  if (!again || !(*again == *choice)) {
    std::fprintf(stderr, "printer block fuzz: a choice read back as another\n");
    std::abort();
  }
  return 0;
}
