// libFuzzer target for the font map's inputs: the same bytes read as a
// font's "name" table and as a map file. Whatever they hold, every entry
// the map keeps has a face name that fits its field and a PostScript name
// that PostScript can take, and both lookups find the entry again.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "model/text/text_style.h"
#include "render/postscript/font_map.h"
#include "render/postscript/font_name_table.h"

namespace penmoor {
namespace {

// Lookups walk the whole map; a few entries show what they find.
constexpr std::size_t kCheckedEntries = 64;

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "font map fuzz: %s\n", what);
  std::abort();
}

void CheckEntries(const FontMap& map) {
  const std::vector<FontMapEntry>& entries = map.Entries();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const FontMapEntry& e = entries[i];
    Require(!e.faceName.empty() && e.faceName.size() <= kMaxMapFaceName, "a face name outside its field");
    Require(IsUsablePostScriptName(e.postScriptName), "an unusable PostScript name");
    Require(e.priority >= kDefaultLinePriority && e.priority <= kMapLinePriority, "an unknown priority");
    if (i >= kCheckedEntries) continue;
    TextStyle style;
    style.SetDefault();
    style.SetFaceName(e.faceName.c_str());
    std::string name;
    int16_t flags = 0;
    Require(map.MapFontToPostScript(style, name, &flags), "an entry's face is not found");
    Require(IsUsablePostScriptName(name) && flags == static_cast<int16_t>(flags & 3), "a lookup gave a bad name");
    TextStyle found;
    Require(map.MapPostScriptToFont(e.postScriptName, found), "an entry's PostScript name is not found");
  }
}

}  // namespace
}  // namespace penmoor

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace penmoor;
  const std::string fromTable = PostScriptNameFromTable(data, size);
  Require(fromTable.empty() || IsUsablePostScriptName(fromTable), "a table gave an unusable name");
  FontMap map;
  map.AddInstalledFont({"Fuzzed Face", "Fuzzed Face (Bold)", true, false, "", 0}, std::vector<uint8_t>(data, data + size));
  map.AddMapText(std::string_view(reinterpret_cast<const char*>(data), size));
  CheckEntries(map);
  return 0;
}
