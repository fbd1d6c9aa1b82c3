// The inside of a CScanConverter: edges, the walk's state, the coverage
// of anti-aliased rows and the render target. Free functions on plain
// records, one file per stage:
//   scan_converter.cpp  construction, matrices, DrawPath, Reset
//   scan_records.cpp    colour and clip records, priorities
//   scan_edges.cpp      fill chains, clip regions and AddCurveEdge
//   scan_stroke.cpp     strokes turned into non-zero polygons: joins, caps
//   stroke_thin.cpp     lines 1 to 3 units wide
//   stroke_wide.cpp     wider lines and round joins
//   scan_stroke_many.cpp  many strokes of one line on several threads
//   scan_fill_many.cpp  many closed shapes of one fill on several threads
//   scan_workers.cpp    helper states for those threads, and their edges' append
//   active_edge.cpp     stepping an edge from sample row to sample row
//   scan_walk.cpp       the per-row walk and visibility
//   rank_set.h          the set of records the walk is inside
//   scan_bands.cpp      Render: buckets, and bands of rows on several threads
//   cell_walk.cpp       anti-aliased rows: sub-bands walked for visibility
//   cell_coverage.cpp   anti-aliasing: area cells and the sweep of a row
//   dib_target.cpp      writing runs and blended pixels into the target
//   target_pixels.h     pixel formats of the target
//   record_dib.cpp      per-record patterns in the target's pixel format
//   image_record.cpp    bitmap records
//   scan_tables.cpp     constant tables: weights, dither, diffusion
#pragma once

#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "model/geometry/block_pool.h"
#include "model/geometry/curve.h"
#include "model/geometry/matrix.h"
#include "model/geometry/point.h"
#include "render/raster/color_record.h"
#include "render/raster/dib_section.h"
#include "render/raster/rank_set.h"
#include "render/raster/scan_converter.h"

namespace penmoor {

// Anti-aliasing takes geometry in 1/64 pixel and measures coverage by
// exact area in cells of 1/256 pixel: each pixel row is walked once (or
// once per band between the corners inside it) to learn which record is
// visible between edges, and the edges where the visible record changes
// add their area to the cells of the records on both sides.
inline constexpr int kAaUnitShift = 6;  // target units per pixel: 64
inline constexpr int kCellShift = 8;    // cell units per pixel: 256
inline constexpr int32_t kCellOne = 1 << kCellShift;
// Weight of a fully covered pixel: twice the area of a cell.
inline constexpr uint32_t kAaFullWeight = 2u << (2 * kCellShift);

// Curves are split so that no edge spans more than this many sample
// rows, which bounds the pieces they are flattened into.
inline constexpr int32_t kMaxCurveRows = 256;

// Edges are straight segments whose ends are kept in fine units, 1/256 of
// a target unit, so that curves flattened into chords keep their shape
// within a small fraction of a pixel even without anti-aliasing.
inline constexpr int kFineShift = 8;
// Anti-aliased fine units to cell units.
inline constexpr int kFineToCellShift = kFineShift + kAaUnitShift - kCellShift;

// An edge oriented downward (y0 <= y1), fine units, crossing the sample
// rows [firstRow, endRow) (with anti-aliasing: overlapping those pixel rows).
struct ScanEdge {
  ColorRecord* left;
  ColorRecord* right;
  int64_t x0, y0, x1, y1;
  EdgeKind kind;
  int8_t direction;  // +1: ran downward as given, -1: reversed
  int32_t firstRow;
  int32_t endRow;
};

// Leaves the elements a vector grows by unwritten: the edges of helper
// threads are copied over whole, and zeroing them first would write every
// byte twice.
template <typename T>
struct UninitialisedGrowth : std::allocator<T> {
  UninitialisedGrowth() = default;
  template <typename U>
  UninitialisedGrowth(const UninitialisedGrowth<U>&) noexcept {}
  template <typename U>
  void construct(U* p) noexcept {
    ::new (static_cast<void*>(p)) U;
  }
  template <typename U, typename... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
};
using EdgeList = std::vector<ScanEdge, UninitialisedGrowth<ScanEdge>>;

// What crossing an edge does to the records on its sides.
struct EdgeSides {
  uint32_t left;   // ranks of the records on each side
  uint32_t right;
  EdgeKind kind;
  int8_t direction;
};

// An edge crossing the sample row being walked. Its crossing is kept as
// the exact fraction xWhole + xRem / xDen and stepped from row to row in
// the same form, so no error builds up however long the edge, and
// everything is held in 64 bits so coordinates far beyond 32,768 units do
// not overflow.
struct ActiveEdge {
  int32_t endRow;  // exclusive
  EdgeSides sides;
  int64_t xWhole;  // target units, unclamped
  int64_t xRem;    // 0 <= xRem < xDen
  int64_t xDen;
  int64_t stepWhole;
  int64_t stepRem;
};

// An anti-aliased edge overlapping the pixel row being walked, in cell
// units. Positions along it are computed from its ends, never stepped, so
// a row's result does not depend on where the walk began.
// One cache line each: every pass over a row's edges reads them.
struct alignas(64) CellEdge {
  int64_t x0, y0, x1, y1;
  double slope;  // dx / dy
  EdgeSides sides;
  int32_t lastRow;
  int32_t prev, next;  // slots of the chain's edges before and after it in this row, -1 for none

