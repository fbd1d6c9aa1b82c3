// The string table's entries.
#include "platform/ui/string_table.h"

#include <unordered_map>

namespace penmoor {
namespace {

std::unordered_map<uint32_t, std::string>& Table() {
  static std::unordered_map<uint32_t, std::string> table;
  return table;
}

}  // namespace

void RegisterStrings(std::span<const StringEntry> entries) {
  for (const StringEntry& entry : entries) Table()[entry.id] = entry.text;
}

std::string LoadString(uint32_t id) {
  auto it = Table().find(id);
  return it == Table().end() ? std::string() : it->second;
}

std::string FormatString1(uint32_t id, const std::string& arg) {
  std::string text = LoadString(id);
  constexpr std::string_view kMarker = "%1";
  for (size_t at = text.find(kMarker); at != std::string::npos; at = text.find(kMarker, at + arg.size())) {
    text.replace(at, kMarker.size(), arg);
  }
  return text;
}

}  // namespace penmoor
