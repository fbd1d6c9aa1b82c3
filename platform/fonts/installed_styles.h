// The styles of the installed scalable fonts, one per face fontconfig
// lists, with the tables a caller may want to read from each.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace penmoor {

struct InstalledFontStyle {
  std::string family;    // the first (untranslated) family name
  std::string fullName;  // "Liberation Sans Bold"; the family and style when the font gives none
  bool bold;             // weight above 400 on the OpenType scale
  bool italic;           // italic or oblique
  std::string file;
  int index;             // the face within its file
  // The PostScript name fontconfig read from the font, empty when none.
  std::string postScriptName = {};
  // TrueType and OpenType files hold tables; Type 1 files have none.
  bool hasTables = true;
};

// Every scalable style fontconfig knows, in its order.
std::vector<InstalledFontStyle> ScalableFontStyles();

// Visits each style with the bytes of one of its tables (empty when the
// face has none or cannot be opened); faces without tables are not opened.
void ForEachStyleTable(const std::vector<InstalledFontStyle>& styles, uint32_t tag,
                       const std::function<void(const InstalledFontStyle&, const std::vector<uint8_t>&)>& visit);

}  // namespace penmoor
