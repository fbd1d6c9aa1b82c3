/*
 * Formats numbers through to_chars, which ignores the locale, then drops the sign from a result
 * that shows only zeros.
 */
#include "render/interchange/ai_numbers.h"

#include <charconv>
#include <cmath>

namespace penmoor {
namespace {

std::string Format(double value, std::chars_format form, int precision) {
  char buffer[64];
  const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer, value, form, precision);
  std::string text(buffer, written.ptr);
  // "-0" and "-0.0" are zero.
  if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  return text;
}

}  // namespace

std::string GeneralNumber(double value, int digits) { return Format(value, std::chars_format::general, digits); }

// -0.04 rounds to "-0.0" and is written "0.0", while -0.06 stays "-0.1".
std::string OneDecimal(double value) { return Format(value, std::chars_format::fixed, 1); }

}  // namespace penmoor
