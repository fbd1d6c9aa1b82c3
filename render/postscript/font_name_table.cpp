/*
 * Finds a PostScript name for a font by scanning its big-endian name table record by record, and
 * falls back on rewriting the full name. A name from the table has to pass the same test that the
 * font map applies to its lines. Offsets and lengths are checked against the table's size before
 * the text they point to is read.
 */
#include "render/postscript/font_name_table.h"

#include <cstring>

namespace penmoor {
namespace {

constexpr std::size_t kHeaderSize = 6;
constexpr std::size_t kRecordSize = 12;
constexpr uint16_t kPostScriptNameId = 6;
constexpr uint16_t kUnicodePlatform = 0;
constexpr uint16_t kWindowsPlatform = 3;

uint16_t Word(const uint8_t* p) { return static_cast<uint16_t>(p[0] << 8 | p[1]); }

// Two-byte big-endian characters, each of them ASCII; anything else
// gives an empty name.
std::string FromAsciiUtf16(const uint8_t* p, std::size_t length) {
  if (length % 2 != 0) return {};
  std::string name;
  for (std::size_t i = 0; i < length; i += 2) {
    const uint16_t c = Word(p + i);
    if (c == 0 || c > 0x7E) return {};
    name.push_back(static_cast<char>(c));
  }
  return name;
}

}  // namespace

bool IsUsablePostScriptName(std::string_view name) {
  if (name.empty() || name.size() > kMaxPostScriptName) return false;
  for (char c : name) {
    // strchr would also find the terminating NUL, but a NUL has already failed the first test, as
    // bytes above 127 do where char is signed.
    if (c <= ' ' || c > '~' || std::strchr("()<>[]{}/%", c) != nullptr) return false;
  }
  return true;
}

std::string PostScriptNameFromTable(const uint8_t* table, std::size_t size) {
  if (table == nullptr || size < kHeaderSize) return {};
  const std::size_t count = Word(table + 2);
  const std::size_t strings = Word(table + 4);
  std::string found;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t at = kHeaderSize + i * kRecordSize;
    if (at + kRecordSize > size) break;
    const uint8_t* record = table + at;
    if (Word(record + 2) != 0 || Word(record + 4) != 0 || Word(record + 6) != kPostScriptNameId) continue;
    const std::size_t length = Word(record + 8);
    const std::size_t offset = strings + Word(record + 10);
    // The offset is tested first, because size - offset would wrap round if it were the larger.
    if (offset > size || length > size - offset) continue;
    const uint16_t platform = Word(record);
    const uint8_t* text = table + offset;
    std::string name = platform == kUnicodePlatform || platform == kWindowsPlatform
                           ? FromAsciiUtf16(text, length)
                           : std::string(reinterpret_cast<const char*>(text), length);
    if (IsUsablePostScriptName(name)) found = std::move(name);
  }
  return found;
}

// "Foo Sans (Bold)" becomes "Foo_Sans_*Bold*". Characters are replaced one for one, so the cut
// made first still holds.
std::string MangleFaceName(std::string_view fullName) {
  std::string name(fullName.substr(0, kMaxPostScriptName));
  for (char& c : name) {
    if (c == ' ') c = '_';
    if (c == '(' || c == ')') c = '*';
  }
  return name;
}

std::string GetPostScriptFontName(const uint8_t* nameTable, std::size_t size, std::string_view fullName) {
  std::string name = PostScriptNameFromTable(nameTable, size);
  return name.empty() ? MangleFaceName(fullName) : name;
}

}  // namespace penmoor
