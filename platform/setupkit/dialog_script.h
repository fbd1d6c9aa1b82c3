// The steps of a dialog script, one a line ("#" starts a comment):
//   dialog ID EVENT [NAME=VALUE | LIST:ITEM=VALUE | ?LIST]...
//                                 answers dialog ID; ?LIST prints the list shown
//   box YES|NO|OK                                       answers a message box
//   progress CANCEL N                                   cancels after N files
// Words are separated by blanks; double quotes keep blanks in a word, and
// inside them a backslash takes the next character as it stands.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace penmoor {

// A script that does not fit the run: the wrong dialog, or too few steps.
class ScriptMismatch : public std::runtime_error {
 public:
  explicit ScriptMismatch(const std::string& what) : std::runtime_error(what) {}
};

struct ScriptStep {
  std::string kind;                 // "dialog", "box" or "progress"
  std::vector<std::string> words;   // the rest of the line
};

std::vector<std::string> ScriptWords(std::string_view line);
std::vector<ScriptStep> ParseDialogScript(std::string_view text);

}  // namespace penmoor
