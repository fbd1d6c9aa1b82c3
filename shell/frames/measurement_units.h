// The units in which the user reads and types lengths, which are kept in
// twips: the document's ruler unit picks one of them.
#pragma once

#include <cstdint>
#include <string>

namespace penmoor {

struct MeasurementUnit {
  const char* listText;  // as the Ruler Units list shows it
  // Whole twips (566 per centimetre, not 567), so a typed value shows
  // again as typed.
  int32_t twipsPerUnit;
  double unitsPerInch;  // exact, for the range message
  const char* name;     // shown after a value
};

inline constexpr int32_t kMeasurementUnitCount = 5;

// Index 0 "Inches", 1 "Inches (decimal)", 2 "Points", 3 "Centimeters",
// 4 "Millimeters"; any other index is inches.
const MeasurementUnit& UnitOf(int32_t index);

// The message refusing a value out of [minInches, maxInches], the ends
// given in the unit.
std::string RangeMessage(const MeasurementUnit& unit, double minInches, double maxInches);

}  // namespace penmoor
