// Illustrator files keep their text in Mac OS Roman, as their encoding
// vector names it; a text style keeps its characters in its font's
// character set. Characters the other side has no code for become "?".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace penmoor {

std::string MacRomanToCharSet(std::string_view macRoman, uint8_t charSet);

// Double-byte characters of the set are no Mac OS Roman characters: each
// becomes one "?", so no pair is ever split.
std::string CharSetToMacRoman(std::string_view bytes, uint8_t charSet);

}  // namespace penmoor
