// Lengths exchanged with edit boxes: what a field shows and gives back,
// untouched fields returning their value exactly, texts that are not
// measurements refused at their field, and the range message in the
// field's unit, under any decimal separator.
#include "shell/dialogs/measurement_exchange.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <string>
#include <vector>

#include "model/document/measurement_units.h"
#include "tests/platform/ui/scripted_prompts.h"
#include "tests/support/decimal_comma_locale.h"

namespace penmoor {
namespace {

class MeasurementExchangeTest : public testing::Test {
 protected:
  void SetUp() override { RegisterMeasurementStrings(); }

  // Loads twips into the edit, replaces its text with typed (unless
  // null) and saves: what the whole-twip field gives back.
  bool RoundTripInt(int32_t unit, int32_t& twips, const char* typed) {
    DataExchange load(false);
    DDX_MeasurementInt(load, edit, unit, twips);
    if (typed != nullptr) edit.setText(typed);
    DataExchange save(true);
    DDX_MeasurementInt(save, edit, unit, twips);
    return !save.Failed();
  }

  QLineEdit edit;
  ScriptedPrompts prompts;
};

TEST_F(MeasurementExchangeTest, FieldsGiveBackWhatTheyShowOrWhatWasTyped) {
  struct Case {
    int32_t unit;
    int32_t loaded;      // twips
    const char* shown;
    const char* typed;   // null: left as shown
    int32_t saved;
  };
  const Case cases[] = {
      // Left alone, a length comes back exactly, not as its two decimals.
      {kUnitCentimeters, 10800, "19.08 cm", nullptr, 10800},
      {kUnitMillimeters, 1441, "25.73 mm", nullptr, 1441},
      // Typed, even as it was shown, the decimals count.
      {kUnitCentimeters, 10800, "19.08 cm", "19.08", 10799},
      {kUnitInches, 0, "0 \"", "0.7", 1008},
      {kUnitInches, 0, "0 \"", "2.54 cm", 1437},
      {kUnitInches, 0, "0 \"", "12 pt", 240},
      {kUnitPoints, 0, "0 pt", "1 in", 1440},
      {kUnitMillimeters, 0, "0 mm", "-1", -56},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    int32_t twips = c.loaded;
    ASSERT_TRUE(RoundTripInt(c.unit, twips, c.typed));
    EXPECT_EQ(twips, c.saved);
  }
  // Loading again shows the new value and remembers it instead.
  int32_t twips = 1440;
  ASSERT_TRUE(RoundTripInt(kUnitInches, twips, nullptr));
  EXPECT_EQ(edit.text(), "1 \"");
  EXPECT_TRUE(prompts.messages.empty());

  double exact = 1437.64;
  DataExchange load(false);
  DDX_Measurement(load, edit, kUnitCentimeters, exact);
  EXPECT_EQ(edit.text(), "2.54 cm");
  edit.setText("2.54 cm ");
  DataExchange save(true);
  DDX_Measurement(save, edit, kUnitCentimeters, exact);
  EXPECT_NEAR(exact, 1437.64, 1e-9);
}

TEST_F(MeasurementExchangeTest, TextThatIsNotAMeasurementFailsAtItsField) {
  for (const char* typed : {"abc", "", "12 furlongs", "1 2", "pt"}) {
    SCOPED_TRACE(typed);
    prompts.messages.clear();
    int32_t twips = 720;
    EXPECT_FALSE(RoundTripInt(kUnitInches, twips, typed));
    EXPECT_EQ(twips, 720);
    EXPECT_EQ(prompts.messages, std::vector<std::string>{"This is not a valid measurement."});
  }
  DataExchange save(true);
  double value = 0;
  QLineEdit later;
  later.setText("1 in");
  edit.setText("abc");
  DDX_Measurement(save, edit, kUnitInches, value);
  DDX_Measurement(save, later, kUnitInches, value);
  EXPECT_EQ(save.FailedField(), &edit);
  EXPECT_EQ(value, 0) << "fields after the failed one are not read";
}

// The range message names the ends in the field's unit, written with
// points whatever the locale.
void ExpectRangeMessages(ScriptedPrompts& prompts) {
  struct Case {
    int32_t unit;
    double inches, min, max;
    const char* message;  // null: in range
  };
  const Case cases[] = {
      {kUnitInches, 40, 0.25, 40, nullptr},
      {kUnitInches, 0.25, 0.25, 40, nullptr},
      {kUnitInches, 41, 0.25, 40, "Please enter a number between 0.25 and 40 \"."},
      {kUnitCentimeters, 0.2, 0.25, 40, "Please enter a number between 0.635 and 101.6 cm."},
      {kUnitMillimeters, 5, 0.1, 4, "Please enter a number between 2.54 and 101.6 mm."},
      {kUnitPoints, 0, 0.25, 40, "Please enter a number between 18 and 2880 pt."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.inches);
    prompts.messages.clear();
    QLineEdit edit;
    DataExchange load(false);
    DDV_Measurement(load, edit, c.inches, c.min, c.max, c.unit);
    EXPECT_TRUE(prompts.messages.empty()) << "only a save checks";
    DataExchange save(true);
    DDV_Measurement(save, edit, c.inches, c.min, c.max, c.unit);
    if (c.message == nullptr) {
      EXPECT_FALSE(save.Failed());
      EXPECT_TRUE(prompts.messages.empty());
    } else {
      EXPECT_EQ(save.FailedField(), &edit);
      EXPECT_EQ(prompts.messages, std::vector<std::string>{c.message});
    }
  }
}

TEST_F(MeasurementExchangeTest, OutOfRangeNamesTheRangeInTheUnit) { ExpectRangeMessages(prompts); }

TEST_F(MeasurementExchangeTest, ReadsAndShowsWithPointsUnderADecimalComma) {
  DecimalCommaScope decimalComma;
  if (!decimalComma.SkipReason().empty()) GTEST_SKIP() << decimalComma.SkipReason();
  ASSERT_TRUE(decimalComma.Active());
  ExpectRangeMessages(prompts);
  int32_t twips = 849;
  ASSERT_TRUE(RoundTripInt(kUnitCentimeters, twips, nullptr));
  EXPECT_EQ(edit.text(), "1.5 cm");
  ASSERT_TRUE(RoundTripInt(kUnitCentimeters, twips, "1.5 cm"));
  EXPECT_EQ(twips, 849);
  EXPECT_FALSE(RoundTripInt(kUnitCentimeters, twips, "1,5 cm"));
}

}  // namespace
}  // namespace penmoor
