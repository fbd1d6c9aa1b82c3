/*
 * Changes single values in INI text without disturbing the rest. The constructor splits the text
 * into lines, each kept with its own line end; RemoveKey and SetValue work on that list, and Text
 * joins it again. Lines are matched by decoding the section or key name they hold and comparing it
 * with the name passed in, so callers give names unescaped, with "/" where the file has "\". Only
 * new text goes through IniEscapedKey and IniQuotedValue.
 */
#include "platform/setupkit/ini_text.h"

#include <cstdio>
#include <optional>

namespace penmoor {
namespace {

bool IsPlainKeyCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '-' || c == '.';
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A name as written in the file, "%XX" escapes decoded, "\" as "/", blanks
// around it dropped: two spellings of one key compare equal.
std::string DecodedKey(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  // Blanks are trimmed before decoding, so an escaped blank (%20) at either end of a name
  // survives.
  text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
  std::string key;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 &&
        HexDigit(text[i + 2]) >= 0) {
      // "First%20time" gives 2 * 16 + 0 = 32, a blank. A "%" without two hex digits after it stays
      // a plain "%".
      key += char(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
      i += 2;
    } else {
      key += text[i] == '\\' ? '/' : text[i];
    }
  }
  return key;
}

// The decoded name of a "[section]" line, or nothing for other lines.
std::optional<std::string> SectionName(std::string_view line) {
  const size_t open = line.find_first_not_of(" \t");
  if (open == std::string_view::npos || line[open] != '[') return std::nullopt;
  const size_t close = line.find(']', open);
  if (close == std::string_view::npos) return std::nullopt;
  return DecodedKey(line.substr(open + 1, close - open - 1));
}

std::optional<std::string> KeyName(std::string_view line) {
  const size_t first = line.find_first_not_of(" \t");
  if (first == std::string_view::npos || line[first] == ';' || line[first] == '#') {
    return std::nullopt;
  }
  // The first "=" ends the name, so a value may hold further ones.
  const size_t equals = line.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  return DecodedKey(line.substr(0, equals));
}

}  // namespace

std::string IniEscapedKey(std::string_view key) {
  std::string escaped;
  for (char c : key) {
    if (c == '/') {
      escaped += '\\';
    } else if (IsPlainKeyCharacter(c)) {
      escaped += c;
    } else {
      char code[4];
      // The cast keeps a byte above 127 from being sign-extended to eight hex digits; "%", two
      // digits and the closing null just fill the four bytes.
      std::snprintf(code, sizeof code, "%%%02X", unsigned(static_cast<unsigned char>(c)));
      escaped += code;
    }
  }
  return escaped;
}

std::string IniQuotedValue(std::string_view value) {
  std::string quoted = "\"";
  for (char c : value) {
    switch (c) {
      case '"': quoted += "\\\""; break;
      case '\\': quoted += "\\\\"; break;
      case '\n': quoted += "\\n"; break;
      case '\r': quoted += "\\r"; break;
      case '\t': quoted += "\\t"; break;
      default: quoted += c;
    }
  }
  return quoted + "\"";
}

IniText::IniText(std::string_view text) {
  while (!text.empty()) {
    const size_t end = text.find('\n');
    if (end == std::string_view::npos) {
      lines_.push_back({std::string(text), ""});
      break;
    }
    const bool crlf = end > 0 && text[end - 1] == '\r';
    lines_.push_back({std::string(text.substr(0, crlf ? end - 1 : end)), crlf ? "\r\n" : "\n"});
    text.remove_prefix(end + 1);
  }
}

void IniText::RemoveKey(std::string_view section, std::string_view key) {
  bool inSection = false;
  std::vector<Line> kept;
  kept.reserve(lines_.size());
  for (Line& line : lines_) {
    if (const auto name = SectionName(line.text)) {
      // A later section of another name switches matching off again, and one with the same name
      // switches it back on. Headers are kept even when their section ends up empty.
      inSection = *name == section;
    } else if (inSection && KeyName(line.text) == key) {
      continue;
    }
    kept.push_back(std::move(line));
  }
  lines_ = std::move(kept);
}

void IniText::SetValue(std::string_view section, std::string_view key, std::string_view value) {
  const std::string text = IniEscapedKey(key) + "=" + IniQuotedValue(value);
  bool inSection = false;
  std::optional<size_t> sectionEnd;  // the line after the section's last content line
  for (size_t i = 0; i < lines_.size(); ++i) {
    if (const auto name = SectionName(lines_[i].text)) {
      inSection = *name == section;
      // For a section without content, a new key goes right below its first header.
      if (inSection && !sectionEnd) sectionEnd = i + 1;
      continue;
    }
    if (!inSection) continue;
    if (KeyName(lines_[i].text) == key) {
      // Only the text changes; the line keeps its own line end.
      lines_[i].text = text;
      return;
    }
    // Blank lines do not move the mark, so a new key lands above the gap before the next section:
    // with "[A]", "x=1", "", "[B]" the mark for A is 2, the index of the blank line.
    if (lines_[i].text.find_first_not_of(" \t") != std::string::npos) sectionEnd = i + 1;
  }
  const std::string end = LineEnd();
  const size_t at = sectionEnd.value_or(lines_.size());
  // A last line without its line end gets one when a line follows it.
  if (at == lines_.size() && !lines_.empty() && lines_.back().end.empty()) lines_.back().end = end;
  if (sectionEnd) {
    lines_.insert(lines_.begin() + std::ptrdiff_t(at), Line{text, end});
    return;
  }
  lines_.push_back({"[" + IniEscapedKey(section) + "]", end});
  lines_.push_back({text, end});
}

// The first line decides for added lines; empty text gets "\n".
std::string IniText::LineEnd() const {
  return !lines_.empty() && lines_.front().end == "\r\n" ? "\r\n" : "\n";
}

std::string IniText::Text() const {
  std::string text;
  for (const Line& line : lines_) text += line.text + line.end;
  return text;
}

}  // namespace penmoor
