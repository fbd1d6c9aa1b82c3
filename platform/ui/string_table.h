// The string table: the program's texts by id. Each part of the program
// registers its own entries at start-up; an id nobody registered reads as
// the empty string.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace penmoor {

struct StringEntry {
  uint32_t id;
  const char* text;
};

// A later entry for the same id replaces the earlier one.
void RegisterStrings(std::span<const StringEntry> entries);
std::string LoadString(uint32_t id);
// The text of id with each "%1" replaced by arg.
std::string FormatString1(uint32_t id, const std::string& arg);

}  // namespace penmoor
