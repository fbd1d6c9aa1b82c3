/*
 * Checks the 2x3 fixed-point matrix: building, transforming, concatenating, inverting, comparing
 * and fitting one rect onto another. The small helpers at the top turn the out-parameter calls
 * into values, so that expectations can nest them. A matrix lists four 16.16 factors and then a
 * translation in whole units, and Concat applies its first argument before its second. Exact
 * results are compared with equality, while results that pass through several roundings get a
 * tolerance. Several tests pass one object as both input and output, which the operations must
 * support.
 */
#include "model/geometry/matrix.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "model/geometry/units.h"
#include "tests/support/geometry_notation.h"

namespace penmoor {
namespace {

Matrix Identity() {
  Matrix m;
  Matrix::SetIdentity(m);
  return m;
}

// The angle is in fixed-point degrees, so callers write 30 * kDegree or one of the kDeg constants.
Matrix Rotation(int32_t angle) {
  Matrix m;
  Matrix::SetRotation(angle, m);
  return m;
}

Matrix Translation(int32_t tx, int32_t ty) {
  Matrix m;
  Matrix::SetTranslation(tx, ty, m);
  return m;
}

Matrix Scale(int32_t sx, int32_t sy) {
  Matrix m;
  Matrix::SetScale(sx, sy, m);
  return m;
}

// p is a private copy that serves as both input and output, so each use also relies on
// TransformPoint reading both coordinates before it overwrites them.
Point Apply(const Matrix& m, Point p) {
  Matrix::TransformPoint(m, p, p);
  return p;
}

TEST(MatrixSetters, BuildThePlainMatrices) {
  // The parentheses around the braced matrix keep the macro from splitting its arguments at the
  // commas.
  EXPECT_EQ(Identity(), (Matrix{0x10000, 0, 0, 0x10000, 0, 0}));
  EXPECT_EQ(Translation(7, -8), (Matrix{0x10000, 0, 0, 0x10000, 7, -8}));
  EXPECT_EQ(Scale(0x20000, 0x8000), (Matrix{0x20000, 0, 0, 0x8000, 0, 0}));
  // cos 30 is 0.8660254, times 65536 gives 56755.8, stored as 56756; sin 30 is exactly 0x8000.
  EXPECT_EQ(Rotation(30 * kDegree), (Matrix{56756, 0x8000, -0x8000, 56756, 0, 0}));
  EXPECT_EQ(Rotation(kDeg90), (Matrix{0, 0x10000, -0x10000, 0, 0, 0}));
}

TEST(MatrixTransform, PointsVectorsAndRects) {
  // y' = y - 50, so (10, 20) gives x' = 20 + 10 + 100 = 130 and y' = -30. As a vector it skips the
  // translation and gives (30, 20).
  const Matrix m{0x20000, 0, 0x8000, 0x10000, 100, -50};  // x' = 2x + y/2 + 100
  EXPECT_EQ(Apply(m, {10, 20}), (Point{130, -30}));
  Point v{10, 20};
  Matrix::TransformVector(m, v, v);
  EXPECT_EQ(v, (Point{30, 20}));
  // +90 degrees turns +x toward +y.
  EXPECT_EQ(Apply(Rotation(kDeg90), {10, 0}), (Point{0, 10}));

  // Rect lists left, right, top, bottom. The turn maps (x, y) to (-y, x), so y from 0 to 20
  // becomes x from -20 to 0, and the result must be ordered again.
  Rect r{0, 10, 0, 20};
  Matrix::TransformRect(Rotation(kDeg90), r, r);
  EXPECT_EQ(r, (Rect{-20, 0, 0, 10}));
  // An empty rect must still be empty after a move, rather than become some real area.
  Rect e;
  Rect::SetEmpty(e);
  Matrix::TransformRect(Translation(5, 5), e, e);
  EXPECT_TRUE(Rect::IsEmpty(e));

  RECT rc;
  // With false as the last argument the larger y lands in top: 0 to 10 doubles to 0 to 20, giving
  // top 20 and bottom 0.
  Matrix::TransformRectToRECT(Scale(0x20000, 0x20000), {0, 20000, 0, 10}, rc, false);
  EXPECT_EQ(rc.left, 0);
  EXPECT_EQ(rc.right, 40000);  // kept whole, not cut to 16 bits
  EXPECT_EQ(rc.top, 20);
  EXPECT_EQ(rc.bottom, 0);
  // RECT lists left, top, right, bottom, so this one runs backwards on both axes. The resulting
  // Rect is sorted: x from 5 to 15, y from 25 to 45.
  Matrix::TransformRECT(Translation(5, 5), {10, 40, 0, 20}, r);
  EXPECT_EQ(r, (Rect{5, 15, 25, 45}));
}

TEST(MatrixScaleLength, MeasuresAlongTheDiagonal) {
  // The last row is the counterpart of the one before it: only a positive length is kept at 1, and
  // zero stays zero.
  const struct {
    Matrix m;
    int32_t length, expected;
  } cases[] = {
      {Identity(), 10, 10},
      {Scale(0x20000, 0x20000), 10, 20},
      {Rotation(kDeg45), 100, 100},
      {Scale(0x100, 0x100), 10, 1},  // rounds to 0: a positive length keeps 1
      {Identity(), 0, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Matrix::ScaleLength(c.m, c.length), c.expected) << c.m << " " << c.length;
}

TEST(MatrixConcat, AppliesFirstThenSecond) {
  Matrix out;
  // The second matrix also scales the first one's translation: 10 * 2 = 20. In the opposite order
  // it would stay 10.
  Matrix::Concat(Translation(10, 0), Scale(0x20000, 0x30000), out);
  EXPECT_EQ(out, (Matrix{0x20000, 0, 0, 0x30000, 20, 0}));
  Matrix::Concat(Rotation(kDeg90), Translation(100, 0), out);
  EXPECT_EQ(out, (Matrix{0, 0x10000, -0x10000, 0, 100, 0}));
  EXPECT_EQ(Apply(out, {10, 0}), (Point{100, 10}));

  Matrix m = Rotation(kDeg90);
  Matrix::Concat(m, Translation(100, 0), m);  // out aliases first
  EXPECT_EQ(m, out);
  m = Translation(100, 0);
  Matrix::Concat(Rotation(kDeg90), m, m);  // out aliases second
  EXPECT_EQ(m, out);
}

TEST(MatrixConcat, MatchesApplyingBothOnSeededInput) {
  std::mt19937 rng(11);
  // The cast comes before the subtraction so that the result is signed; the top value is one step
  // below 2.
  auto factor = [&] { return static_cast<int32_t>(rng() % 0x40000) - 0x20000; };  // -2..2
  auto coord = [&] { return static_cast<int32_t>(rng() % 200001) - 100000; };
  for (int i = 0; i < 20000; ++i) {
    // Braced initialisers are evaluated left to right, so the seed fixes which number goes where.
    // Product factors stay within 8 and coordinates within 2100000, so nothing saturates and
    // rounding is the only difference.
    const Matrix f{factor(), factor(), factor(), factor(), coord(), coord()};
    const Matrix s{factor(), factor(), factor(), factor(), coord(), coord()};
    const Point p{coord(), coord()};
    Matrix both;
    Matrix::Concat(f, s, both);
    // Each route rounds differently. Applying both: f's half-unit roundings
    // grow by up to 4 under s, plus s's own (5 units). The product: its
    // factors are off by up to 1/65536 each (3 units at 100000), plus the
    // rounding of its translation and of the transform (2 units).
    const Point once = Apply(both, p);
    const Point twice = Apply(s, Apply(f, p));
    ASSERT_TRUE(Point::NearlyEqual(once, twice, 10)) << f << " " << s << " " << p << " gives "
                                                     << once << " and " << twice;
  }
}

// The "scale only" row by hand: x' = 2x + 100 gives x = x'/2 - 50, and y' = y/2 - 60 gives y = 2y'
// + 120. A singular matrix with shear inverts to the identity, whereas a zero scale without shear
// saturates on its own axis. Its translation then is -5 times almost 32768, which rounds to
// -163840.
TEST(MatrixInvert, SpecialMatrices) {
  const Matrix reflection{0, 0x10000, 0x10000, 0, 0, 0};
  const struct {
    const char* what;
    Matrix m, inverse;
    int32_t tol;
  } cases[] = {
      {"identity", Identity(), Identity(), 0},
      {"90 degrees", Rotation(kDeg90), Rotation(-kDeg90), 1},
      {"30 degrees", Rotation(30 * kDegree), Rotation(-30 * kDegree), 1},
      {"reflection", reflection, reflection, 0},
      {"moved reflection", {0, 0x10000, 0x10000, 0, 30, 40}, {0, 0x10000, 0x10000, 0, -40, -30}, 0},
      {"singular with shear", {0x10000, 0x10000, 0x10000, 0x10000, 7, 7}, Identity(), 0},
      {"scale only", {0x20000, 0, 0, 0x8000, 100, -60}, {0x8000, 0, 0, 0x20000, -50, 120}, 0},
      {"zero scale saturates", {0, 0, 0, 0x10000, 5, 5}, {kFixedMax, 0, 0, 0x10000, -163840, -5},
       0},
      // A tiny determinant gives factors beyond 16.16: they saturate.
      {"near singular", {1, 1, 0, 1, 0, 0}, {kFixedMax, kFixedMin, 0, kFixedMax, 0, 0}, 0},
  };
  for (const auto& c : cases) {
    Matrix out;
    Matrix::Invert(c.m, out);
    EXPECT_TRUE(Matrix::NearlyEqual(out, c.inverse, c.tol))
        << c.what << ": " << out << " expected " << c.inverse;
  }
}

TEST(MatrixInvert, UndoesAGeneralMatrix) {
  Matrix m;
  Matrix::Concat(Rotation(37 * kDegree), Scale(0x18000, 0xC000), m);
  Matrix::Concat(m, Translation(12345, -6789), m);
  Matrix inverse = m;
  Matrix::Invert(inverse, inverse);  // out aliases the input
  // The tolerance covers rounding on the way there and back, plus the rounded factors of the
  // inverse, whose error grows with the size of the coordinates.
  for (Point p : {Point{0, 0}, Point{1000, -2000}, Point{-50000, 30000}})
    EXPECT_TRUE(Point::NearlyEqual(Apply(inverse, Apply(m, p)), p, 2)) << p;
  Matrix product;
  Matrix::Concat(m, inverse, product);
  EXPECT_TRUE(Matrix::NearlyEqual(product, Identity(), 2)) << product;
}

TEST(MatrixTests, IdentityUprightAndNearlyEqual) {
  EXPECT_TRUE(Matrix::IsIdentity(Identity()));
  EXPECT_FALSE(Matrix::IsIdentity(Translation(1, 0)));
  // A tenth of a degree. Its cosine times 65536 is 65535.9, which rounds to 0x10000, so only the
  // shear of about 114 tells it from the identity.
  EXPECT_FALSE(Matrix::IsIdentity(Rotation(kDeg360 / 3600)));

  // Upright means both diagonal factors are above zero and both shears are at most 16 in size; 17
  // in either shear is enough to fail.
  const struct {
    Matrix m;
    bool upright;
  } cases[] = {
      {Identity(), true},
      {{0x30000, 16, -16, 0x100, 5, 5}, true},  // shear too small to see
      {{0x10000, 17, 0, 0x10000, 0, 0}, false},
      {{0x10000, 0, -17, 0x10000, 0, 0}, false},
      {{0, 0, 0, 0x10000, 0, 0}, false},
      {{0x10000, 0, 0, -0x10000, 0, 0}, false},  // flipped
      {Rotation(kDeg180), false},
  };
  for (const auto& c : cases) EXPECT_EQ(Matrix::IsUprightScale(c.m), c.upright) << c.m;

  const Matrix m{10, 20, 30, 40, 50, 60};
  EXPECT_TRUE(Matrix::NearlyEqual(m, {12, 18, 30, 40, 50, 62}, 2));
  EXPECT_FALSE(Matrix::NearlyEqual(m, {10, 20, 30, 40, 50, 63}, 2));
  // The difference does not fit in 32 bits. Wrapped, it would be 1 or -1 and pass for nearly
  // equal.
  EXPECT_FALSE(Matrix::NearlyEqual({INT32_MIN, 0, 0, 0, 0, 0}, {INT32_MAX, 0, 0, 0, 0, 0}, 2));
}

// "scales and moves" by hand: the factors are 200/100 = 2 and 200/50 = 4, and the translation
// takes the source corner (10, 20) to the origin, hence -20 and -80.
TEST(MatrixRectToRect, MapsOneRectOntoAnother) {
  const struct {
    const char* what;
    Rect from, to;
    Matrix expected;
  } cases[] = {
      {"scales", {0, 100, 0, 50}, {0, 200, 0, 200}, {0x20000, 0, 0, 0x40000, 0, 0}},
      {"scales and moves", {10, 110, 20, 70}, {0, 200, 0, 200}, {0x20000, 0, 0, 0x40000, -20, -80}},
      // A zero-size rect counts as 16 wide and high.
      {"from a point", {10, 10, 10, 10}, {0, 32, 0, 48}, {0x20000, 0, 0, 0x30000, -20, -30}},
      {"onto a point", {0, 32, 0, 64}, {5, 5, 5, 5}, {0x8000, 0, 0, 0x4000, 5, 5}},
  };
  for (const auto& c : cases) {
    Matrix out;
    Matrix::RectToRect(c.from, c.to, out);
    EXPECT_EQ(out, c.expected) << c.what;
  }
  Rect mapped;
  Matrix out;
  Matrix::RectToRect({10, 110, 20, 70}, {0, 200, 0, 200}, out);
  Matrix::TransformRect(out, {10, 110, 20, 70}, mapped);
  EXPECT_EQ(mapped, (Rect{0, 200, 0, 200}));

  // Uniform: the smaller scale, centre onto centre.
  Matrix::RectToRectUniform({0, 100, 0, 50}, {0, 200, 0, 400}, out);
  // The axes would allow 2 and 8, so both use 2. The height becomes 100 of 400, which leaves 150
  // above and below.
  EXPECT_EQ(out, (Matrix{0x20000, 0, 0, 0x20000, 0, 150}));
  Matrix::RectToRectUniform({0, 100, 0, 50}, {0, 200, 0, 400}, out);
  Matrix::TransformRect(out, {0, 100, 0, 50}, mapped);
  EXPECT_EQ(mapped, (Rect{0, 200, 150, 250}));
}

}  // namespace
}  // namespace penmoor