  int64_t XAt(int64_t y) const {
    const double offset = static_cast<double>(y - y0) * slope;
    const int64_t whole = static_cast<int64_t>(offset);  // toward zero, then down
    return x0 + whole - (offset < static_cast<double>(whole));
  }
};

// A corner inside a pixel row: where an edge starts or ends. A start and
// an end at one point with the same sides join the two edges into one
// chain that runs on through the corner.
struct CellCorner {
  uint64_t key;  // orders corners as CornerBefore does, ties aside
  int64_t y, x;
  EdgeSides sides;
  uint32_t slot;
};

// Area in one pixel column that one record gains and another loses (either
// may be kNoCellRank): cover is the height the edges cross (signed), area
// twice the part of that left of them.
inline constexpr uint32_t kNoCellRank = UINT32_MAX;
struct Cell {
  int32_t x;
  uint32_t plus, minus;
  int32_t cover;
  int32_t area;
};

// A record's running coverage along the row being swept.
struct RankCoverage {
  int32_t cover;
  int32_t area;
  bool live;     // on the live list
  bool touched;  // has cells at the current column
};

// Pixel kinds of a target.
enum TargetKind : int {
  kTargetNone = 0,
  kTarget8 = 3,      // palette index through the inverse map
  kTarget16 = 4,     // 5-5-5
  kTarget32 = 5,     // 0x00RRGGBB
  kTarget32Alpha = 6,  // 0xAARRGGBB
};

// The target while a render runs, in device pixels.
struct DibTarget {
  DibSection* dib;
  TargetKind kind;
  Point origin;  // viewport origin: device (0, 0) is DIB pixel origin
  uint8_t* row;  // current row, null outside the target
  int32_t y;     // current row, device pixels
  int32_t xmin, xmax, ymin, ymax;  // writable device rectangle, half-open
};

// The walk sorts these small references, not the edges themselves, by
// their crossing and then by the edge's place in the bucketed order, so
// that ties fall the same way whichever band a row belongs to.
struct ActiveRef {
  int64_t key;    // crossing (clamped to the clip) << 32 | edge id
  uint32_t slot;  // the edge in the walk's slots
  // Anti-aliasing: the edge crosses the middle of the band being walked,
  // noted while ordering so the walk reads only the edges it crosses.
  bool atMiddle;

  int32_t X() const { return static_cast<int32_t>(key >> 32); }
  static int64_t Key(int32_t x, uint32_t id) { return static_cast<int64_t>(x) * (int64_t{1} << 32) + id; }
};

struct StrokePoints {
  Point left;
  Point centre;
  Point right;
};

enum class StrokeMethod { None, Thin, Wide };

// What the walk knows of one record.
struct RankState {
  int32_t counter;   // crossing parity, or winding number of strokes
  int32_t clipRank;  // the clip region's rank, -1 for none
  bool on;           // the walk is inside it
  bool listed;       // on insideClipped
};

// One walk over a band of rows: everything a thread changes while it
// renders its rows. Walks lie side by side and run on different threads:
// each starts a cache line of its own, so none writes into another's.
struct alignas(64) ScanWalk {
  const ScanState* scan;
  const std::vector<uint32_t>* carried;  // the band's share of ScanState::carried
  DibTarget target;
  uint64_t pixelWrites;

  std::vector<ActiveEdge> activeSlots;
  std::vector<CellEdge> cellSlots;
  std::vector<uint32_t> freeSlots;
  std::vector<ActiveRef> active;    // in x order
  std::vector<ActiveRef> entering;  // edges starting on this row
  std::vector<ActiveRef> merged;    // room for merging the two
  // The walk's state per record, by rank (paintable records in priority
  // order, then clip regions), kept together so that crossings touch a
  // small dense array. The records the walk is inside form a RankSet, so
  // the topmost is found at once however many overlap; records limited to
  // a clip region are listed apart instead (they are few).
  std::vector<RankState> rankState;
  RankSet insideRanks;
  std::vector<uint32_t> insideClipped;
  int32_t onCount;      // records the walk is inside, to catch open chains
  int32_t currentRank;  // the visible record, -1 for none
  int32_t spanStart;

