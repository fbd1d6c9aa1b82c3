// MeasuredFont: what layout needs of one style's font (metrics, the
// widths of the byte values, the kerning pairs), read once; and the cache
// that gives every slot of a text's style table its font. Slots whose
// styles agree in everything that picks the font share one entry, so a
// colour or spacing change opens no font.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "model/text/text_style.h"
#include "platform/fonts/font_face.h"

namespace penmoor {

struct MeasuredFont {
  // Opened at the size the characters are set at (reduced for
  // superscript and subscript); null when no face could be found at all.
  std::unique_ptr<FontFace> face;
  int32_t ascent = 0;   // of the full-size font: what lines are spaced by
  int32_t descent = 0;
  int32_t inkAscent = 0;  // of the characters' font: their ink boxes
  int32_t inkDescent = 0;
  int16_t shift = 0;    // baseline shift of superscript and subscript (negative rises)
  int32_t widths[256] = {};
  std::vector<KerningPair> pairs;  // sorted; empty unless the style kerns

  // The width of a character code: double-byte codes are measured whole.
  int32_t Width(uint16_t code) const;
  // The kerning amount of the pair, by binary search; 0 when not kerned.
  int32_t Kerning(uint16_t first, uint16_t second) const;
};

// The style attributes that decide the font a style measures with.
inline constexpr TextStyleMask kFontChoiceMask = kStyleSize | kStyleFace | kStyleBold |
                                                 kStyleItalic | kStyleKerning | kStylePosition |
                                                 kStyleKerningOff;
// Kerning applies across two styles when these agree.
inline constexpr TextStyleMask kKerningMatchMask = kStyleSize | kStyleFace | kStyleKerning |
                                                   kStylePosition;

class MeasuredFontCache {
 public:
  // The font of a slot, opened or shared on first use. The style's cached
  // metrics (ascent, descent, average width, the TrueType flag) are
  // filled from the full-size font.
  const MeasuredFont& ForSlot(std::vector<TextStyle>& styles, int slot);
  // The slot now holds another style.
  void Forget(int slot);

 private:
  std::vector<std::shared_ptr<const MeasuredFont>> bySlot_;
};

}  // namespace penmoor
