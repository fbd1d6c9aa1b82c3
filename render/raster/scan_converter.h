// CScanConverter: the drawing's own polygon rasteriser. The renderer
// sends every fill and solid stroke of a drawing pass as edges tagged with
// colour records; Render then walks the target once, scanline by
// scanline, and paints at each pixel only the topmost object there, so no
// pixel is painted twice. Output goes straight into a DibSection,
// optionally anti-aliased by the exact area each visible record covers.
//
// Units: points given to the fill, clip and stroke operations are drawing
// units, mapped by the matrices of SetMatrix. Inside, everything is in
// target units: device pixels, or 1/64 pixels when anti-aliasing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "model/geometry/curve.h"
#include "model/geometry/matrix.h"
#include "model/geometry/point.h"
#include "model/geometry/rect.h"
#include "model/planar/styles.h"
#include "render/raster/color_record.h"
#include "render/raster/dib_section.h"
#include "render/raster/scan_image.h"
#include "render/raster/shared_work.h"

namespace penmoor {

class Path;
struct ScanState;

// Strokes of one line: stroke k is curves [ends[k - 1], ends[k]) (from 0
// for the first), each curve starting where the one before it ended.
struct StrokeBatch {
  std::vector<Curve> curves;
  std::vector<uint32_t> ends;
};

// How the edges of a chain change the records on their sides.
enum class EdgeKind : int8_t {
  TwoSided = 0,  // separates its left and right records; both toggle
  OneSided = 1,  // only the left record toggles
  NonZero = 2,   // the left record's winding moves by the edge's direction
  Clip = 3,      // boundary of a clip region
};

// A chain of one curve (drawing units) with the records on its sides, as
// CScanConverter::FillSides resolves them.
struct SidedCurve {
  Curve curve;
  ColorRecord* left;
  ColorRecord* right;
  EdgeKind kind;
};

class CScanConverter {
 public:
  // clipBox: the visible device rectangle in pixels [left, right) x
  // [top, bottom). target: the pixels written, or null (nothing is painted).
  CScanConverter(const RECT& clipBox, bool antiAlias, DibSection* target);
  ~CScanConverter();
  // A new drawing pass into another target, keeping the buffers earlier
  // passes grew, so that repeated paints of a large drawing do not
  // allocate them again.
  void Retarget(const RECT& clipBox, bool antiAlias, DibSection* target);
  CScanConverter(const CScanConverter&) = delete;
  CScanConverter& operator=(const CScanConverter&) = delete;

  // device matrix = current then the sample scale; stroke widths go
  // through lineWidth (the current matrix when null) then the sample scale.
  void SetMatrix(const Matrix& current, const Matrix* lineWidth);

  // Fill chains. Returns whether the chain adds edges.
  bool BeginFill(const FillStyle* left, const FillStyle* right, const Point& start, EdgeKind kind);
  // The records and kind BeginFill gives a chain; false when it adds no edges.
  bool FillSides(const FillStyle* left, const FillStyle* right, EdgeKind kind, SidedCurve& out);
  // Chains of one curve each, as BeginFill at the curve's start and one
  // LineTo or CurveTo would add them, in order; many are built on several
  // threads (as renderThreads allows).
  void FillSidedCurves(const std::vector<SidedCurve>& chains);
  void MoveTo(const Point& p);
  void LineTo(const Point& p);
  void CurveTo(const Point& control, const Point& end);

  // Clip regions: the boundary follows as MoveTo/LineTo/CurveTo; every
  // record made until EndClip paints only inside it.
  void BeginClip();
  void EndClip();

  // Solid strokes, each filled as one non-zero polygon. BeginStroke
  // returns whether the stroke draws.
  bool BeginStroke(const LineStyle* line, const Point& start);
  void StrokeLineTo(const Point& p);
  void StrokeCurveTo(const Point& control, const Point& end);
  void EndStroke();
  // The strokes as BeginStroke .. EndStroke would draw them one after
  // another, edge for edge in the same order; many are stroked on several
  // threads (as renderThreads allows).
  void StrokeMany(const LineStyle& line, const StrokeBatch& strokes);
  // Runs of strokes of one line stroked on the plan's threads where they
  // are laid out: layOut(run) lays out run's strokes and returns them.
  // Once all runs are laid out, keep() decides whether their edges are
  // appended, in run order, as StrokeMany of all the runs' strokes in turn
  // would append them; returns its answer (nothing is appended without it).
  bool StrokeRuns(const LineStyle& line, const SharedPlan& plan,
                  const std::function<const StrokeBatch&(unsigned)>& layOut, const std::function<bool()>& keep);
  // Closed shapes of one fill as one non-zero chain: each curve's edge
  // runs from its start, as MoveTo(start) and then LineTo or CurveTo
  // would add it, edge for edge in the same order; many are built on
  // several threads (as renderThreads allows).
  void FillMany(const FillStyle& fill, const std::vector<Curve>& curves);
  // Runs of such curves built on the plan's threads where they are laid
  // out: layOut(run) lays out run's curves and returns them; their edges
  // are appended in run order, as FillMany of them all would append them.
  void FillRuns(const FillStyle& fill, const SharedPlan& plan,
                const std::function<const std::vector<Curve>&(unsigned)>& layOut);

  // The whole path as one object: its fill, then its line.
  void DrawPath(const Path& path, const LineStyle* line, const FillStyle* fill, EdgeKind fillKind);
  // An image record over the image's frame; false when none could be made.
  bool DrawBitmap(const ScanImage& image);

  // The record of a colour (0xFF000000 | B << 16 | G << 8 | R) in the
  // current pass and clip; null for colour 0.
  ColorRecord* FindColor(uint32_t colour, RenderMode mode);

  // Objects are ordered by pass: a later pass covers an earlier one.
  void AdvancePass() { ++passCounter; }
  bool HasPendingEdges() const;

  // Paints all pending edges; Reset then drops edges and records.
  void Render();
  void Reset();

  int64_t passCounter = 0;
  // Set after each render (and by the renderer's flush): partly covered
  // pixels then blend with the target instead of white.
  bool drawnOver = false;
  bool greyTarget = false;   // 8-bit target with a grey palette: no dithering
  bool alphaTarget = false;  // 32-bit target carries alpha
  bool alwaysDitherBitmaps = false;  // the "Always Dither Bitmaps" setting
  Point patternPhase{0, 0};          // pixels
  Point viewportOrigin{0, 0};        // device (0, 0) lies at this target pixel
  // Bands of rows rendered at once on their own threads; 0 lets large
  // renders use the machine's cores. The result is the same either way.
  int renderThreads = 0;
  // Pixels written by renders so far; tests check that none is written twice.
  uint64_t pixelWrites = 0;

 private:
  void Target(const RECT& clipBox, bool antiAlias, DibSection* target);

  std::unique_ptr<ScanState> state_;
};

}  // namespace penmoor
