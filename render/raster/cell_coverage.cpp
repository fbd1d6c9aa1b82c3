// Anti-aliasing by area. Where the visible record changes at an edge, the
// piece of that edge in the band being walked adds cells to the record
// now visible and takes the same from the one before: in each pixel
// column it crosses, cover is the height it spans and area twice the part
// of that left of it. Sweeping a row's cells from left to right, a
// record's running cover is how much of the row's height it fills between
// cells, and a pixel with cells of its own gets 2 x 256 x cover - area of
// 2 x 256 x 256. The visible records partition each band, so their
// weights sum to at most a whole pixel and are blended once.
#include <algorithm>

#include "render/raster/scan_state.h"

namespace penmoor {

namespace {

constexpr int64_t kAreaPerCover = 2 * kCellOne;

struct CellSink {
  ScanWalk& w;
  int32_t column0, column1;  // clip columns, half-open
  uint32_t plus, minus;      // ranks gaining and losing the area, kNoCellRank for none

  void Add(int64_t column, int32_t cover, int32_t area) {
    if ((cover == 0 && area == 0) || column >= column1) return;
    w.cells.push_back({static_cast<int32_t>(column), plus, minus, cover, area});
  }

  // A segment from (x0, y0) down to (x1, y1), cell units, x0 and x1 within
  // the clip; one cell per pixel column it crosses.
  void Walk(int64_t x0, int32_t y0, int64_t x1, int32_t y1) {
    const int64_t c0 = x0 >> kCellShift, c1 = x1 >> kCellShift;
    const int32_t dy = y1 - y0;
    if (c0 == c1) {
      Add(c0, dy, static_cast<int32_t>((x0 - (c0 << kCellShift)) + (x1 - (c0 << kCellShift))) * dy);
      return;
    }
    const int64_t dx = x1 - x0;
    const int step = dx > 0 ? 1 : -1;
    int64_t x = x0;
    int32_t y = y0;
    for (int64_t c = c0; c != c1; c += step) {
      const int64_t boundary = (step > 0 ? c + 1 : c) << kCellShift;
      const int32_t ny = std::clamp(static_cast<int32_t>(y0 + (boundary - x0) * dy / dx), y, y1);
      const int64_t left = c << kCellShift;
      Add(c, ny - y, static_cast<int32_t>((x - left) + (boundary - left)) * (ny - y));
      x = boundary;
      y = ny;
    }
    const int64_t left = c1 << kCellShift;
    Add(c1, y1 - y, static_cast<int32_t>((x - left) + (x1 - left)) * (y1 - y));
  }

  // Any segment: what lies left of the clip only covers, what lies right
  // of it is not seen.
  void Segment(int64_t x0, int32_t y0, int64_t x1, int32_t y1) {
    if (y1 <= y0) return;
    const int64_t left = int64_t{column0} << kCellShift, right = int64_t{column1} << kCellShift;
    auto yAt = [&](int64_t x) { return static_cast<int32_t>(y0 + (x - x0) * (y1 - y0) / (x1 - x0)); };
    if (x0 <= left && x1 <= left) {
      Add(column0, y1 - y0, 0);
      return;
    }
    if (x0 >= right && x1 >= right) return;
    if (x0 < left || x1 < left) {
      const int32_t yl = yAt(left);
      if (x0 < left) {
        Add(column0, yl - y0, 0);
        x0 = left, y0 = yl;
      } else {
        Add(column0, y1 - yl, 0);
        x1 = left, y1 = yl;
      }
    }
    if (x0 > right || x1 > right) {
      const int32_t yr = yAt(right);
      if (x0 > right)
        x0 = right, y0 = yr;
      else
        x1 = right, y1 = yr;
    }
    if (y1 > y0) Walk(x0, y0, x1, y1);
  }
};

uint32_t Weight(const RankCoverage& c) {
  const int64_t w = kAreaPerCover * c.cover - c.area;
  return static_cast<uint32_t>(std::clamp<int64_t>(w, 0, kAaFullWeight));
}

struct PixelSums {
  uint64_t red = 0, green = 0, blue = 0;
  uint32_t weight = 0;

