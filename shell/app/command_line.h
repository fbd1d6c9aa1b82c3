// The editor's command line: switches, the page to show, the files to
// open, and the line as one text for the profile and the hand-over to a
// running editor.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace penmoor {

// The arguments behind the program name.
using CommandArguments = std::vector<std::string>;

// True when an argument is exactly "-" or "/" followed by name (case-sensitive). With cut, every such
// argument is removed. Switches count only as whole arguments: "/home/u/Regina.pmr" does not hold "Reg".
bool FindCommandSwitch(CommandArguments& arguments, std::string_view name, bool cut);

// Page names are stored in 32-byte fields with their terminating zero.
inline constexpr size_t kMaxPageNameLength = 31;

struct CommandLineRequest {
  bool clipArt = false;   // "Clipart"
  bool lesson = false;    // "Lesson" (wins over clipArt for the folder)
  std::optional<std::string> pageName;  // "/Page=" argument, at most 31 characters
  std::vector<std::string> paths;       // files to open; for clip art / lessons resolved as
                                        // programFolder + "/Motifry/" or "/Lessons/" + the argument
  bool NewDrawing() const { return paths.empty(); }
};

// Cuts "Clipart", "Lesson" and the page switch; every other argument is a file to open. The page
// switch is "/Page=" or "-Page=" followed by the name, bare or in double quotes; a quoted name
// without its closing quote asks for no page and the argument stays. Empty arguments open nothing.
CommandLineRequest ParseCommandLine(CommandArguments arguments, std::string_view programFolder);

// The command line as one text ("CmdLine" in the profile, the hand-over message) and back; the two
// round-trip any arguments, including blanks and double quotes. An argument that is empty or holds
// white space or a double quote is written in double quotes, with a backslash in front of each
// double quote and backslash inside; outside double quotes a backslash stands for itself.
std::string JoinCommandLine(const CommandArguments& arguments);
CommandArguments SplitCommandLine(std::string_view text);

// The program file's folder without a trailing slash; "/" when it cannot be had.
std::string GetModuleFolder();

// The part of a path before its last '/', empty when there is none; "/" for a file directly in the root.
std::string GetPathFolder(std::string_view path);

}  // namespace penmoor
