/*
 * Holds the table of ruler units and words the range message in the chosen unit.
 */
#include "shell/frames/measurement_units.h"

#include <array>
#include <cstdio>
#include <string>

namespace penmoor {

namespace {

// UnitOf indexes this table directly, so its order must stay that of the indexes in the header.
constexpr std::array<MeasurementUnit, kMeasurementUnitCount> kUnits{{
    {"Inches", 1440, 1.0, "\""},
    {"Inches (decimal)", 1440, 1.0, "\""},
    {"Points", 20, 72.0, "pt"},
    {"Centimeters", 566, 2.54, "cm"},
    {"Millimeters", 56, 25.4, "mm"},
}};

// 15 significant digits, without a trailing point.
std::string RangeEnd(double value) {
  // Sign, 15 digits, point and exponent fit easily in 32 characters.
  char text[32];
  std::snprintf(text, sizeof text, "%.15g", value);
  return text;
}

}  // namespace

const MeasurementUnit& UnitOf(int32_t index) {
  return index >= 0 && index < kMeasurementUnitCount ? kUnits[index] : kUnits[0];
}

// For centimeters, 0 to 40 inches reads "between 0 and 101.6 cm."
std::string RangeMessage(const MeasurementUnit& unit, double minInches, double maxInches) {
  return "Please enter a number between " + RangeEnd(minInches * unit.unitsPerInch) + " and " +
         RangeEnd(maxInches * unit.unitsPerInch) + " " + unit.name + ".";
}

}  // namespace penmoor
