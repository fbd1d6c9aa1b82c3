// The string table's entries.
#include "platform/ui/string_table.h"

namespace penmoor {
namespace {

// Built on first use, so entries can be registered during static initialisation, whatever order
// the source files are initialised in.
TextTable& Table() {
  static TextTable table;
  return table;
}

}  // namespace

void TextTable::Register(std::span<const StringEntry> entries) {
  for (const StringEntry& entry : entries) texts_[entry.id] = entry.text;
}

std::string TextTable::Find(uint32_t id) const {
  auto it = texts_.find(id);
  return it == texts_.end() ? std::string() : it->second;
}

void RegisterStrings(std::span<const StringEntry> entries) { Table().Register(entries); }

std::string LoadString(uint32_t id) { return Table().Find(id); }

std::string FormatString1(uint32_t id, const std::string& arg) {
  std::string text = LoadString(id);
  constexpr std::string_view kMarker = "%1";
  // The search resumes behind the inserted text, so a "%1" inside arg stays as it is and cannot
  // loop forever: "Open %1" with "a%1" gives "Open a%1".
  for (size_t at = text.find(kMarker); at != std::string::npos; at = text.find(kMarker, at + arg.size())) {
    text.replace(at, kMarker.size(), arg);
  }
  return text;
}

}  // namespace penmoor
