/*
 * Formats the width with two decimals and then trims it: 30 twips become "1.50", then "1.5", then
 * "1.5 pt" in the wide layout.
 */
#include "shell/controls/thickness_text.h"

#include <cstdio>

#include "platform/ui/string_table.h"

namespace penmoor {
namespace {

constexpr int32_t kTwipsPerPoint = 20;

}  // namespace

std::string CustomThicknessText(int32_t widthTwips, bool wideLayout) {
  char digits[32];
  std::snprintf(digits, sizeof digits, "%.2f", static_cast<double>(widthTwips) / kTwipsPerPoint);
  std::string text = digits;
  bool droppedZero = false;
  while (!text.empty() && text.back() == '0') {
    text.pop_back();
    droppedZero = true;
  }
  // Trimming stops at the point, so 200 twips keep the zero of "10." and end as "10 pt" or "10.0".
  if (!text.empty() && text.back() == '.') {
    if (wideLayout) {
      text.back() = ' ';
    } else {
      text += '0';
    }
  } else if (droppedZero) {
    text += ' ';
  }
  if (wideLayout) text += LoadString(widthTwips > kTwipsPerPoint ? kStrPoint : kStrPoints);
  return text;
}

}  // namespace penmoor