  // Anti-aliasing: the band being walked and the edge being crossed, the
  // corners inside the row, the row's cells and the sweep's running coverage.
  int64_t rowTop, bandTop, bandBottom;  // cell units
  int32_t crossing;                     // slot of the edge being crossed, -1 for none
  std::vector<CellCorner> starts, ends;
  std::vector<int32_t> splits;
  std::vector<uint32_t> startSlots, endSlots;  // edges starting and ending inside the row
  std::vector<uint32_t> placeTable;            // their corners hashed by place, to join them
  std::vector<int32_t> partners;               // each start's end at its place, -1 for none
  std::vector<Cell> cells;
  std::vector<Cell> sortedCells;
  std::vector<uint32_t> columnStarts;
  std::vector<RankCoverage> coverage;
  std::vector<uint32_t> live;
  std::vector<uint32_t> touched;
  int32_t pixelRow;
};

struct ScanState {
  CScanConverter* owner;
  DibSection* targetDib;
  bool antiAlias;
  int unitShift;   // target units per pixel: 1 << unitShift
  int pitchShift;  // target units per row: one row per pixel
  int32_t clipX0, clipX1, clipY0, clipY1;  // target units, half-open
  int32_t clipRow0, clipRow1;              // pixel rows, half-open
  Matrix sampleMatrix, inverseSample;
  Matrix deviceMatrix, strokeMatrix;

  // The open chain.
  Point current;
  ColorRecord* left;
  ColorRecord* right;
  EdgeKind kind;
  bool chainActive;
  int32_t currentClip;
  ColorRecord* currentClipRecord;

  // The open stroke.
  StrokeMethod strokeMethod;
  int32_t strokeWidth;  // target units
  bool strokeStarted;
  int splitDepth;
  StrokePoints strokeStart;
  StrokePoints strokeEnd;

  // Records.
  static constexpr int kColourBuckets = 32;
  ColorRecord* buckets[kColourBuckets];
  int64_t bucketsPass;  // records in the buckets belong to this pass
  ColorRecord* records;
  int32_t nextClipId;
  BlockPool recordPool;

  // Edges since the last reset; they grow without a cap.
  EdgeList edges;
  int32_t edgeRowMin, edgeRowMax;  // sample rows, half-open
  // StrokeMany's helpers, each stroking its share into its own edges;
  // kept, so that their edges need not grow again every frame.
  std::vector<std::unique_ptr<ScanState>> strokeWorkers;

  // Render: the visible edges in order of their first row, starts[k]
  // the first edge of row first + k; the records in rank order; one walk
  // per band. All kept from render to render.
  std::vector<uint32_t> order;  // indices into edges
  std::vector<uint32_t> edgeCodes;  // each edge's bucket, as bucketing reads it
  // For each band, the edges (places in order, ascending) that begin
  // above it and reach into its first row: found while bucketing, so no
  // band searches the edges above it.
  std::vector<std::vector<uint32_t>> carried;
  // Bucketing's chunks of edges: each chunk's next place per row, and the
  // places it found carried into each band (chunk * bands + band).
  std::vector<uint32_t> chunkPlaces;
  std::vector<std::vector<uint32_t>> chunkCarried;
  unsigned carriedChunks;
  std::vector<int32_t> bandFrom;    // first row of each band, then past the last
  std::vector<uint32_t> bandOfRow;  // from the first row on
  std::vector<uint32_t> starts;
  int32_t firstRow;
  std::vector<ColorRecord*> byRank;
  std::vector<int32_t> clipRanks;  // each rank's clip region, -1 for none
  std::vector<ScanWalk> walks;

