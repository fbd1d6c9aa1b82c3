/*
 * Checks that whole numbers turn into plain decimal text and back over the full 32-bit range, with
 * nothing but digits and a leading minus accepted.
 */
#include "platform/settings/c_number.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace penmoor {
namespace {

struct ParseCase {
  std::string_view text;
  // Empty where the text must be refused, which keeps a refusal apart from a parsed 0.
  std::optional<int32_t> value;
};

TEST(CNumber, ParsesWholeDecimalIntegersOnly) {
  const ParseCase cases[] = {
      {"0", 0},
      {"20", 20},
      {"-7", -7},
      {"2147483647", std::numeric_limits<int32_t>::max()},
      {"-2147483648", std::numeric_limits<int32_t>::min()},
      {"2147483648", std::nullopt},  // one past the widest value
      {"", std::nullopt},
      {"-", std::nullopt},
      {"+5", std::nullopt},
      {" 5", std::nullopt},
      {"5 ", std::nullopt},
      {"12abc", std::nullopt},
      {"0x10", std::nullopt},
      {"1.000", std::nullopt},  // a grouping separator is not part of a number
      {"1,5", std::nullopt},
  };
  for (const ParseCase& c : cases) {
    EXPECT_EQ(ParseCInt(c.text), c.value) << '"' << c.text << '"';
  }
}

TEST(CNumber, FormatsEveryWidthAndReadsItBack) {
  for (const int32_t value : {0, 1, -1, 200, 1234567, std::numeric_limits<int32_t>::max(),
                              std::numeric_limits<int32_t>::min()}) {
    EXPECT_EQ(ParseCInt(FormatCInt(value)), value);
  }
  // The smallest value is written as a subtraction because 2147483648 alone doesn't fit an int.
  EXPECT_EQ(FormatCInt(-2147483647 - 1), "-2147483648");
  // Digits are not grouped, since the parser would refuse a separator.
  EXPECT_EQ(FormatCInt(1234567), "1234567");
}

}  // namespace
}  // namespace penmoor
