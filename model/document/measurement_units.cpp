/*
 * Converts between typed or displayed lengths and twips through one table of units. Parsing splits
 * the text at the first character that cannot belong to a number, reads the number, looks the rest
 * up among the unit names and multiplies by that unit's twips. Formatting divides by the same
 * factor and appends the unit's first name, so 1.5 cm becomes 849 twips and shows as 1.5 cm again.
 * Nothing here keeps state or follows the locale.
 */
#include "model/document/measurement_units.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace penmoor {

namespace {

struct UnitRow {
  const char* listText;
  int32_t twipsPerUnit;
  double unitsPerInch;
  uint32_t namesId;
};

// Rows stand in unit-index order, and row 0 is also the fallback. Centimeters need both columns:
// 1440 / 566 is about 2.544, not the exact 2.54.
constexpr std::array<UnitRow, kMeasurementUnitCount> kUnits{{
    {"Inches", 1440, 1.0, kStrInchNames},
    {"Inches (decimal)", 1440, 1.0, kStrInchNames},
    {"Points", 20, 72.0, kStrPointNames},
    {"Centimeters", 566, 2.54, kStrCentimeterNames},
    {"Millimeters", 56, 25.4, kStrMillimeterNames},
}};

const UnitRow& RowOf(int32_t unit) { return unit >= 0 && unit < kMeasurementUnitCount ? kUnits[unit] : kUnits[0]; }

// The characters a measurement's number is made of, spaces included so
// that "12 pt" splits into "12 " and "pt".
constexpr std::string_view kNumberChars = "+-0123456789. ";

// A product this close to a whole twip is that twip: 0.7 in is 1008
// twips, not the 1007.99... that binary arithmetic gives.
constexpr double kWholeTwipTolerance = 0.001;

// Fixed notation of the largest double, its sign and two decimals.
constexpr int kFixedTextSize = 320;

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  }
  return true;
}

bool IsSpace(char c) { return c == ' '; }

// Exactly one number with blanks around it: a sign, digits with at most
// one point, at least one digit. "1 2", "+" and "+-1" are not numbers.
bool ReadOneNumber(std::string_view part, double& value) {
  size_t i = 0;
  while (i < part.size() && IsSpace(part[i])) ++i;
  bool negative = false;
  // from_chars takes no leading plus, so the sign is consumed here and applied at the end.
  if (i < part.size() && (part[i] == '+' || part[i] == '-')) negative = part[i++] == '-';
  // from_chars would accept the minus of "+-1" as its own, so a second sign must be refused first.
  if (i == part.size() || part[i] == '+' || part[i] == '-' || IsSpace(part[i])) return false;
  const char* last = part.data() + part.size();
  const auto [end, error] = std::from_chars(part.data() + i, last, value, std::chars_format::fixed);
  if (error != std::errc()) return false;
  // Parsing stops at the second point of "1.2.3", and that leftover is refused here.
  for (const char* p = end; p != last; ++p) {
    if (!IsSpace(*p)) return false;
  }
  if (negative) value = -value;
  return true;
}

std::string_view WithoutTrailingSpaces(std::string_view text) {
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

int32_t TwipsPerUnit(int32_t unit) { return RowOf(unit).twipsPerUnit; }

double UnitsPerInch(int32_t unit) { return RowOf(unit).unitsPerInch; }

const char* UnitListText(int32_t unit) { return RowOf(unit).listText; }

uint32_t UnitNamesStringId(int32_t unit) { return RowOf(unit).namesId; }

const char* UnitNames(uint32_t stringId) {
  switch (stringId) {
    case kStrPointNames:
      return kPointNames;
    case kStrInchNames:
      return kInchNames;
    case kStrCentimeterNames:
      return kCentimeterNames;
    case kStrMillimeterNames:
      return kMillimeterNames;
    default:
      return "";
  }
}

std::string GetUnitFirstName(uint32_t stringId) {
  const std::string_view names = UnitNames(stringId);
  return std::string(names.substr(0, names.find(';')));
}

bool UnitMatchesName(std::string_view name, uint32_t stringId) {
  std::string_view names = UnitNames(stringId);
  // Only whole entries match: "in" passes the first two inch names and equals the third, while "i"
  // matches none. An unknown id gives an empty list and so no match.
  while (!names.empty()) {
    const size_t end = names.find(';');
    if (EqualsIgnoringCase(name, names.substr(0, end))) return true;
    if (end == std::string_view::npos) break;
    names.remove_prefix(end + 1);
  }
  return false;
}

bool ParseUnitName(std::string_view name, double& factor) {
  for (int32_t unit = 0; unit < kMeasurementUnitCount; ++unit) {
    if (UnitMatchesName(name, UnitNamesStringId(unit))) {
      factor = TwipsPerUnit(unit);
      return true;
    }
  }
  return false;
}

bool ParseMeasurement(int32_t defaultUnit, std::string_view text, double& twips) {
  twips = 0;
  // Without a unit, find_first_not_of gives npos, which min turns into the text's length.
  const size_t numberEnd = std::min(text.find_first_not_of(kNumberChars), text.size());
  double value = 0;
  if (!ReadOneNumber(text.substr(0, numberEnd), value)) return false;
  double factor = TwipsPerUnit(defaultUnit);
  if (numberEnd < text.size() && !ParseUnitName(WithoutTrailingSpaces(text.substr(numberEnd)), factor)) return false;
  double product = value * factor;
  const double whole = std::round(product);
  if (std::abs(product - whole) <= kWholeTwipTolerance) product = whole;
  // The negated comparison also refuses NaN; a product that overflowed to infinity stays infinite
  // through the rounding and fails here.
  if (!(std::abs(product) <= kMaxMeasurementTwips)) return false;
  twips = product;
  return true;
}

std::string FormatMeasurement(int32_t unit, double twips) {
  char text[kFixedTextSize];
  const auto result = std::to_chars(text, text + sizeof text, twips / TwipsPerUnit(unit), std::chars_format::fixed, 2);
  std::string shown(text, result.ptr);
  // Without a point, stripping would eat the zeros of a whole number; 100.00 becomes "100." and
  // then "100".
  if (shown.find('.') != std::string::npos) {
    while (shown.back() == '0') shown.pop_back();
    if (shown.back() == '.') shown.pop_back();
  }
  if (shown == "-0") shown = "0";  // a value that rounds to zero has no sign
  return shown + ' ' + GetUnitFirstName(UnitNamesStringId(unit));
}

// Fifteen digits hide binary noise: 0.1 + 0.2 prints as 0.3.
std::string FormatRangeEnd(double value) {
  char text[kFixedTextSize];
  const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 15);
  return std::string(text, result.ptr);
}

}  // namespace penmoor
