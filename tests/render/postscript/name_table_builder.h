// Builds TrueType "name" tables record by record, for the font naming
// tests and the fuzzer's seeds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace penmoor {

struct NameRecordFields {
  uint16_t platform;
  uint16_t encoding;
  uint16_t language;
  uint16_t nameId;
  std::string bytes;
  // Overrides of the stored length and offset, for damaged tables.
  int32_t length = -1;
  int32_t offset = -1;
};

inline void PutWord(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v >> 8));
  out.push_back(static_cast<uint8_t>(v));
}

inline std::vector<uint8_t> BuildNameTable(const std::vector<NameRecordFields>& records) {
  std::vector<uint8_t> table;
  PutWord(table, 0);
  PutWord(table, static_cast<uint32_t>(records.size()));
  PutWord(table, static_cast<uint32_t>(6 + 12 * records.size()));
  std::string strings;
  for (const NameRecordFields& r : records) {
    PutWord(table, r.platform);
    PutWord(table, r.encoding);
    PutWord(table, r.language);
    PutWord(table, r.nameId);
    PutWord(table, static_cast<uint32_t>(r.length >= 0 ? r.length : static_cast<int32_t>(r.bytes.size())));
    PutWord(table, static_cast<uint32_t>(r.offset >= 0 ? r.offset : static_cast<int32_t>(strings.size())));
    strings += r.bytes;
  }
  table.insert(table.end(), strings.begin(), strings.end());
  return table;
}

inline std::string Utf16(const std::string& ascii) {
  std::string out;
  for (char c : ascii) {
    out.push_back('\0');
    out.push_back(c);
  }
  return out;
}

}  // namespace penmoor
