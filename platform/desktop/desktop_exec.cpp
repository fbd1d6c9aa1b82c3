/*
 * Escapes text for desktop entries in two layers: Exec quoting first, then the string escaping
 * that applies to the whole file.
 */
#include "platform/desktop/desktop_exec.h"

namespace penmoor {

std::string DesktopStringValue(std::string_view text) {
  std::string escaped;
  for (char c : text) {
    switch (c) {
      case '\\': escaped += "\\\\"; break;
      case '\n': escaped += "\\n"; break;
      case '\t': escaped += "\\t"; break;
      case '\r': escaped += "\\r"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

std::string DesktopExecArgument(std::string_view argument) {
  constexpr std::string_view kReserved = " \t\n\"'\\><~|&;$*?#()`";
  const bool quote =
      argument.empty() || argument.find_first_of(kReserved) != std::string_view::npos;
  std::string quoted = quote ? "\"" : "";
  for (char c : argument) {
    if (quote && (c == '"' || c == '`' || c == '$' || c == '\\')) quoted += '\\';
    if (c == '%') quoted += '%';  // a literal percent sign, not a field code
    quoted += c;
  }
  if (quote) quoted += '"';
  // The backslashes added above are doubled here: a$b becomes "a\$b" and then "a\\$b". An empty
  // argument stays visible as "".
  return DesktopStringValue(quoted);
}

}  // namespace penmoor
