// Whole lines of a text, each without its line end ("\n", "\r\n" or a lone
// "\r"); a last line without one counts as well.
#pragma once

#include <string_view>

namespace penmoor {

template <typename Visit>
void ForEachLine(std::string_view text, Visit&& visit) {
  while (!text.empty()) {
    const size_t end = text.find_first_of("\r\n");
    if (end == std::string_view::npos) {
      visit(text);
      return;
    }
    visit(text.substr(0, end));
    const size_t next = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n'
                            ? end + 2
                            : end + 1;
    text.remove_prefix(next);
  }
}

}  // namespace penmoor
