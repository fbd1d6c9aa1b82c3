// Quoting for desktop entries: string values and the arguments of Exec.
#pragma once

#include <string>
#include <string_view>

namespace penmoor {

// Backslashes and control characters escaped as in any string value.
std::string DesktopStringValue(std::string_view text);

// One argument of a desktop entry's Exec line, quoted where it holds blanks
// or other reserved characters and escaped as a string value of the file.
std::string DesktopExecArgument(std::string_view argument);

}  // namespace penmoor
