// The setup information file: "[Section]" headers, then lines of fields
// separated by commas, with an optional "key =" in front. A field may be
// double-quoted to hold commas or blanks ("" is a quote in it); ";" starts
// a comment line. Section names compare without regard to case.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace penmoor {

struct InfLine {
  std::string key;
  std::vector<std::string> fields;
};

class InfFile {
 public:
  static InfFile Parse(std::string_view text);
  static std::optional<InfFile> Open(const std::filesystem::path& file);

  // The lines of a section; empty when there is no such section.
  const std::vector<InfLine>& Section(std::string_view name) const;
  // Field `field` (from 1) of the first line with `key` in `section`.
  std::optional<std::string> KeyField(std::string_view section, std::string_view key,
                                      size_t field) const;

 private:
  std::map<std::string, std::vector<InfLine>> sections_;
};

// One field written so that Parse reads it back as it stands.
std::string InfField(std::string_view text);

}  // namespace penmoor
