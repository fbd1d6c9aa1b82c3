// The string table: the program's texts by id. Each part of the program
// registers its own entries at start-up; an id nobody registered reads as
// the empty string.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>

namespace penmoor {

struct StringEntry {
  uint32_t id;
  const char* text;
};

// Texts by id, for the string table and other tables of texts; a later
// entry for an id replaces the earlier one, an unknown id reads as "".
class TextTable {
 public:
  void Register(std::span<const StringEntry> entries);
  std::string Find(uint32_t id) const;

 private:
  std::unordered_map<uint32_t, std::string> texts_;
};

// A later entry for the same id replaces the earlier one.
void RegisterStrings(std::span<const StringEntry> entries);
std::string LoadString(uint32_t id);
// The text of id with each "%1" replaced by arg.
std::string FormatString1(uint32_t id, const std::string& arg);

}  // namespace penmoor
