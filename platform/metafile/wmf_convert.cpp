#include "platform/metafile/enh_metafile.h"

namespace penmoor {

std::optional<EnhMetaFile> ConvertWindowsMetaFile(std::span<const uint8_t>, const MetaFilePicture&) {
  return std::nullopt;
}

}  // namespace penmoor
