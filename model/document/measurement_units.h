// The units in which the user reads and types lengths, which are kept in
// twips everywhere: the document's ruler unit picks one of them. Typed
// measurements ("1.5 cm", "12pt", "2\"") are parsed here and twips are
// shown here, always in the C locale, whatever the user's.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace penmoor {

// Unit indexes as the document stores its ruler unit and as the Ruler
// Units list shows them; any other index reads as inches.
inline constexpr int32_t kUnitInches = 0;
inline constexpr int32_t kUnitInchesDecimal = 1;
inline constexpr int32_t kUnitPoints = 2;
inline constexpr int32_t kUnitCentimeters = 3;
inline constexpr int32_t kUnitMillimeters = 4;
inline constexpr int32_t kMeasurementUnitCount = 5;

// String ids of each unit's names: semicolon-separated, the first being
// the one shown after a value.
inline constexpr uint32_t kStrPointNames = 61239;
inline constexpr uint32_t kStrInchNames = 61240;
inline constexpr uint32_t kStrCentimeterNames = 61241;
inline constexpr uint32_t kStrMillimeterNames = 61242;

// The texts of those ids (the shell registers them in the string table).
inline constexpr const char* kPointNames = "pt;point;points;pts";
inline constexpr const char* kInchNames = "\";inch;in;inches";
inline constexpr const char* kCentimeterNames = "cm;centimeter";
inline constexpr const char* kMillimeterNames = "mm;millimeter";

// Whole twips per unit (566 per centimetre, not 567): parsing and showing
// both use them, so a value typed in centimetres shows again as typed.
int32_t TwipsPerUnit(int32_t unit);
// Exact, for the ends of a range shown in the unit.
double UnitsPerInch(int32_t unit);
// As the Ruler Units list shows the unit.
const char* UnitListText(int32_t unit);

uint32_t UnitNamesStringId(int32_t unit);
// The names of one of the ids above; "" for any other id.
const char* UnitNames(uint32_t stringId);
// The text before the first semicolon.
std::string GetUnitFirstName(uint32_t stringId);
// Whether name is one of the list's names, without regard to case.
bool UnitMatchesName(std::string_view name, uint32_t stringId);
// Units 0 to 4 in order: the first whose names hold name gives its twips
// per unit as factor.
bool ParseUnitName(std::string_view name, double& factor);

// The largest |twips| a measurement may give: a whole number of every
// unit (752 x lcm(1440, 20, 566, 56)) within int32, so that a shown value,
// rounded to two decimals, can never read back out of bounds.
inline constexpr double kMaxMeasurementTwips = 752.0 * 2852640.0;

// A number, then optionally a unit name (else defaultUnit), as twips.
// false when the text is not a measurement; no message is shown.
bool ParseMeasurement(int32_t defaultUnit, std::string_view text, double& twips);

// twips in unit with at most two decimals, trailing zeros and point
// dropped, then a space and the unit's first name: "1.5 cm".
std::string FormatMeasurement(int32_t unit, double twips);

// value with 15 significant digits and no trailing point: the ends of a
// range in a message.
std::string FormatRangeEnd(double value);

}  // namespace penmoor
