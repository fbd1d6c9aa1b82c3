// Pictures other programs offer, as objects of the view's edited group,
// frontmost and selected: a metafile as a group of editable shapes, a
// bitmap as a bitmap object. Inside the caller's change; data that cannot
// be read throws the archive's error.
#pragma once

#include <cstdint>
#include <vector>

namespace penmoor {

class CTabloView;

// A metafile that yields nothing adds nothing.
void ReadEnhMetafile(CTabloView& view, const std::vector<uint8_t>& bytes);
void ReadWindowsMetafile(CTabloView& view, const std::vector<uint8_t>& bytes);
// A Windows bitmap file.
void ReadBmp(CTabloView& view, const std::vector<uint8_t>& bytes);
// Any picture Qt decodes (PNG on the clipboard).
void ReadEncodedBitmap(CTabloView& view, const std::vector<uint8_t>& bytes);

}  // namespace penmoor
