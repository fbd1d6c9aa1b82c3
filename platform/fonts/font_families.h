// The font families a user can choose for text: the scalable families
// fontconfig knows, each under its first (untranslated) name.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace penmoor {

struct FontFamily {
  std::string name;
  uint8_t charSet;         // the set its text is written in
  uint8_t pitchAndFamily;  // as FontRequest reads it
};

// Sorted by name, ignoring case, each name once. Read from fontconfig on
// every call: callers keep what they need.
std::vector<FontFamily> ScalableFontFamilies();

}  // namespace penmoor
