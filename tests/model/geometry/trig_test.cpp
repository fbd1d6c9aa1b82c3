#include "model/geometry/trig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>

#include "model/geometry/trig_tables.h"
#include "model/geometry/units.h"

namespace penmoor {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

double ToDegrees(int32_t fixed) { return fixed / 65536.0; }

// 16.16 degrees from a real number of degrees.
int32_t Deg(double degrees) { return static_cast<int32_t>(std::lround(degrees * kDegree)); }

TEST(FixSinCos, ExactValues) {
  const struct {
    const char* what;
    int32_t got, expected;
  } cases[] = {
      {"sin 90", FixSin(kDeg90, 16, 16), 0x10000},
      {"cos 0", FixCos(0, 16, 16), 0x10000},
      {"sin -90", FixSin(-kDeg90, 16, 16), -0x10000},
      {"sin 180", FixSin(kDeg180, 16, 16), 0},
      {"sin 270", FixSin(kDeg270, 16, 16), -0x10000},
      {"sin 360", FixSin(kDeg360, 16, 16), 0},
      {"cos 90", FixCos(kDeg90, 16, 16), 0},
      {"cos 180", FixCos(kDeg180, 16, 16), -0x10000},
      {"cos 270", FixCos(kDeg270, 16, 16), 0},
      {"cos -360", FixCos(-kDeg360, 16, 16), 0x10000},
      {"cos -720", FixCos(-2 * kDeg360, 16, 16), 0x10000},
      {"sin 30", FixSin(30 * kDegree, 16, 16), 0x8000},
      {"sin 150", FixSin(150 * kDegree, 16, 16), 0x8000},
      {"sin -30", FixSin(-30 * kDegree, 16, 16), -0x8000},
      {"cos 60", FixCos(60 * kDegree, 16, 16), 0x8000},
      {"cos 240", FixCos(240 * kDegree, 16, 16), -0x8000},
      {"sin 750", FixSin(750 * kDegree, 16, 16), 0x8000},
      // Other precisions of angle and result.
      {"sin 90 (8 bits in)", FixSin(90 << 8, 8, 16), 0x10000},
      {"sin 30 (20 in, 30 out)", FixSin(30 << 20, 20, 30), 1 << 29},
      {"cos 0 (16 in, 8 out)", FixCos(0, 16, 8), 0x100},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
}

TEST(FixSin, InterpolatesWithinAQuarterDegreeStep) {
  // Between two table entries the result lies between them (30 result
  // bits: the table's 1.31 values halved).
  for (int i : {0, 1, 59, 180, 300, 359}) {
    const int32_t lo = static_cast<int32_t>(SineTable[i] >> 1);
    const int32_t hi = static_cast<int32_t>(SineTable[i + 1] >> 1);
    for (int32_t rem : {1, 0x1000, 0x2000, 0x3FFF}) {
      const int32_t v = FixSin((i << 14) + rem, 16, 30);
      EXPECT_GE(v, lo) << "entry " << i << " + " << rem;
      EXPECT_LE(v, hi) << "entry " << i << " + " << rem;
    }
  }
}

TEST(FixSinCos, MatchStdWithinOneUnitOnSeededAngles) {
  // Linear interpolation over a quarter degree is off by at most 2.4e-6,
  // so with rounding the 16.16 result stays within one unit.
  std::mt19937 rng(101);
  for (int i = 0; i < 100000; ++i) {
    const int32_t angle = static_cast<int32_t>(rng());  // any int32, many turns
    const double radians = ToDegrees(angle) * kRadiansPerDegree;
    ASSERT_NEAR(FixSin(angle, 16, 16), std::sin(radians) * 65536, 1.0) << "angle " << angle;
    ASSERT_NEAR(FixCos(angle, 16, 16), std::cos(radians) * 65536, 1.0) << "angle " << angle;
  }
}

TEST(FixTan, DividesSineByCosine) {
  EXPECT_NEAR(FixTan(kDeg45), 0x10000, 1);
  EXPECT_NEAR(FixTan(-kDeg45), -0x10000, 1);
  EXPECT_EQ(FixTan(0), 0);
  EXPECT_EQ(FixTan(kDeg90), kFixedMax);   // cosine 0 saturates
  EXPECT_EQ(FixTan(-kDeg90), kFixedMin);
}

// The polynomial holds within 0.0002 degrees; 16.16 rounding adds half a unit.
constexpr double kPolynomialTolerance = 0.0002 * 65536 + 0.5;
// Beyond 1 the argument is the 16.16 reciprocal, off by up to half a unit,
// and the arctangent's slope is at most 180/pi degrees per unit.
constexpr double kRatioTolerance = 0.5 / 65536 * (180 / std::numbers::pi) * 65536;

double AtanDegrees(double x) { return std::atan(x) / kRadiansPerDegree; }

TEST(FixAtan, IsOddAndFoldsLargeArguments) {
  for (int32_t x : {1, 0x8000, 0x10000, 0x10001, 0x30000, 0x7FFFFFFF})
    EXPECT_EQ(FixAtan(-x, 16, 16), -FixAtan(x, 16, 16)) << x;
  EXPECT_EQ(FixAtan(INT32_MIN, 16, 16), -FixAtan(INT32_MAX, 16, 16));
  EXPECT_EQ(FixAtan(0, 16, 16), 0);
  EXPECT_NEAR(FixAtan(0x10000, 16, 16), Deg(45), kPolynomialTolerance);
  EXPECT_NEAR(FixAtan(0x7FFFFFFF, 16, 16), AtanDegrees(0x7FFFFFFF / 65536.0) * 65536,
              kPolynomialTolerance + kRatioTolerance);
}

TEST(FixAtan, MatchesStdOnSeededArguments) {
  std::mt19937 rng(7);
  for (int i = 0; i < 100000; ++i) {
    const int32_t x = static_cast<int32_t>(rng()) >> (8 + rng() % 20);
    const double expected = AtanDegrees(x / 65536.0) * 65536;
    const double tol = kPolynomialTolerance + (std::abs(x) > 0x10000 ? kRatioTolerance : 0);
    ASSERT_NEAR(FixAtan(x, 16, 16), expected, tol) << "x " << x;
  }
  // The polynomial alone, at a finer result precision.
  for (int32_t x = 0; x <= 0x10000; x += 17)
    ASSERT_NEAR(FixAtan(x, 16, 24) / 16777216.0, AtanDegrees(x / 65536.0), 0.0002 + 1e-7)
        << "x " << x;
}

TEST(FixAtan2, EdgeDirections) {
  const struct {
    int32_t y, x;
    double degrees;
  } cases[] = {
      {0, 0, 90},     {5, 0, 90},      {-5, 0, -90},    {0, 7, 0},
      {0, -1, 180},   {1, 1, 45},      {1, -1, 135},    {-1, -1, -135},
      {-1, 1, -45},   {1, 0x7FFFFFFF, 0},
      // The 16.16 ratio saturates near 32768, whose arctangent is
      // 0.0017 degrees short of 90.
      {0x7FFFFFFF, 1, 90 - 180 / std::numbers::pi / 32768},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(FixAtan2(c.y, c.x, 16, 16), c.degrees * 65536, kPolynomialTolerance)
        << "(" << c.x << ", " << c.y << ")";
  EXPECT_EQ(FixAtan2(0, 0, 16, 16), kDeg90);
  EXPECT_EQ(FixAtan2(0, -1, 16, 16), kDeg180);
  EXPECT_EQ(FixAtan2(1, 0x7FFFFFFF, 16, 16), 0);
}

TEST(FixAtan2, MatchesStdOnSeededVectors) {
  // The ratio y/x is rounded to 16.16 and, beyond 1, inverted again.
  const double tol = kPolynomialTolerance + 2 * kRatioTolerance;
  std::mt19937 rng(33);
  for (int i = 0; i < 100000; ++i) {
    const int32_t x = static_cast<int32_t>(rng()) >> (1 + rng() % 30);
    const int32_t y = static_cast<int32_t>(rng()) >> (1 + rng() % 30);
    if (x == 0) continue;
    const double ratio = static_cast<double>(y) / x;
    if (std::abs(ratio) >= 32768) continue;  // the 16.16 ratio saturates
    double diff = ToDegrees(FixAtan2(y, x, 16, 16)) - std::atan2(y, x) / kRadiansPerDegree;
    diff = std::remainder(diff, 360.0);  // +180 and -180 are one direction
    ASSERT_NEAR(diff * 65536, 0, tol) << "(" << x << ", " << y << ")";
  }
}

}  // namespace
}  // namespace penmoor
