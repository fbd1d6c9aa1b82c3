// Metafiles held in memory (a file's bytes, the clipboard's, a drop's) as
// editable objects under a target, at the size their headers give.
#pragma once

#include <cstdint>
#include <vector>

namespace penmoor {

class CPicObj;

enum class MetafileImport { kImported, kFailed, kNotThisFormat };

// An enhanced metafile: its frame (0.01 mm) becomes the size in twips,
// saturated when the frame is wider than 32 bits hold. False when the
// bytes are no enhanced metafile.
bool ImportEnhMetaFileBytes(std::vector<uint8_t> bytes, CPicObj& target);

// A placeable Windows metafile: kNotThisFormat without the placeable key
// or with 0 units per inch, which names no size.
MetafileImport ImportPlaceableMetaFileBytes(const std::vector<uint8_t>& file, CPicObj& target);

}  // namespace penmoor
