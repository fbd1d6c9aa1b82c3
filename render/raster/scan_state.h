// The inside of a CScanConverter: edges, the walk's state, the coverage
// of anti-aliased rows and the render target. Free functions on plain
// records, one file per stage:
//   scan_converter.cpp  construction, matrices, DrawPath, Reset
//   scan_records.cpp    colour and clip records, priorities
//   scan_edges.cpp      fill chains, clip regions and AddCurveEdge
//   scan_stroke.cpp     strokes turned into non-zero polygons: joins, caps
//   stroke_thin.cpp     lines 1 to 3 units wide
//   stroke_wide.cpp     wider lines and round joins
//   active_edge.cpp     stepping an edge from sample row to sample row
//   scan_walk.cpp       Render: buckets, the per-row walk, visibility
//   rank_set.h          the set of records the walk is inside
//   coverage.cpp        anti-aliasing: coverage runs and the pixel accumulator
//   dib_target.cpp      writing runs and blended pixels into the target
//   target_pixels.cpp   pixel formats of the target
//   record_dib.cpp      per-record patterns in the target's pixel format
//   image_record.cpp    bitmap records
//   scan_tables.cpp     constant tables: weights, dither, diffusion
#pragma once

#include <cstdint>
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

// Anti-aliasing walks 8 sample rows per pixel, at the centres of its
// eighth rows, and keeps positions in 1/64 pixel along them: the coverage
// of each sample row is exact to 1/64 of a pixel, so slanted edges do not
// pick up the half-sample bias of whole sample columns. With 4 rows a
// nearly horizontal edge can be 1/8 pixel (32 levels) off its true
// coverage; 8 rows halve that. Every eighth sample row completes a row of
// pixels.
inline constexpr int kAaUnitShift = 6;  // target units per pixel: 64
inline constexpr int kAaRowShift = 3;   // sample rows per pixel: 8
inline constexpr int32_t kAaRows = 1 << kAaRowShift;
// Weight of a fully covered pixel: 64 units times 8 rows.
inline constexpr uint32_t kAaFullWeight = 1u << (kAaUnitShift + kAaRowShift);

// Curves are split so that no edge spans more than this many sample
// rows, which bounds the pieces they are flattened into.
inline constexpr int32_t kMaxCurveRows = 256;

// Edges are straight segments whose ends are kept in fine units, 1/256 of
// a target unit, so that curves flattened into chords keep their shape
// within a small fraction of a pixel even without anti-aliasing.
inline constexpr int kFineShift = 8;

// An edge oriented downward (y0 <= y1), fine units, crossing the sample
// rows [firstRow, endRow).
struct ScanEdge {
  ColorRecord* left;
  ColorRecord* right;
  int64_t x0, y0, x1, y1;
  EdgeKind kind;
  int8_t direction;  // +1: ran downward as given, -1: reversed
  int32_t firstRow;
  int32_t endRow;
};

// An edge crossing the sample row being walked. Its crossing is kept as
// the exact fraction xWhole + xRem / xDen and stepped from row to row in
// the same form, so no error builds up however long the edge, and
// everything is held in 64 bits so coordinates far beyond 32,768 units do
// not overflow.
struct ActiveEdge {
  int32_t endRow;  // exclusive
  EdgeKind kind;
  int8_t direction;
  uint32_t left;   // ranks of the records on each side
  uint32_t right;
  int64_t xWhole;  // target units, unclamped
  int64_t xRem;    // 0 <= xRem < xDen
  int64_t xDen;
  int64_t stepWhole;
  int64_t stepRem;
};

// A run of one record on one sample row.
struct CoverageSpan {
  int32_t x0;
  int32_t x1;
  ColorRecord* record;
};

