/*
 * Keeps an ordered list of face and PostScript name pairs and searches it in both directions.
 * Installed fonts go in first, named from their own tables where possible, and the lines of the
 * map file after them. Both lookups walk the list backwards and replace the best entry only with a
 * better one, so the newer of two equals wins. The free functions share one map, built at the
 * first lookup, so the map file has to be set before that.
 */
#include "render/postscript/font_map.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "model/text/text_style.h"
#include "platform/fonts/font_face.h"
#include "render/postscript/font_name_table.h"

namespace penmoor {
namespace {

// Italic outweighs the rest: a default line matching it alone scores 1 + 5 = 6, a map line
// matching only bold 3 + 2 = 5. Bold weighs less: a default line matching bold alone and a map
// line matching neither both score 3, and the newer wins.
constexpr int kScoreItalic = 5;
constexpr int kScoreBold = 2;

// A face name a text style can hold whole: 1 to 31 bytes, no control
// characters (a NUL would end it early).
bool IsUsableFaceName(std::string_view face) {
  if (face.empty() || face.size() > kMaxMapFaceName) return false;
  return std::none_of(face.begin(), face.end(), [](char c) { return static_cast<unsigned char>(c) < ' '; });
}

char Folded(char c) { return c == '_' || c == '-' ? ' ' : c; }

std::string& MapFilePath() {
  static std::string path;
  return path;
}

}  // namespace

// "Foo-Bold" and "Foo Bold" give 2, "Foo" and "Foo-Bold" give 1. The comparison stops with the
// shorter name, so an empty name is a prefix of any longer one.
int ComparePostScriptNames(std::string_view a, std::string_view b) {
  std::size_t i = 0;
  for (; i < a.size() && i < b.size(); ++i) {
    if (a[i] != b[i] && Folded(a[i]) != Folded(b[i])) return 0;
  }
  return a.size() == b.size() ? 2 : 1;
}

// "Foo-Bold=Foo/BD" gives the name Foo-Bold, the face Foo, bold and the default priority. Flags
// count in any order, but only as capitals. Blanks are not trimmed: one before the equals sign
// makes the name unusable, one after it becomes part of the face. A refused line leaves out
// untouched.
bool ParseFontMapLine(std::string_view line, FontMapEntry& out) {
  if (line.size() > kMaxFontMapLine || line.empty() || line[0] == ';') return false;
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return false;
  const std::size_t slash = line.find('/', equals + 1);
  if (slash == std::string_view::npos) return false;
  const std::string_view postScriptName = line.substr(0, equals);
  const std::string_view face = line.substr(equals + 1, slash - equals - 1);
  if (!IsUsablePostScriptName(postScriptName) || !IsUsableFaceName(face)) return false;
  const std::string_view flags = line.substr(slash + 1);
  out.postScriptName = postScriptName;
  out.faceName = face;
  out.bold = flags.find('B') != std::string_view::npos;
  out.italic = flags.find('I') != std::string_view::npos;
  out.priority = flags.find('D') != std::string_view::npos ? kDefaultLinePriority : kMapLinePriority;
  return true;
}

void FontMap::AddInstalledFonts(const std::vector<InstalledFontStyle>& styles) {
  ForEachStyleTable(styles, FontTag("name"), [this](const InstalledFontStyle& style, const std::vector<uint8_t>& table) {
    AddInstalledFont(style, table);
  });
}

void FontMap::AddInstalledFont(const InstalledFontStyle& style, const std::vector<uint8_t>& nameTable) {
  // A family a text style cannot hold whole could never be matched.
  if (!IsUsableFaceName(style.family)) return;
  // A font without a usable record in its table (Type 1 fonts have no
  // table; many others keep only Windows records) is better named by
  // fontconfig, from the font itself, than by its mangled full name.
  std::string name = PostScriptNameFromTable(nameTable.data(), nameTable.size());
  if (name.empty()) {
    name = IsUsablePostScriptName(style.postScriptName) ? style.postScriptName : MangleFaceName(style.fullName);
  }
  entries_.push_back({style.family, std::move(name), style.bold, style.italic, kInstalledPriority});
}

void FontMap::AddMapText(std::string_view text) {
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    FontMapEntry entry;
    if (ParseFontMapLine(line, entry)) Add(std::move(entry));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
}

bool FontMap::AddMapFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  std::ostringstream text;
  text << file.rdbuf();
  AddMapText(text.str());
  return true;
}

bool FontMap::MapFontToPostScript(const TextStyle& style, std::string& outName, int16_t* outFlags) const {
  outName = "Courier";
  if (outFlags) *outFlags = 0;
  int best = 0;
  for (auto e = entries_.rbegin(); e != entries_.rend(); ++e) {
    if (e->faceName != style.faceName) continue;
    // For a bold upright style, an installed bold face scores 2 + 5 + 2 = 9 and beats a map line
    // for the regular face with 3 + 5 = 8.
    const int score = e->priority + (e->italic == (style.italic != 0) ? kScoreItalic : 0) +
                      (e->bold == (style.bold != 0) ? kScoreBold : 0);
    if (score <= best) continue;
    best = score;
    outName = e->postScriptName;
    if (outFlags) *outFlags = e->priority;
  }
  return best > 0;
}

bool FontMap::MapPostScriptToFont(std::string_view psName, TextStyle& outStyle) const {
  outStyle.SetDefault();
  int bestMatch = 0;
  int bestPriority = 0;
  for (auto e = entries_.rbegin(); e != entries_.rend(); ++e) {
    const int match = ComparePostScriptNames(psName, e->postScriptName);
    // An exact match replaces a prefix match whatever their priorities; priority is compared only
    // between matches of the same kind.
    if (match == 0 || match < bestMatch || (match == bestMatch && e->priority <= bestPriority)) continue;
    bestMatch = match;
    bestPriority = e->priority;
    outStyle.SetFaceName(e->faceName.c_str());
    outStyle.bold = e->bold ? 1 : 0;
    outStyle.italic = e->italic ? 1 : 0;
  }
  return bestMatch > 0;
}

void SetFontMapFile(const std::string& path) { MapFilePath() = path; }

const FontMap& LoadFontMap() {
  // The initialiser runs once, and the map is never deleted, so it stays usable while other static
  // objects are being destroyed.
  static const FontMap* map = [] {
    auto* built = new FontMap;
    built->AddInstalledFonts(ScalableFontStyles());
    if (!MapFilePath().empty()) built->AddMapFile(MapFilePath());
    return built;
  }();
  return *map;
}

bool MapFontToPostScript(const TextStyle& style, std::string& outName, int16_t* outFlags) {
  return LoadFontMap().MapFontToPostScript(style, outName, outFlags);
}

bool MapPostScriptToFont(std::string_view psName, TextStyle& outStyle) {
  return LoadFontMap().MapPostScriptToFont(psName, outStyle);
}

}  // namespace penmoor
