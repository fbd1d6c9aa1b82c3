// Edits of an INI file that keep every other line as it stands: comments,
// order, blank lines and line ends. Section and key names are written and
// matched as QSettings stores them ("First time" is "First%20time"), and
// values are written quoted so that QSettings reads them back unchanged.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace penmoor {

class IniText {
 public:
  explicit IniText(std::string_view text);

  // Removes every line of `key` in every section named `section`.
  void RemoveKey(std::string_view section, std::string_view key);
  // Replaces the first line of `key` in the section, or adds one after the
  // section's last line, or adds the section at the end.
  void SetValue(std::string_view section, std::string_view key, std::string_view value);
  std::string Text() const;

 private:
  struct Line {
    std::string text;  // without its line end
    std::string end;   // "\n", "\r\n", or empty for a last line without one
  };
  std::string LineEnd() const;
  std::vector<Line> lines_;
};

// A section or key name as QSettings writes it in an INI file.
std::string IniEscapedKey(std::string_view key);
// A string value as QSettings reads it back unchanged.
std::string IniQuotedValue(std::string_view value);

}  // namespace penmoor