  DibTarget target;  // as prepared; each walk works on its own copy
};

// Records (scan_records.cpp).
void InitRecords(ScanState& s);
void FreeRecords(ScanState& s);
ColorRecord* FindColorRecord(ScanState& s, uint32_t colour, RenderMode mode);
ColorRecord* NewRecord(ScanState& s);
uint64_t RecordPriority(int64_t pass, RenderMode mode, uint32_t red, uint32_t green, uint32_t blue);

// The first sample row whose centre lies at or below y (fine units).
int32_t RowAtOrBelow(const ScanState& s, int64_t y);

// Edges (scan_edges.cpp).
void AddCurveEdge(ScanState& s, const Curve& c);
void AddLineEdge(ScanState& s, const Point& a, const Point& b);
void MapPoint(const ScanState& s, const Point& p, Point& out);
// The curve from the current point through control to end, all mapped.
Curve CurveFromCurrent(const ScanState& s, const Point& control, const Point& end);

// Strokes (scan_stroke.cpp, stroke_thin.cpp, stroke_wide.cpp).
// Strokes each half of c as a segment of its own, one level deeper.
void StrokeHalves(ScanState& s, const Curve& c, void (*stroke)(ScanState&, const Curve&));
void AddThinSegment(ScanState& s, const Curve& c);
void AddWideSegment(ScanState& s, const Curve& c);
void AddRoundJoin(ScanState& s, const Point& a, const Point& b, const Point& centre);
void RecordSegmentEnds(ScanState& s, const StrokePoints& start, const StrokePoints& end);
// One stroke in the record (null: it draws nothing): its start, its
// pieces in drawing units, its end and caps.
void StrokeFrom(ScanState& s, ColorRecord* record, const LineStyle& line, const Point& start);
void StrokeLine(ScanState& s, const Point& p);
void StrokeCurve(ScanState& s, const Point& control, const Point& end);
void EndStrokeOf(ScanState& s);
// Joins, caps and dots of thin lines, and of anti-aliased lines narrow on
// the device, are straight.
bool StraightEnds(const ScanState& s);

// Below this magnitude a double holds a numerator and divisor exactly
// and its quotient is within one of the true one.
inline constexpr int64_t kExactInDouble = int64_t{1} << 52;

// floor(n / d) and its remainder for 0 < d and |n| below kExactInDouble:
// a double's division put right by one step costs far less than an
// integer one, and edges are set up by the hundred thousand.
inline int64_t FloorDivideExact(int64_t n, int64_t d, int64_t& rem) {
  int64_t whole = static_cast<int64_t>(static_cast<double>(n) / static_cast<double>(d));  // toward zero
  rem = n - whole * d;
  while (rem < 0) --whole, rem += d;
  while (rem >= d) ++whole, rem -= d;
  return whole;
}

// Active edges (active_edge.cpp).
void InitActiveEdge(const ScanEdge& e, int32_t row, int pitchShift, ActiveEdge& a);
void InitCellEdge(const ScanEdge& e, CellEdge& a);
EdgeSides SidesOf(const ScanEdge& e);
// Moves an edge on to the next row.
inline void AdvanceActiveEdge(ActiveEdge& a) {
  a.xWhole += a.stepWhole;
  a.xRem += a.stepRem;
  if (a.xRem >= a.xDen) {
    a.xRem -= a.xDen;
    ++a.xWhole;
  }
}
inline int32_t ClampX(int64_t x, int32_t clipX0, int32_t clipX1) {
  return static_cast<int32_t>(x < clipX0 ? clipX0 : x > clipX1 ? clipX1 : x);
}

// Render (scan_bands.cpp): the rows in bands, each walked by its own
// ScanWalk, on several threads when the render is large.
void RenderEdges(ScanState& s);

// The walk (scan_walk.cpp). Edges are crossed at x in the walk's order; a
// change of the visible record emits the span that ends there (without
// anti-aliasing) or the area of the crossed piece (with it).
void ResetWalk(ScanWalk& w);
// Anti-aliasing: the edges crossing the band's middle, in order, each
// standing for its chain in the band.
void CrossMiddleEdges(ScanWalk& w);
void CloseRow(ScanWalk& w);
void WalkAliasedBand(ScanWalk& w, int32_t from, int32_t to);
// The edges of row y's bucket become active, and on the band's first row
// before them those begun above the band that reach into it.
void ActivateEdges(ScanWalk& w, int32_t y, bool bandStart);
// Edges come in nearly sorted from the row before: insertion sort is
// linear then.
void InsertionSort(std::vector<ActiveRef>& active);
// The entering edges sorted and merged into the active ones.
void MergeEntering(ScanWalk& w);

// Anti-aliased rows (cell_walk.cpp, cell_coverage.cpp).
void WalkCellBand(ScanWalk& w, int32_t from, int32_t to);
// The crossed edge's chain in the band gives its area to newRank and
// takes it from oldRank.
void AddCrossingCells(ScanWalk& w, int32_t oldRank, int32_t newRank);
void PrepareCells(ScanWalk& w);
void SweepCells(ScanWalk& w);

// The target (dib_target.cpp, record_dib.cpp, image_record.cpp).
bool PrepareDibTarget(ScanState& s);
void SetTargetRow(ScanWalk& w, int32_t y);
void PrepareRecordForDib(ScanState& s, ColorRecord& r);
void FillTargetRun(ScanWalk& w, int32_t x0, int32_t x1, const ColorRecord& r);
void BlendTargetPixel(ScanWalk& w, int32_t x, uint32_t red, uint32_t green, uint32_t blue,
                      uint32_t samples);
void WriteTargetPixel(ScanWalk& w, int32_t x, uint32_t colour);
void FillImageRun(ScanWalk& w, int32_t x0, int32_t x1, const ColorRecord& r);
void SampleImageRecord(const ScanState& s, ColorRecord& r, int32_t px, int32_t py);
bool AddImageRecord(ScanState& s, const ScanImage& image);

}  // namespace penmoor
