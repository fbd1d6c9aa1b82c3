// Capturing one brush or eraser stroke in a view: the pointer sweeps the
// footprint through a span region of the capture raster, which covers
// the client area at four units per pixel (origin at its top left). Pen
// packets are read first; a tablet that gives none soon after the press
// hands the stroke to the mouse.
#pragma once

#include <QPoint>

#include "editing/tools/brush_pressure.h"
#include "editing/tools/brush_shape.h"
#include "editing/tools/span_region.h"
#include "model/geometry/matrix.h"

class QCursor;

namespace penmoor {

class BrushInk;
class CTabloView;
class StrokeCursor;
struct ViewTabletState;

// A pen lifted for less than this and put down again goes on with the
// same stroke.
inline constexpr uint32_t kPenContinuationMilliseconds = 600;
// Without a pen packet this long after the press, the mouse made it.
inline constexpr uint32_t kMouseFallbackMilliseconds = 100;

class BrushStrokeCapture {
 public:
  // toolCursor: the tool's brush-shaped cursor, shown while the stroke
  // cannot follow the pressure of a tool that uses it; may be null.
  BrushStrokeCapture(CTabloView& view, const BrushShape& shape, const QCursor* toolCursor);

  // Sets up the region and the footprint at the press (client pixels);
  // 0, or -1 when their memory cannot be had (no stroke then).
  int Begin(QPoint press);
  // Follows the pointer until the stroke ends, drawing the ink.
  void Track(BrushInk& ink, StrokeCursor& cursor);

  SpanRegion& Region() { return region_; }
  const Matrix& CaptureToDoc() const { return captureToDoc_; }

 private:
  void StartPressure(const ViewTabletState& tablet, StrokeCursor& cursor);
  // True when the stroke is over; false hands it to the mouse.
  bool TrackTablet(BrushInk& ink, StrokeCursor& cursor);
  void TrackMouse(BrushInk& ink);
  void StampTo(Point at);
  void DrawInk(BrushInk& ink);

  CTabloView& view_;
  BrushShape shape_;  // its usePressure cleared when the pen gives none
  const bool toolUsesPressure_;
  const QCursor* toolCursor_;
  Matrix docToCapture_;
  Matrix captureToDoc_;
  SpanRegion region_;
  BrushFootprint footprint_;
  BrushPressure pressure_;
  Point last_{};  // capture units
};

}  // namespace penmoor
