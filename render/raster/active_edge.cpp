// An edge entering the walk: its crossing of its first sample row. Row
// k's centre lies at (k + 1/2) << pitchShift target units. Anti-aliased
// edges keep their ends in cell units instead.
#include "render/raster/scan_state.h"

namespace penmoor {

namespace {

// Floor division of a 128-bit numerator by a positive divisor: a double's
// division where it is exact enough, 64-bit division when the numerator
// fits, 128-bit beyond.
void DivideFloor(__int128 numerator, int64_t divisor, int64_t& whole, int64_t& rem) {
  if (numerator > -kExactInDouble && numerator < kExactInDouble && divisor < kExactInDouble) {
    whole = FloorDivideExact(static_cast<int64_t>(numerator), divisor, rem);
    return;
  }
  if (numerator >= INT64_MIN && numerator <= INT64_MAX) {
    const int64_t n = static_cast<int64_t>(numerator);
    whole = n / divisor;
    rem = n % divisor;
    if (rem < 0) --whole, rem += divisor;
    return;
  }
  __int128 q = numerator / divisor;
  __int128 r = numerator % divisor;
  if (r < 0) {
    --q;
    r += divisor;
  }
  whole = static_cast<int64_t>(q);
  rem = static_cast<int64_t>(r);
}

}  // namespace

void InitActiveEdge(const ScanEdge& e, int32_t row, int pitchShift, ActiveEdge& a) {
  a.endRow = e.endRow;
  a.sides = SidesOf(e);
  // With the row's centre yc and the edge's x there, xe (fine units), the
  // crossing rounded half up to target units is
  //   floor((xe + half) / fine) = floor((x0 dy + dx (yc - y0) + half dy) / (fine dy)).
  constexpr int64_t kFine = int64_t{1} << kFineShift;
  const int64_t dx = e.x1 - e.x0;
  const int64_t dy = e.y1 - e.y0;
  const int64_t yc = (2 * static_cast<int64_t>(row) + 1) << (pitchShift + kFineShift - 1);
  a.xDen = kFine * dy;
  const __int128 numerator = static_cast<__int128>(e.x0) * dy + static_cast<__int128>(dx) * (yc - e.y0) +
                             static_cast<__int128>(kFine / 2) * dy;
  DivideFloor(numerator, a.xDen, a.xWhole, a.xRem);
  // An edge crossing only this row is never stepped.
  if (row + 1 >= e.endRow) return;
  DivideFloor(static_cast<__int128>(dx) << (pitchShift + kFineShift), a.xDen, a.stepWhole, a.stepRem);
}

EdgeSides SidesOf(const ScanEdge& e) {
  return {e.left ? e.left->rank : 0, e.right ? e.right->rank : 0, e.kind, e.direction};
}

void InitCellEdge(const ScanEdge& e, CellEdge& a) {
  a.sides = SidesOf(e);
  a.x0 = e.x0 >> kFineToCellShift;
  a.y0 = e.y0 >> kFineToCellShift;
  a.x1 = e.x1 >> kFineToCellShift;
  a.y1 = e.y1 >> kFineToCellShift;
  a.slope = static_cast<double>(a.x1 - a.x0) / static_cast<double>(a.y1 - a.y0);
  a.lastRow = e.endRow - 1;
}

}  // namespace penmoor
