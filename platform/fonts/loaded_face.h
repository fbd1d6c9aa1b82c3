// LoadedFace: a font file opened once through FreeType and shared by every
// FontFace on it, with the size-independent values read from its tables
// in font units. FreeType's face is not safe to use from two threads at
// once, so every call into it holds the face's lock.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/fonts/font_face.h"

namespace penmoor {

// A kerning pair in font units between character codes.
struct UnitKerningPair {
  uint16_t first;
  uint16_t second;
  int32_t amount;
};

struct LoadedFace {
  FT_Face face = nullptr;
  std::mutex lock;
  int32_t unitsPerEm = 0;
  int32_t winAscent = 0;
  int32_t winDescent = 0;
  int32_t avgCharWidth = 0;
  bool scalable = false;
  FT_CharMap unicodeMap = nullptr;
  FT_CharMap symbolMap = nullptr;
  // Kerning pairs by character set, built on first use.
  std::map<uint8_t, std::vector<UnitKerningPair>> kerningByCharSet;

  ~LoadedFace();

  // The glyph of a character code; 0 (the missing-character glyph) when
  // the face has none. Called with the lock held.
  FT_UInt GlyphOf(uint8_t charSet, uint16_t code);
};

// The bytes of one of a face's tables, empty when it has none. FreeType
// calls on the face must not run at the same time.
std::vector<uint8_t> LoadSfntTable(FT_Face face, uint32_t tag);

// The face fontconfig matches for a request (its name, weight, slant,
// character set and family), opened once and cached; null when nothing
// can be opened.
std::shared_ptr<LoadedFace> FindLoadedFace(const FontRequest& request);

}  // namespace penmoor
