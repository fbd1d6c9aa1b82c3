// Typed measurements into twips and twips into text: the unit names, the
// texts that are and are not measurements, whole twips kept whole, the
// shown text reading back as itself, and the same results whatever
// decimal separator the user's locale has.
#include "model/document/measurement_units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/support/decimal_comma_locale.h"

namespace penmoor {
namespace {

// Units outside the table, here -1 and kMeasurementUnitCount, must answer as inches: 1440 twips, 1
// per inch and the inch names. The two inch units differ in none of these values, only in their
// list text.
TEST(MeasurementUnitsTest, UnitTableAndNames) {
  struct Row {
    int32_t unit;
    int32_t twips;
    double perInch;
    uint32_t names;
    const char* first;
  };
  const Row rows[] = {{kUnitInches, 1440, 1, 61240, "\""},        {kUnitInchesDecimal, 1440, 1, 61240, "\""},
                      {kUnitPoints, 20, 72, 61239, "pt"},          {kUnitCentimeters, 566, 2.54, 61241, "cm"},
                      {kUnitMillimeters, 56, 25.4, 61242, "mm"},   {-1, 1440, 1, 61240, "\""},
                      {kMeasurementUnitCount, 1440, 1, 61240, "\""}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.unit);
    EXPECT_EQ(TwipsPerUnit(r.unit), r.twips);
    EXPECT_EQ(UnitsPerInch(r.unit), r.perInch);
    EXPECT_EQ(UnitNamesStringId(r.unit), r.names);
    // The first name in a unit's list is the one FormatMeasurement puts after the number, so
    // inches show as a quote mark and not as "in".
    EXPECT_EQ(GetUnitFirstName(r.names), r.first);
  }
  EXPECT_STREQ(UnitListText(kUnitInchesDecimal), "Inches (decimal)");

