/*
 * Parses INF text into named sections of lines, each with an optional key and a list of fields. A
 * bracketed name selects the section, and the lines after it are divided by KeyEnd and SplitFields
 * and added there. Section names are stored and looked up in lower case, whereas KeyField compares
 * keys exactly. InfField goes the other way and quotes a text so that SplitFields gives it back.
 */
#include "platform/setupkit/inf_file.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "platform/setupkit/text_lines.h"

namespace penmoor {
namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  // Only A to Z change, whatever the locale: 'A' is 65, and adding 32 gives 97, 'a'.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return char(c >= 'A' && c <= 'Z' ? c + 32 : c); });
  return lower;
}

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Splits at commas outside quotes; a quoted field loses its quotes.
std::vector<std::string> SplitFields(std::string_view text) {
  std::vector<std::string> fields;
  std::string field;
  bool quoted = false;
  bool wasQuoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      // Two quotes inside a quoted field stand for one, so the second is skipped and the field
      // goes on.
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        field += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        field += c;
      }
    } else if (c == ',') {
      // Blanks are trimmed only from unquoted fields; inside quotes they belong to the value.
      fields.push_back(wasQuoted ? field : std::string(Trim(field)));
      field.clear();
      wasQuoted = false;
    } else if (c == '"' && Trim(field).empty()) {
      // A quote opens a quoted field only when nothing but blanks came before it, and those are
      // dropped. In 5" disk the quote is an ordinary character.
      field.clear();
      quoted = wasQuoted = true;
    } else if (!wasQuoted) {
      field += c;
    }
  }
  // No comma follows the last field, so it is added here; even empty text yields one empty field.
  fields.push_back(wasQuoted ? field : std::string(Trim(field)));
  return fields;
}

// The position of the "=" that ends a key: the first one outside quotes,
// when no quote comes before it.
size_t KeyEnd(std::string_view line) {
  // name="x=y" ends its key at the first "=", while "a=b",c has a quote before it and so has no
  // key.
  const size_t equals = line.find('=');
  if (equals == std::string_view::npos) return equals;
  return line.substr(0, equals).find('"') == std::string_view::npos ? equals
                                                                     : std::string_view::npos;
}

// Section returns a reference, so a missing section needs an empty list that outlives the call.
const std::vector<InfLine> kNoLines;

}  // namespace

InfFile InfFile::Parse(std::string_view text) {
  InfFile file;
  std::vector<InfLine>* section = nullptr;
  ForEachLine(text, [&](std::string_view raw) {
    const std::string_view line = Trim(raw);
    if (line.empty() || line.front() == ';') return;
    if (line.front() == '[') {
      const size_t close = line.find(']');
      // A name that comes up again selects the section already there, and its lines are added to
      // the earlier ones. Without a closing bracket the name runs to the end of the line.
      section = &file.sections_[Lower(Trim(line.substr(1, close == std::string_view::npos
                                                              ? std::string_view::npos
                                                              : close - 1)))];
      return;
    }
    // Lines before the first section name belong nowhere and are dropped.
    if (!section) return;
    InfLine entry;
    std::string_view rest = line;
    if (const size_t equals = KeyEnd(line); equals != std::string_view::npos) {
      entry.key = std::string(Trim(line.substr(0, equals)));
      rest = line.substr(equals + 1);
    }
    entry.fields = SplitFields(rest);
    section->push_back(std::move(entry));
  });
  return file;
}

std::optional<InfFile> InfFile::Open(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return Parse(text);
}

const std::vector<InfLine>& InfFile::Section(std::string_view name) const {
  const auto found = sections_.find(Lower(name));
  return found == sections_.end() ? kNoLines : found->second;
}

std::optional<std::string> InfFile::KeyField(std::string_view section, std::string_view key,
                                             size_t field) const {
  for (const InfLine& line : Section(section)) {
    if (line.key != key) continue;
    // Fields count from 1. The first line with the key decides: if it lacks the field, later lines
    // with the same key are not tried.
    if (field == 0 || field > line.fields.size()) return std::nullopt;
    return line.fields[field - 1];
  }
  return std::nullopt;
}

std::string InfField(std::string_view text) {
  std::string field = "\"";
  for (char c : text) {
    // Doubles each quote, the form SplitFields undoes: say "hi" becomes "say ""hi""".
    if (c == '"') field += '"';
    field += c;
  }
  return field + "\"";
}

}  // namespace penmoor
