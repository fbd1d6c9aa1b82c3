// Numbers as Illustrator files write them, always in the C locale: the
// general form with a given number of significant digits (as printf's
// %g and %.3g) and the fixed form with one decimal (%.1f). A value that
// rounds to zero is written without a sign.
#pragma once

#include <string>

namespace penmoor {

// Significant digits of the general forms: %g writes 6, the colour and
// size forms 3, the text matrix 4.
std::string GeneralNumber(double value, int digits = 6);
std::string OneDecimal(double value);

}  // namespace penmoor
