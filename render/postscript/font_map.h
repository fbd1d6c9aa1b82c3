// The font map: which PostScript name a text style's face prints as, and
// which face a PostScript name in a foreign file stands for. Built once,
// at the first lookup, from the installed scalable fonts and the map file
// "psfont.txt" beside the program; kept until the program ends.
//
// A map file line reads PostScriptName=Face Name/flags, the flags being
// B (bold), I (italic) and D (a default that installed fonts override);
// a line starting with ";" is a comment.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fonts/installed_styles.h"

namespace penmoor {

struct TextStyle;

// Priorities of entries, also passed on as lookup flags: bit 1 asks for
// the font to be re-encoded, so default lines (D) keep the font's own
// encoding.
inline constexpr int8_t kDefaultLinePriority = 1;
inline constexpr int8_t kInstalledPriority = 2;
inline constexpr int8_t kMapLinePriority = 3;
inline constexpr int16_t kReencodeFontFlag = 0x2;

// Map lines longer than this are ignored.
inline constexpr std::size_t kMaxFontMapLine = 254;

struct FontMapEntry {
  std::string faceName;        // at most 31 bytes
  std::string postScriptName;  // a usable PostScript name
  bool bold;
  bool italic;
  int8_t priority;
};

// 2 equal, 1 one is a prefix of the other, 0 different; "_" and "-" read
// as blanks.
int ComparePostScriptNames(std::string_view a, std::string_view b);

// One map file line as an entry; false for comments and for lines that
// are malformed, too long or whose names do not fit.
bool ParseFontMapLine(std::string_view line, FontMapEntry& out);

class FontMap {
 public:
  // Each style with the PostScript name from its "name" table.
  void AddInstalledFonts(const std::vector<InstalledFontStyle>& styles);
  void AddInstalledFont(const InstalledFontStyle& style, const std::vector<uint8_t>& nameTable);
  // The lines of a map file's text, in order; later lines are newer.
  void AddMapText(std::string_view text);
  // False when the file cannot be read.
  bool AddMapFile(const std::string& path);
  void Add(FontMapEntry entry) { entries_.push_back(std::move(entry)); }

  // outName receives "Courier" and outFlags 0 when no face matches;
  // otherwise the best entry's name and priority. True when a face matched.
  bool MapFontToPostScript(const TextStyle& style, std::string& outName, int16_t* outFlags) const;
  // The default style with the best entry's face, bold and italic; an
  // exact name beats a prefix, then the higher priority, then the newer.
  bool MapPostScriptToFont(std::string_view psName, TextStyle& outStyle) const;

  // Oldest first; lookups walk them newest first.
  const std::vector<FontMapEntry>& Entries() const { return entries_; }

 private:
  std::vector<FontMapEntry> entries_;
};

// The program's map file; set once at start-up, before the first lookup.
// Unset, the map holds the installed fonts alone.
void SetFontMapFile(const std::string& path);

// The process-wide map, built on first use.
const FontMap& LoadFontMap();
bool MapFontToPostScript(const TextStyle& style, std::string& outName, int16_t* outFlags);
bool MapPostScriptToFont(std::string_view psName, TextStyle& outStyle);

}  // namespace penmoor
