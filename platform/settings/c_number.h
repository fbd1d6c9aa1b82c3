// Integers as text in the C locale, whatever the user's locale says: the
// profile and the settings' own strings are read back on machines with
// other locales, so digit grouping or a locale's signs must never reach
// them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace penmoor {

std::string FormatCInt(int32_t value);

// The whole text must be one decimal integer that fits in 32 bits, with
// an optional minus sign; anything else is not a number.
std::optional<int32_t> ParseCInt(std::string_view text);

}  // namespace penmoor