  // A name matches whole and without regard to case: "INCHES" passes, while the prefix "inc" and
  // the empty text do not. A string id that is no name list, such as 12345, matches nothing.
  EXPECT_TRUE(UnitMatchesName("INCHES", kStrInchNames));
  EXPECT_TRUE(UnitMatchesName("\"", kStrInchNames));
  EXPECT_TRUE(UnitMatchesName("Pts", kStrPointNames));
  EXPECT_FALSE(UnitMatchesName("inc", kStrInchNames));
  EXPECT_FALSE(UnitMatchesName("", kStrInchNames));
  EXPECT_FALSE(UnitMatchesName("pt", 12345));
  // ParseUnitName hands back the twips in one unit, so a millimeter gives 56, the same figure as
  // TwipsPerUnit.
  double factor = 0;
  EXPECT_TRUE(ParseUnitName("Millimeter", factor));
  EXPECT_EQ(factor, 56);
  EXPECT_FALSE(ParseUnitName("furlongs", factor));
}

// A default unit the case does not depend on.
constexpr int32_t kAnyUnit = -2;

struct ParseCase {
  int32_t defaultUnit;  // kAnyUnit: each unit in turn
  std::string text;
  bool valid;
  double twips;
};

// Expected twips are the number times the twips per unit, so "12 pt" is 12 x 20 = 240. A unit in
// the text overrides the default, which counts only for bare numbers: "12" is 240 in points. The
// last two rows are too large in different ways: 2000000 in would be 2,880,000,000 twips, more
// than a signed 32-bit integer holds, and 400 nines overflow even a double.
const ParseCase kParseCases[] = {
    {kUnitInches, "12 pt", true, 240},
    {kUnitInches, "12pt", true, 240},
    {kUnitInches, "12 PTS", true, 240},
    {kUnitInches, "12 points", true, 240},
    {kUnitPoints, "12", true, 240},
    {kUnitPoints, "  12 pt   ", true, 240},
    {kAnyUnit, "1 in", true, 1440},
    {kAnyUnit, "1 inches", true, 1440},
    {kAnyUnit, "1\"", true, 1440},
    {kAnyUnit, "2.54 cm", true, 2.54 * 566},
    {kUnitCentimeters, "1", true, 566},
    {kUnitInches, "-1.5", true, -2160},
    {kUnitInches, "+.5", true, 720},
    {kUnitInches, "1.", true, 1440},
    // Whole twips stay whole: 0.7 x 1440 is 1007.99... in binary.
    {kUnitInches, "0.7", true, 1008},
    {kUnitMillimeters, "0.1", true, 5.6000000000000005},
    // A long number is still one number.
    {kUnitInches, std::string(40, '0') + "1.5", true, 2160},
    {kUnitInches, "1" + std::string(40, ' '), true, 1440},
    {kAnyUnit, "1" + std::string(40, ' ') + "2", false, 0},
    {kAnyUnit, "pt", false, 0},
    {kAnyUnit, "", false, 0},
    {kAnyUnit, "   ", false, 0},
    {kAnyUnit, "+", false, 0},
    {kAnyUnit, ".", false, 0},
    {kAnyUnit, "1 2", false, 0},
    {kAnyUnit, "12 furlongs", false, 0},
    {kAnyUnit, "12 pt 3", false, 0},
    {kAnyUnit, "+-1", false, 0},
    {kAnyUnit, "- 1", false, 0},
    {kAnyUnit, "1.2.3", false, 0},
    {kAnyUnit, "1-2", false, 0},
    {kAnyUnit, "1e3", false, 0},
    {kAnyUnit, "1,5 cm", false, 0},
    {kAnyUnit, "abc", false, 0},
    // Beyond what a length in twips can hold.
    {kAnyUnit, "2000000 in", false, 0},
    {kAnyUnit, std::string(400, '9'), false, 0},
};

// Shown values are rounded to two decimals and lose trailing zeros: 2830 / 56 = 50.5357 gives
// "50.54 mm", and 283 / 566 gives "0.5 cm". A value that rounds to zero drops its minus sign, so
// -0.5 twips in inches is "0 \"". Unit 9 is out of range and falls back to inches, 720 / 1440 =
// 0.5.
const struct FormatCase {
  int32_t unit;
  double twips;
  const char* text;
} kFormatCases[] = {
    {kUnitPoints, 240, "12 pt"},        {kUnitCentimeters, 283, "0.5 cm"},  {kUnitInches, 1440, "1 \""},
    {kUnitInchesDecimal, 2160, "1.5 \""}, {kUnitMillimeters, 2830, "50.54 mm"}, {kUnitCentimeters, 10800, "19.08 cm"},
    {kUnitInches, 0, "0 \""},           {kUnitInches, -0.5, "0 \""},         {kUnitPoints, -30, "-1.5 pt"},
    {kUnitInches, 1e6 * 1440, "1000000 \""}, {9, 720, "0.5 \""},
};

void ExpectParseAndFormatCases() {
  for (const ParseCase& c : kParseCases) {
    // A kAnyUnit row runs once for each unit from 0 to kMeasurementUnitCount - 1; a row with a
    // real default runs once, because first and last are then equal.
    const int32_t first = c.defaultUnit == kAnyUnit ? 0 : c.defaultUnit;
    const int32_t last = c.defaultUnit == kAnyUnit ? kMeasurementUnitCount - 1 : c.defaultUnit;
    for (int32_t unit = first; unit <= last; ++unit) {
      SCOPED_TRACE("\"" + c.text + "\" in unit " + std::to_string(unit));
      // Starting at -1 proves that a refused text sets the result to 0 and does not merely leave
      // it alone.
      double twips = -1;
      EXPECT_EQ(ParseMeasurement(unit, c.text, twips), c.valid);
      // The comparison is exact on purpose: a product such as 1007.9999999999999 for 0.7 in would
      // fail here, and a whole-twip field would cut it to 1007.
      EXPECT_EQ(twips, c.valid ? c.twips : 0);
    }
  }
  for (const FormatCase& c : kFormatCases) {
    EXPECT_EQ(FormatMeasurement(c.unit, c.twips), c.text) << c.twips;
  }
  // Range ends keep a third decimal, which FormatMeasurement would round away, and carry no unit
  // name: 0.25 x 2.54 = 0.635.
  EXPECT_EQ(FormatRangeEnd(0.25 * 2.54), "0.635");
  EXPECT_EQ(FormatRangeEnd(40 * 25.4), "1016");
  EXPECT_EQ(FormatRangeEnd(0.1 * 2.54), "0.254");
}

TEST(MeasurementUnitsTest, ParsesAndShowsMeasurements) { ExpectParseAndFormatCases(); }

TEST(MeasurementUnitsTest, ParsesAndShowsTheSameUnderADecimalComma) {
  // The scope has to stay alive while the cases run, since they must parse and format under its
  // locale. A machine without a usable locale skips the test; the check of Active() then stops it
  // from passing without a decimal comma in force.
  DecimalCommaScope decimalComma;
  if (!decimalComma.SkipReason().empty()) GTEST_SKIP() << decimalComma.SkipReason();
  ASSERT_TRUE(decimalComma.Active());
  ExpectParseAndFormatCases();
}

// 2.54 cm is 1437.64 twips, kept as 1437 by a whole-twip field.
TEST(MeasurementUnitsTest, FractionsOfATwipSurviveForTheFieldToTruncate) {
  double twips = 0;
  ASSERT_TRUE(ParseMeasurement(kUnitInches, "2.54 cm", twips));
  EXPECT_NEAR(twips, 1437.64, 1e-9);
  // The cast cuts toward zero, so 1437.64 becomes 1437 and not 1438. The parser must therefore
  // hand over the fraction unrounded.
  EXPECT_EQ(static_cast<int32_t>(twips), 1437);
}

// Every value shown reads back as a value that shows the same, in every
// unit, up to the largest measurement.
TEST(MeasurementUnitsTest, ShownValuesReadBackAsThemselves) {
  for (int32_t unit = 0; unit < kMeasurementUnitCount; ++unit) {
    // Dividing by 4093.7 gives roughly 8,190 samples across the range, at steps that do not keep
    // landing on round values.
    for (double twips = -kMaxMeasurementTwips; twips <= kMaxMeasurementTwips; twips += kMaxMeasurementTwips / 4093.7) {
      for (const double value : {twips, std::round(twips), twips + 0.4999}) {
        // Adding 0.4999 can push the topmost samples past the largest measurement, which would not
        // have to parse.
        if (std::abs(value) > kMaxMeasurementTwips) continue;
        const std::string shown = FormatMeasurement(unit, value);
        double read = 0;
        ASSERT_TRUE(ParseMeasurement(unit, shown, read)) << shown;
        // The texts are compared and not the twips, because two decimals lose precision: 2830
        // twips show as "50.54 mm", which reads back as 2830.24 and again shows "50.54 mm".
        ASSERT_EQ(FormatMeasurement(unit, read), shown) << value;
      }
    }
    // The loop adds up rounded steps and may miss the exact maximum, so the limit is tried on its
    // own and must come back unchanged.
    double read = 0;
    ASSERT_TRUE(ParseMeasurement(unit, FormatMeasurement(unit, kMaxMeasurementTwips), read));
    EXPECT_EQ(read, kMaxMeasurementTwips);
  }
}

}  // namespace
}  // namespace penmoor
