// Construction, matrices and the lifetime of a converter's records.
#include "render/raster/scan_converter.h"

#include <climits>
#include <cstring>

#include "model/geometry/path.h"
#include "model/geometry/units.h"
#include "render/raster/scan_state.h"

namespace penmoor {

namespace {

void ClearEdges(ScanState& s) {
  s.edges.clear();
  s.edgeRowMin = INT32_MAX;
  s.edgeRowMax = INT32_MIN;
}

}  // namespace

CScanConverter::CScanConverter(const RECT& clipBox, bool antiAlias, DibSection* target)
    : state_(std::make_unique<ScanState>()) {
  ScanState& s = *state_;
  // Rendering reads renderThreads, patternPhase and greyTarget through this pointer and adds to
  // pixelWrites, so the converter must stay at one address.
  s.owner = this;
  s.nextClipId = 1;
  InitRecords(s);
  Target(clipBox, antiAlias, target);
}

void CScanConverter::Retarget(const RECT& clipBox, bool antiAlias, DibSection* target) {
  // Reset leaves drawnOver and pixelWrites alone, so both are cleared here for the new target.
  Reset();
  drawnOver = false;
  pixelWrites = 0;
  Target(clipBox, antiAlias, target);
}

void CScanConverter::Target(const RECT& clipBox, bool antiAlias, DibSection* target) {
  ScanState& s = *state_;
  s.targetDib = target;
  s.antiAlias = antiAlias;
  s.unitShift = antiAlias ? kAaUnitShift : 0;
  s.pitchShift = s.unitShift;
  // The box is in whole pixels; at 1/64 pixel units, column 10 becomes 640.
  s.clipX0 = clipBox.left << s.unitShift;
  s.clipX1 = clipBox.right << s.unitShift;
  s.clipY0 = clipBox.top << s.unitShift;
  s.clipY1 = clipBox.bottom << s.unitShift;
  // Rows stay in whole pixels, since RenderEdges compares them with edge rows and cuts bands from
  // them.
  s.clipRow0 = clipBox.top;
  s.clipRow1 = clipBox.bottom;
  Matrix::SetScale(kFixedOne << s.unitShift, kFixedOne << s.unitShift, s.sampleMatrix);
  Matrix::Invert(s.sampleMatrix, s.inverseSample);
  // Replaces what SetMatrix stored, so SetMatrix must be called again after Retarget.
  s.deviceMatrix = s.strokeMatrix = s.sampleMatrix;
  ClearEdges(s);
}

CScanConverter::~CScanConverter() {
  FreeRecords(*state_);
  BlockPool::FreeAll(state_->recordPool);
}

void CScanConverter::SetMatrix(const Matrix& current, const Matrix* lineWidth) {
  ScanState& s = *state_;
  Matrix::Concat(current, s.sampleMatrix, s.deviceMatrix);
  Matrix::Concat(lineWidth ? *lineWidth : current, s.sampleMatrix, s.strokeMatrix);
}

ColorRecord* CScanConverter::FindColor(uint32_t colour, RenderMode mode) {
  return FindColorRecord(*state_, colour, mode);
}

// Also true for edges outside the clip rows, which bucketing later leaves out.
bool CScanConverter::HasPendingEdges() const { return !state_->edges.empty(); }

void CScanConverter::Render() {
  RenderEdges(*state_);
  drawnOver = true;
}

void CScanConverter::Reset() {
  ScanState& s = *state_;
  ClearEdges(s);
  FreeRecords(s);
  // These would otherwise point at the records just freed.
  s.left = s.right = nullptr;
  s.chainActive = false;
  s.currentClip = 0;
  s.currentClipRecord = nullptr;
  s.strokeMethod = StrokeMethod::None;
  passCounter = 0;
}

bool CScanConverter::DrawBitmap(const ScanImage& image) { return AddImageRecord(*state_, image); }

void CScanConverter::DrawPath(const Path& path, const LineStyle* line, const FillStyle* fill,
                              EdgeKind fillKind) {
  if (path.count < 2) return;
  const Point start{path.entries[0].x, path.entries[0].y};
  PathCurveIterator it;
  Curve c;
  if (fill) {
    AdvancePass();
    if (BeginFill(fill, nullptr, start, fillKind)) {
      for (Path::BeginCurves(path, it); PathCurveIterator::Next(it, c);) {
        if (c.isLine)
          LineTo(c.end);
        else
          CurveTo(c.control, c.end);
      }
      // Closes the outline: an open path ending at (10, 10) gets an edge back to its start. The
      // stroke below gets no such line and ends where the path does.
      LineTo(start);
    }
  }
  if (line) {
    AdvancePass();
    if (BeginStroke(line, start)) {
      for (Path::BeginCurves(path, it); PathCurveIterator::Next(it, c);) {
        if (c.isLine)
          StrokeLineTo(c.end);
        else
          StrokeCurveTo(c.control, c.end);
      }
      EndStroke();
    }
  }
}

}  // namespace penmoor
