/*
 * Checks the fixed-point multiply, divide, rounding shift and round-to-multiple helpers. Tables of
 * hand-worked rows pin the edges: halves, saturation, wrapping and zero divisors. A seeded run
 * then compares FixMul and FixDiv with slow references that hold the intermediate value in 128
 * bits, so they can round and clamp without overflowing. The tie rules differ: multiply and right
 * shift send halves up, while divide and RoundToMultiple send them away from zero.
 */
#include "model/geometry/fixed.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "model/geometry/units.h"

namespace penmoor {
namespace {

// expected is a * b / 2^shift after rounding: at shift 16, 0x8000 * 0x18000 is 0.5 * 1.5 = 0.75,
// or 0xC000.
struct MulCase {
  int32_t a, b;
  int shift;
  int32_t expected;
};

TEST(FixMul, RoundsHalvesUpAndSaturates) {
  const MulCase cases[] = {
      {0x8000, 0x18000, 16, 0xC000},
      {-0x18000, 0x8000, 16, -0xC000},  // exact, no rounding
      {1, 1, 1, 1},                     // 0.5 rounds up
      {-1, 1, 1, 0},                    // -0.5 rounds up too
      {5, 1, 1, 3},                     // 2.5 -> 3
      {-5, 1, 1, -2},                   // -2.5 -> -2
      {0x7FFFFFFF, 0x7FFFFFFF, 16, kFixedMax},
      {-0x7FFFFFFF, 0x7FFFFFFF, 16, kFixedMin},
      {INT32_MIN, INT32_MIN, 31, kFixedMax},  // 2^31 does not fit
      {INT32_MIN, 1, 0, INT32_MIN},
      {0x10000, 0x10000, 48, 0x10000},  // shift 48 is shift 16
  };
  for (const MulCase& c : cases)
    EXPECT_EQ(FixMul(c.a, c.b, c.shift), c.expected)
        << c.a << " * " << c.b << " >> " << c.shift;
}

TEST(FixMul, ShiftZeroAndThirtyTwoGiveTheWrappedProduct) {
  const int32_t a = 0x12345678;
  const int32_t b = 0x9ABC;
  // Unsigned multiplication wraps by definition, where a signed one would overflow. The true
  // product 12098292920352 keeps only its low 32 bits, which read as -629952480.
  const int32_t wrapped = static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
  EXPECT_EQ(FixMul(a, b, 0), wrapped);
  EXPECT_EQ(FixMul(a, b, 32), wrapped);
  EXPECT_EQ(FixMul(-a, b, 0), -wrapped);
}

// expected is a * 2^shift / b after rounding: 2 / 3 at shift 16 is 43690.67, so 43691, or 0xAAAB.
struct DivCase {
  int32_t a, b;
  int shift;
  int32_t expected;
};

TEST(FixDiv, RoundsHalvesAwayFromZeroAndSaturates) {
  const DivCase cases[] = {
      {1, 2, 16, 0x8000},
      {3, 4, 1, 2},    // 1.5 -> 2
      {-3, 4, 1, -2},  // -1.5 -> -2
      {3, -4, 1, -2},
      {-3, -4, 1, 2},
      {1, 3, 16, 0x5555},
      {2, 3, 16, 0xAAAB},
      {5, 0, 16, kFixedMax},
      {-5, 0, 16, kFixedMin},
      {0, 0, 16, kFixedMax},
      {0x40000000, 1, 16, kFixedMax},  // caught by the early quotient test
      {0x7FFF, 1, 16, 0x7FFF0000},
      {0x8000, 1, 16, kFixedMax},      // exactly 2^31
      {-0x8000, 1, 16, kFixedMin},
      {INT32_MIN, INT32_MIN, 16, 0x10000},  // both count as 0x7FFFFFFF
  };
  for (const DivCase& c : cases)
    EXPECT_EQ(FixDiv(c.a, c.b, c.shift), c.expected)
        << "(" << c.a << " << " << c.shift << ") / " << c.b;
}

// Slow references in 128 bits for the seeded comparison below.
int32_t ReferenceMul(int32_t a, int32_t b, int shift) {
  // shift must be at least 1, because the half added below is 1 << (shift - 1). The right shift
  // floors negative values too: -5 * 1 at shift 1 gives (-5 + 1) >> 1 = -2.
  const __int128 p = static_cast<__int128>(a) * b;
  // floor(p / 2^s + 1/2)
  const __int128 q = (p + (static_cast<__int128>(1) << (shift - 1))) >> shift;
  if (q > INT32_MAX) return kFixedMax;
  if (q < INT32_MIN) return kFixedMin;
  return static_cast<int32_t>(q);
}

int32_t ReferenceDiv(int32_t a, int32_t b, int shift) {
  // Zero counts as positive here, so with a zero divisor the sign of a alone picks the limit.
  const bool negative = (a < 0) != (b < 0);
  const __int128 num = a == INT32_MIN ? INT32_MAX : (a < 0 ? -static_cast<__int128>(a) : a);
  const __int128 den = b == INT32_MIN ? INT32_MAX : (b < 0 ? -static_cast<__int128>(b) : b);
  if (den == 0) return negative ? kFixedMin : kFixedMax;
  const __int128 q = ((num << shift) * 2 + den) / (2 * den);  // floor(x + 1/2) on magnitudes
  // Past this test q fits in int32_t, so neither the cast nor the negation can overflow.
  if (q > INT32_MAX) return negative ? kFixedMin : kFixedMax;
  return negative ? -static_cast<int32_t>(q) : static_cast<int32_t>(q);
}

TEST(FixMulAndFixDiv, MatchWideReferencesOnSeededInput) {
  std::mt19937 rng(20240601);
  for (int i = 0; i < 200000; ++i) {
    // Random magnitudes across all sizes, so rounding and saturation both occur.
    const int32_t a = static_cast<int32_t>(rng()) >> (rng() % 32);
    const int32_t b = static_cast<int32_t>(rng()) >> (rng() % 32);
    // 1 to 31: ReferenceMul cannot take 0, and the wrapping shifts 0 and 32 have a test of their
    // own.
    const int shift = 1 + static_cast<int>(rng() % 31);
    ASSERT_EQ(FixMul(a, b, shift), ReferenceMul(a, b, shift)) << a << " " << b << " " << shift;
    ASSERT_EQ(FixDiv(a, b, shift), ReferenceDiv(a, b, shift)) << a << " " << b << " " << shift;
  }
}

// A positive shift divides by 2^shift, a negative one multiplies: 3 by -2 is 12.
struct ShiftCase {
  int32_t v;
  int8_t shift;
  int32_t expected;
};

TEST(FixRoundShift, RoundsHalvesUpRightAndShiftsLeft) {
  const ShiftCase cases[] = {
      {5, 1, 3},   {-5, 1, -2},  {-4, 1, -2},  {6, 2, 2},  // 1.5 -> 2
      {7, 0, 7},   {3, -2, 12},  {-3, -2, -12},
      {INT32_MIN, 31, -1},  {INT32_MAX, 31, 1},  {INT32_MAX, 32, 0},  {-1, 100, 0},
      {1, -31, INT32_MIN},  // left shifts wrap like a register
      {1, -32, 0},
  };
  // An int8_t would print as a character, hence the int in the message.
  for (const ShiftCase& c : cases)
    EXPECT_EQ(FixRoundShift(c.v, c.shift), c.expected) << c.v << " by " << int{c.shift};
}

TEST(RoundToMultiple, TakesTheNearestMultipleWithHalvesAwayFromZero) {
  // A tie needs an even step: 5 lies midway between 4 and 6 and goes to 6, and -5 goes to -6.
  const struct {
    int32_t v, step, expected;
  } cases[] = {
      {7, 5, 5},   {8, 5, 10},   {-7, 5, -5},  {-8, 5, -10}, {5, 2, 6},  {-5, 2, -6},
      {0, 3, 0},   {10, 10, 10}, {14, 10, 10}, {15, 10, 20}, {-15, 10, -20},
      // The nearest multiple 2^31 does not fit: the nearest one that does.
      {INT32_MAX, 2, INT32_MAX - 1},
      {INT32_MIN, 3, INT32_MIN + 2},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RoundToMultiple(c.v, c.step), c.expected) << c.v << " to " << c.step;
}

}  // namespace
}  // namespace penmoor