  void Add(const ColorRecord& r, uint32_t w) {
    red += uint64_t{w} * r.red, green += uint64_t{w} * r.green, blue += uint64_t{w} * r.blue;
    weight += w;
  }
  // Crossings inside a band can make the weights overshoot a pixel.
  void Blend(ScanWalk& w, int32_t x) const {
    if (weight == 0) return;
    if (weight <= kAaFullWeight) {  // the usual case, needing no division
      BlendTargetPixel(w, x, static_cast<uint32_t>(red), static_cast<uint32_t>(green), static_cast<uint32_t>(blue),
                       weight);
      return;
    }
    auto channel = [&](uint64_t v) { return static_cast<uint32_t>(v * kAaFullWeight / weight); };
    BlendTargetPixel(w, x, channel(red), channel(green), channel(blue), kAaFullWeight);
  }
};

// Pixels [x0, x1) between cells: the live records' running covers.
void PaintSpan(ScanWalk& w, int32_t x0, int32_t x1) {
  const ScanState& s = *w.scan;
  if (w.live.size() == 1 && w.coverage[w.live[0]].cover == kCellOne) {
    FillTargetRun(w, x0, x1, *s.byRank[w.live[0]]);
    return;
  }
  bool images = false;
  for (uint32_t rank : w.live) images |= s.byRank[rank]->bitmap;
  PixelSums sums;
  for (int32_t x = x0; x < x1; ++x) {
    if (images || x == x0) {
      sums = {};
      for (uint32_t rank : w.live) {
        ColorRecord& r = *s.byRank[rank];
        if (r.bitmap) SampleImageRecord(s, r, x, w.pixelRow);
        sums.Add(r, Weight(w.coverage[rank]));
      }
    }
    sums.Blend(w, x);
  }
}

// A pixel with cells: the live records and those the cells touched.
void PaintPixel(ScanWalk& w, int32_t x) {
  const ScanState& s = *w.scan;
  PixelSums sums;
  auto add = [&](uint32_t rank) {
    ColorRecord& r = *s.byRank[rank];
    const uint32_t weight = Weight(w.coverage[rank]);
    if (weight == 0) return;
    if (r.bitmap) SampleImageRecord(s, r, x, w.pixelRow);
    sums.Add(r, weight);
  };
  for (uint32_t rank : w.live)
    if (!w.coverage[rank].touched) add(rank);
  for (uint32_t rank : w.touched) add(rank);
  sums.Blend(w, x);
}

void SortCells(ScanWalk& w, int32_t column0, int32_t column1) {
  const size_t width = static_cast<size_t>(column1 - column0);
  auto byColumn = [](const Cell& a, const Cell& b) { return a.x < b.x; };
  if (w.cells.size() * 8 < width) {
    std::sort(w.cells.begin(), w.cells.end(), byColumn);
    w.sortedCells.swap(w.cells);
    return;
  }
  // Many cells: counted into their columns.
  w.columnStarts.assign(width + 1, 0);
  for (const Cell& c : w.cells) ++w.columnStarts[c.x - column0 + 1];
  for (size_t i = 1; i <= width; ++i) w.columnStarts[i] += w.columnStarts[i - 1];
  w.sortedCells.resize(w.cells.size());
  for (const Cell& c : w.cells) w.sortedCells[w.columnStarts[c.x - column0]++] = c;
}

int32_t ClipColumn(int32_t x) { return x >> kAaUnitShift; }

}  // namespace

void PrepareCells(ScanWalk& w) {
  w.cells.clear();
  if (w.coverage.size() != w.scan->byRank.size()) w.coverage.assign(w.scan->byRank.size(), RankCoverage{});
}

void AddCrossingCells(ScanWalk& w, int32_t oldRank, int32_t newRank) {
  const ScanState& s = *w.scan;
  if (newRank < 0 && oldRank < 0) return;
  auto rankOf = [](int32_t rank) { return rank >= 0 ? static_cast<uint32_t>(rank) : kNoCellRank; };
  CellSink sink{w, ClipColumn(s.clipX0), ClipColumn(s.clipX1), rankOf(newRank), rankOf(oldRank)};
  auto row = [&](int64_t y) { return static_cast<int32_t>(y - w.rowTop); };
  // The part of one edge in the band.
  auto piece = [&](const CellEdge& e) {
    const int64_t ya = std::max(e.y0, w.bandTop), yb = std::min(e.y1, w.bandBottom);
    sink.Segment(e.XAt(ya), row(ya), e.XAt(yb), row(yb));
  };
  const CellEdge& crossed = w.cellSlots[w.crossing];
  piece(crossed);
  // The chain on up to the band's top, then upright to it when it ends short.
  const CellEdge* e = &crossed;
  while (e->prev >= 0 && e->y0 > w.bandTop) {
    e = &w.cellSlots[e->prev];
    piece(*e);
  }
  if (e->y0 > w.bandTop) sink.Segment(e->x0, row(w.bandTop), e->x0, row(e->y0));
  e = &crossed;
  while (e->next >= 0 && e->y1 < w.bandBottom) {
    e = &w.cellSlots[e->next];
    piece(*e);
  }
  if (e->y1 < w.bandBottom) sink.Segment(e->x1, row(e->y1), e->x1, row(w.bandBottom));
}

void SweepCells(ScanWalk& w) {
  const ScanState& s = *w.scan;
  const int32_t column0 = ClipColumn(s.clipX0), column1 = ClipColumn(s.clipX1);
  if (w.cells.empty()) return;
  SortCells(w, column0, column1);
  int32_t x = column0;
  const std::vector<Cell>& cells = w.sortedCells;
  for (size_t i = 0; i < cells.size();) {
    const int32_t column = cells[i].x;
    if (column > x && !w.live.empty()) PaintSpan(w, x, column);
    w.touched.clear();
    auto add = [&](uint32_t rank, int32_t cover, int32_t area) {
      RankCoverage& c = w.coverage[rank];
      c.cover += cover;
      c.area += area;
      if (!c.touched) {
        c.touched = true;
        w.touched.push_back(rank);
      }
    };
    for (; i < cells.size() && cells[i].x == column; ++i) {
      const Cell& cell = cells[i];
      if (cell.plus != kNoCellRank) add(cell.plus, cell.cover, cell.area);
      if (cell.minus != kNoCellRank) add(cell.minus, -cell.cover, -cell.area);
    }
    PaintPixel(w, column);
    for (uint32_t rank : w.touched) {
      RankCoverage& c = w.coverage[rank];
      c.touched = false;
      c.area = 0;
      if (c.cover != 0 && !c.live) {
        c.live = true;
        w.live.push_back(rank);
      }
    }
    std::erase_if(w.live, [&](uint32_t rank) {
      RankCoverage& c = w.coverage[rank];
      return c.cover == 0 ? (c.live = false, true) : false;
    });
    x = column + 1;
  }
  if (x < column1 && !w.live.empty()) PaintSpan(w, x, column1);
  for (uint32_t rank : w.live) w.coverage[rank] = {};
  w.live.clear();
}

}  // namespace penmoor
