/*
 * Passes one printer set-up block to or from an archive, as a 16-bit length followed by its bytes.
 */
#include "model/document/print_settings.h"

#include "platform/framework/archive.h"

namespace penmoor {
namespace {

constexpr std::size_t kMaxBlockSize = 0xFFFF;

}  // namespace

void SerializeGlobalBlock(Archive& archive, std::vector<uint8_t>& block) {
  if (archive.IsStoring()) {
    const bool fits = block.size() <= kMaxBlockSize;
    archive.WriteU16(fits ? static_cast<uint16_t>(block.size()) : 0);
    if (fits && !block.empty()) archive.WriteBytes(block.data(), block.size());
    return;
  }
  // Replaces what the block held; a length of 0 leaves it empty and reads nothing more.
  block.assign(archive.ReadU16(), 0);
  if (!block.empty()) archive.ReadBytes(block.data(), block.size());
}

}  // namespace penmoor
