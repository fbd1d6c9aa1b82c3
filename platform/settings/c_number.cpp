#include "platform/settings/c_number.h"

#include <charconv>
#include <limits>
#include <system_error>

namespace penmoor {

std::string FormatCInt(int32_t value) {
  // Room for the sign and the ten digits of the widest 32-bit value.
  char digits[std::numeric_limits<int32_t>::digits10 + 2];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  return std::string(digits, result.ptr);
}

std::optional<int32_t> ParseCInt(std::string_view text) {
  int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return value;
}

}  // namespace penmoor
