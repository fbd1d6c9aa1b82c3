// Numbers of DXF files in the C locale whatever the user's locale: the
// file's readers everywhere expect a full stop for the decimal point.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace penmoor {

// A real with at most three significant digits, as printf's %.3g.
std::string FormatDxfReal3(double value);

// The group code of a code line (spaces around it allowed).
std::optional<int32_t> ParseDxfCode(std::string_view line);
// A finite real; infinities, NaN and anything else are no number.
std::optional<double> ParseDxfReal(std::string_view line);
// v within lo..hi; NaN, which no comparison holds for, gives lo.
double ClampedDxfReal(double v, double lo, double hi);

// A whole number saturated into int16 (the codes 60 to 79 of the format).
std::optional<int16_t> ParseDxfInt16(std::string_view line);

}  // namespace penmoor
