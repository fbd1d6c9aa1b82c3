// The PostScript names of installed fonts: read from a font's "name"
// table, or made from its full name when the table has none usable.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace penmoor {

// The longest names the font map keeps (its 32- and 64-byte fields
// less the terminator).
inline constexpr std::size_t kMaxMapFaceName = 31;
inline constexpr std::size_t kMaxPostScriptName = 63;

// A name PostScript can take as one literal name: 1 to 63 printable
// characters, none of them blank or a delimiter.
bool IsUsablePostScriptName(std::string_view name);

// The last usable PostScript name (name id 6) of a "name" table among the
// records with encoding and language 0; records that reach outside the
// table are skipped. Unicode platforms' names are decoded from UTF-16
// when they hold ASCII only. Empty when there is none.
std::string PostScriptNameFromTable(const uint8_t* table, std::size_t size);

// A full name as a PostScript name: blanks become underscores, "(" and
// ")" become "*"; cut to the longest name kept.
std::string MangleFaceName(std::string_view fullName);

// The table's name, else the mangled full name.
std::string GetPostScriptFontName(const uint8_t* nameTable, std::size_t size, std::string_view fullName);

}  // namespace penmoor
