/*
 * Converts between text and numbers with from_chars and to_chars, which ignore the locale. The
 * parsers share ParseWhole, which wants a number right to the last character once the blanks are
 * off. The int16 parser goes through the real one and so inherits its refusal of infinities and
 * NaN.
 */
#include "render/interchange/dxf_numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace penmoor {
namespace {

std::string_view Trimmed(std::string_view s) {
  const auto isSpace = [](char c) { return c == ' ' || c == '\t'; };
  while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
  // from_chars takes no plus sign.
  if (s.size() > 1 && s.front() == '+') s.remove_prefix(1);
  return s;
}

template <class Number>
std::optional<Number> ParseWhole(std::string_view line) {
  const std::string_view s = Trimmed(line);
  Number value{};
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  // Rejects a blank line, a value out of Number's range and leftovers such as the x of 12x.
  if (s.empty() || error != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

}  // namespace

double ClampedDxfReal(double v, double lo, double hi) { return v >= lo ? (v <= hi ? v : hi) : lo; }

std::string FormatDxfReal3(double value) {
  // Three digits with sign and exponent, as in -1.23e-308, fit easily.
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 3);
  return std::string(buffer, result.ptr);
}

std::optional<int32_t> ParseDxfCode(std::string_view line) { return ParseWhole<int32_t>(line); }

std::optional<double> ParseDxfReal(std::string_view line) {
  const std::optional<double> value = ParseWhole<double>(line);
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

std::optional<int16_t> ParseDxfInt16(std::string_view line) {
  // Some writers put a real where a whole number belongs.
  const std::optional<double> value = ParseDxfReal(line);
  if (!value) return std::nullopt;
  // Clamped before the cast, which is undefined for a double outside int16. 7.9 gives 7, -7.9
  // gives -7 and 40000 gives 32767.
  return static_cast<int16_t>(ClampedDxfReal(std::trunc(*value), INT16_MIN, INT16_MAX));
}

}  // namespace penmoor
