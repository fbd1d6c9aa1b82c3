/*
 * Doubles each ampersand in a text: "R&D" becomes "R&&D".
 */
#include "platform/ui/menu_text.h"

namespace penmoor {

std::string DoubledAmpersands(const std::string& text) {
  std::string out;
  for (char c : text) {
    out += c;
    if (c == '&') out += '&';
  }
  return out;
}

}  // namespace penmoor
