/*
 * Turns byte counts and folder paths into short display text, without rounding kilobytes up or
 * splitting a character of a long path.
 */
#include "setup/stagewell/size_text.h"

#include <cstdio>

namespace penmoor {

std::string MegabytesText(int64_t bytes) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f MB", double(bytes) / 1024.0 / 1024.0);
  return text;
}

std::string KilobytesText(int64_t bytes) { return std::to_string(bytes / 1024) + " K"; }

std::string ShortFolderText(std::string_view folder) {
  constexpr size_t kLongest = 23;
  constexpr size_t kKept = 22;
  size_t characters = 0;
  size_t cut = folder.size();
  for (size_t i = 0; i < folder.size(); ++i) {
    if ((static_cast<unsigned char>(folder[i]) & 0xC0) == 0x80) continue;  // continuation byte
    // The cut is the byte where character 23 begins. A path of 23 characters is still shown whole;
    // one of 24 becomes 22 and "...".
    if (characters == kKept) cut = i;
    ++characters;
  }
  if (characters <= kLongest) return std::string(folder);
  return std::string(folder.substr(0, cut)) + "...";
}

}  // namespace penmoor
