// The Mac OS Roman character set, as the re-encoded fonts of PostScript
// output carry it (its form without the euro: currency at 0xDB).
#pragma once

#include <cstdint>

namespace penmoor {

// The glyph names of the codes 128 to 255.
extern const char* const kMacRomanGlyphNames[128];

// The Mac OS Roman code of a Unicode character: ASCII as itself, the
// upper half from its table; -1 when the set has none.
int32_t UnicodeToMacRoman(char32_t unicode);

// A byte of a single-byte character set as Mac OS Roman; -1 when the set
// has no character there or Mac OS Roman lacks it.
int32_t ByteToMacRoman(uint8_t charSet, uint8_t byte);

}  // namespace penmoor
