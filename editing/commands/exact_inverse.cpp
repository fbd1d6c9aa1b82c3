#include "editing/commands/exact_inverse.h"

#include <cstdint>
#include <cstdlib>
#include <limits>

#include "model/geometry/units.h"

namespace penmoor {

namespace {

// How far each entry of the truncated inverse is searched, in 16.16
// units: one unit of an entry moves a product by at most one unit, and
// the truncation is off by less than a unit per term.
constexpr int32_t kSearchReach = 4;

// One column of the product depends on one column of t alone: column
// (t.a, t.c) gives out.a and out.c, column (t.b, t.d) gives out.b and
// out.d. Searches the column near (x, y) whose product hits (wantFirst,
// wantSecond); first true for the (a, c) column.
void SolveColumn(const Matrix& m, bool first, int32_t& x, int32_t& y, int32_t wantFirst, int32_t wantSecond) {
  int64_t bestMiss = std::numeric_limits<int64_t>::max();
  int32_t bestX = x;
  int32_t bestY = y;
  for (int32_t dx = -kSearchReach; dx <= kSearchReach; ++dx) {
    for (int32_t dy = -kSearchReach; dy <= kSearchReach; ++dy) {
      Matrix t{};
      if (first) {
        t.a = x + dx;
        t.c = y + dy;
      } else {
        t.b = x + dx;
        t.d = y + dy;
      }
      Matrix out;
      Matrix::Concat(m, t, out);
      const int64_t miss = first ? std::llabs(int64_t{out.a} - wantFirst) + std::llabs(int64_t{out.c} - wantSecond)
                                 : std::llabs(int64_t{out.b} - wantFirst) + std::llabs(int64_t{out.d} - wantSecond);
      if (miss < bestMiss) {
        bestMiss = miss;
        bestX = first ? t.a : t.b;
        bestY = first ? t.c : t.d;
      }
    }
  }
  x = bestX;
  y = bestY;
}

// A near-identity residue is always reached in one more step; a third
// is a margin for degenerate matrices, which never reach it.
constexpr size_t kMaxUndoSteps = 3;

}  // namespace

Matrix ExactLinearInverse(const Matrix& m) {
  Matrix linear = m;
  linear.tx = 0;
  linear.ty = 0;
  Matrix t;
  Matrix::Invert(linear, t);
  t.tx = 0;
  t.ty = 0;
  SolveColumn(linear, true, t.a, t.c, kFixedOne, 0);
  SolveColumn(linear, false, t.b, t.d, 0, kFixedOne);
  return t;
}

std::vector<Matrix> LinearUndoSteps(const Matrix& m) {
  std::vector<Matrix> steps;
  Matrix now = m;
  while (HasLinearTransform(now) && steps.size() < kMaxUndoSteps) {
    steps.push_back(ExactLinearInverse(now));
    Matrix next;
    Matrix::Concat(now, steps.back(), next);
    now = next;
  }
  return steps;
}

bool HasLinearTransform(const Matrix& m) { return m.a != kFixedOne || m.b != 0 || m.c != 0 || m.d != kFixedOne; }

}  // namespace penmoor
