// Anti-aliasing. Each span of a sample row is cut at pixel boundaries:
// its partly covered end pixels add their weights to cells, and its run
// of whole pixels is kept for the row. When the pixel row is complete, a
// sweep across the rows' runs finds where all 8 rows see one record:
// those pixels are a plain run; the rest of the runs' pixels join the
// cells. Each cell is then blended once from its weights (64 units across
// times 8 rows for a fully covered pixel).
#include <algorithm>
#include <climits>

#include "render/raster/scan_state.h"

namespace penmoor {

namespace {

constexpr int32_t kUnitsPerPixel = 1 << kAaUnitShift;

void AddToCell(ScanState& s, int32_t px, ColorRecord& r, uint32_t weight) {
  PixelCell& cell = s.cells[px - s.cellBase];
  if (cell.weight == 0) s.touched.push_back(px);
  if (r.bitmap) SampleImageRecord(s, r, px, s.pixelRow);
  cell.red += weight * r.red;
  cell.green += weight * r.green;
  cell.blue += weight * r.blue;
  cell.weight += weight;
}

// The records the sample rows see at the sweep's position, with their
// totals kept up to date as rows enter and leave runs.
struct SweepState {
  ColorRecord* current[kAaRows] = {};
  uint32_t red = 0, green = 0, blue = 0;
  int count = 0;
  int bitmaps = 0;

  void Set(int row, ColorRecord* r) {
    if (ColorRecord* old = current[row]) {
      red -= old->red, green -= old->green, blue -= old->blue;
      --count;
      bitmaps -= old->bitmap;
    }
    current[row] = r;
    if (r) {
      red += r->red, green += r->green, blue += r->blue;
      ++count;
      bitmaps += r->bitmap;
    }
  }

  // The one record every row sees, or null.
  ColorRecord* Full() const {
    if (count < kAaRows) return nullptr;
    for (ColorRecord* r : current)
      if (r != current[0]) return nullptr;
    return current[0];
  }

  // Pixels [p0, p1) covered by some rows, or by several records.
  void AddMixed(ScanState& s, int32_t p0, int32_t p1) const {
    for (int32_t px = p0; px < p1; ++px) {
      if (bitmaps) {
        for (ColorRecord* r : current)
          if (r) AddToCell(s, px, *r, kUnitsPerPixel);
        continue;
      }
      PixelCell& cell = s.cells[px - s.cellBase];
      if (cell.weight == 0) s.touched.push_back(px);
      cell.red += red * kUnitsPerPixel;
      cell.green += green * kUnitsPerPixel;
      cell.blue += blue * kUnitsPerPixel;
      cell.weight += static_cast<uint32_t>(count) * kUnitsPerPixel;
    }
  }
};

// A plain run waiting for neighbours of the same record.
struct PendingRun {
  ColorRecord* record = nullptr;
  int32_t p0 = 0, p1 = 0;

  void Add(ScanState& s, ColorRecord* r, int32_t from, int32_t to) {
    if (record == r && p1 == from) {
      p1 = to;
      return;
    }
    Flush(s);
    record = r, p0 = from, p1 = to;
  }
  void Flush(ScanState& s) {
    if (record) FillTargetRun(s, p0, p1, *record);
    record = nullptr;
  }
};

// Sweeps the rows' runs of whole pixels: at each boundary of any row,
// the records seen change.
void SweepRuns(ScanState& s) {
  size_t next[kAaRows] = {};
  int32_t event[kAaRows];  // each row's next boundary
  for (int row = 0; row < kAaRows; ++row) event[row] = s.rowRuns[row].empty() ? INT32_MAX : s.rowRuns[row][0].x0;
  SweepState sweep;
  PendingRun pending;
  int32_t x = INT32_MIN;
  for (;;) {
    const int32_t boundary = *std::min_element(event, event + kAaRows);
    if (boundary == INT32_MAX) break;
    if (x < boundary && sweep.count) {
      if (ColorRecord* full = sweep.Full())
        pending.Add(s, full, x, boundary);
      else
        sweep.AddMixed(s, x, boundary);
    }
    x = boundary;
    for (int row = 0; row < kAaRows; ++row) {
      if (event[row] != x) continue;
      const auto& runs = s.rowRuns[row];
      if (sweep.current[row]) {
        sweep.Set(row, nullptr);
        ++next[row];
      }
      if (next[row] < runs.size() && runs[next[row]].x0 == x) sweep.Set(row, runs[next[row]].record);
      event[row] = next[row] >= runs.size() ? INT32_MAX
                   : sweep.current[row]    ? runs[next[row]].x1
                                           : runs[next[row]].x0;
    }
  }
  pending.Flush(s);
}

}  // namespace

void PrepareCoverage(ScanState& s) {
  s.cellBase = s.clipX0 >> kAaUnitShift;
  s.cells.assign(static_cast<size_t>((s.clipX1 >> kAaUnitShift) - s.cellBase) + 1, PixelCell{});
  s.touched.clear();
  for (auto& runs : s.rowRuns) runs.clear();
}

void AccumulateCoverage(ScanState& s, ColorRecord* r, int32_t x0, int32_t x1) {
  constexpr int32_t kUnitMask = kUnitsPerPixel - 1;
  int32_t p0 = x0 >> kAaUnitShift;
  const int32_t p1 = x1 >> kAaUnitShift;
  if (p0 == p1) {
    AddToCell(s, p0, *r, static_cast<uint32_t>(x1 - x0));
    return;
  }
  if (const int32_t firstPart = x0 & kUnitMask) {
    AddToCell(s, p0, *r, static_cast<uint32_t>(kUnitsPerPixel - firstPart));
    ++p0;
  }
  if (p0 < p1) s.rowRuns[s.walkRow & (kAaRows - 1)].push_back({p0, p1, r});
  if (const int32_t lastPart = x1 & kUnitMask) AddToCell(s, p1, *r, static_cast<uint32_t>(lastPart));
}

void FlushCoverage(ScanState& s) {
  SetTargetRow(s, s.pixelRow);
  SweepRuns(s);
  for (int32_t px : s.touched) {
    PixelCell& cell = s.cells[px - s.cellBase];
    BlendTargetPixel(s, px, cell.red, cell.green, cell.blue, cell.weight);
    cell = {};
  }
  s.touched.clear();
  for (auto& runs : s.rowRuns) runs.clear();
}

}  // namespace penmoor