// The weighted colour sums of one partly covered pixel.
struct PixelCell {
  uint32_t red, green, blue;
  uint32_t weight;  // 0..kAaFullWeight; 0 while untouched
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

// The walk sorts these small references, not the edges themselves.
struct ActiveRef {
  int32_t x;      // target unit of the crossing, clamped to the clip
  uint32_t slot;  // the edge in ScanState::activeSlots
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

struct ScanState {
  CScanConverter* owner;
  DibSection* targetDib;
  bool antiAlias;
  int unitShift;   // target units per pixel: 1 << unitShift
  int rowShift;    // sample rows per pixel: 1 << rowShift
  int pitchShift;  // target units per sample row
  int32_t clipX0, clipX1, clipY0, clipY1;  // target units, half-open
  int32_t clipRow0, clipRow1;              // sample rows, half-open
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
  std::vector<ScanEdge> edges;
  int32_t edgeRowMin, edgeRowMax;  // sample rows, half-open

  // The walk.
  std::vector<ActiveEdge> activeSlots;
  std::vector<uint32_t> freeSlots;
  std::vector<ActiveRef> active;    // in x order
  std::vector<ActiveRef> entering;  // edges starting on this row
  std::vector<ActiveRef> merged;    // room for merging the two
  // The walk's state per record, by rank (paintable records in priority
  // order, then clip regions), kept together so that crossings touch a
  // small dense array. The records the walk is inside form a RankSet, so
  // the topmost is found at once however many overlap; records limited to
  // a clip region are listed apart instead (they are few).
  std::vector<ColorRecord*> byRank;
  std::vector<RankState> rankState;
  RankSet insideRanks;
  std::vector<uint32_t> insideClipped;
  int32_t onCount;      // records the walk is inside, to catch open chains
  int32_t currentRank;  // the visible record, -1 for none
  int32_t spanStart;

  // Anti-aliasing: each sample row's runs of whole pixels, and the cells
  // of the pixel row's partly covered pixels (cells[px - cellBase]).
  std::vector<CoverageSpan> rowRuns[kAaRows];
  std::vector<PixelCell> cells;
  std::vector<int32_t> touched;  // pixels whose cells hold weight
  int32_t cellBase;
  int32_t pixelRow;
  int32_t walkRow;

  DibTarget target;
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

// Active edges (active_edge.cpp).
void InitActiveEdge(const ScanEdge& e, int32_t row, int pitchShift, ActiveEdge& a);
// Moves an edge on to the next row.
inline void AdvanceActiveEdge(ActiveEdge& a) {
  a.xWhole += a.stepWhole;
  a.xRem += a.stepRem;
  if (a.xRem >= a.xDen) {
    a.xRem -= a.xDen;
    ++a.xWhole;
  }
}
inline int32_t ActiveX(const ActiveEdge& a, int32_t clipX0, int32_t clipX1) {
  return static_cast<int32_t>(a.xWhole < clipX0 ? clipX0 : a.xWhole > clipX1 ? clipX1 : a.xWhole);
}

// The walk (scan_walk.cpp).
void RenderEdges(ScanState& s);
void EmitSpan(ScanState& s, ColorRecord* r, int32_t x0, int32_t x1);

// Anti-aliasing (coverage.cpp).
void PrepareCoverage(ScanState& s);
void AccumulateCoverage(ScanState& s, ColorRecord* r, int32_t x0, int32_t x1);
void FlushCoverage(ScanState& s);

// The target (dib_target.cpp, record_dib.cpp, image_record.cpp).
bool PrepareDibTarget(ScanState& s);
void SetTargetRow(ScanState& s, int32_t y);
void PrepareRecordForDib(ScanState& s, ColorRecord& r);
void FillTargetRun(ScanState& s, int32_t x0, int32_t x1, const ColorRecord& r);
void BlendTargetPixel(ScanState& s, int32_t x, uint32_t red, uint32_t green, uint32_t blue,
                      uint32_t samples);
void WriteTargetPixel(ScanState& s, int32_t x, uint32_t colour);
void FillImageRun(ScanState& s, int32_t x0, int32_t x1, const ColorRecord& r);
void SampleImageRecord(const ScanState& s, ColorRecord& r, int32_t px, int32_t py);
bool AddImageRecord(ScanState& s, const ScanImage& image);

}  // namespace penmoor
