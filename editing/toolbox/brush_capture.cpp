#include "editing/toolbox/brush_capture.h"

#include "editing/toolbox/brush_cursor.h"
#include "editing/toolbox/brush_ink.h"
#include "editing/tools/tablet_binding.h"
#include "editing/view/tablo_view.h"
#include "editing/view/view_tracking.h"
#include "platform/input/input_source.h"

namespace penmoor {

namespace {

constexpr int kPacketBatch = 32;
// Fewer packets than this waiting: the pen is not racing ahead, so there
// is time to rebuild the cursor.
constexpr int kFewPackets = 3;
constexpr int32_t kCaptureScale = kCaptureUnitsPerPixel * kFixedOne;
constexpr int32_t kClientScale = kFixedOne / kCaptureUnitsPerPixel;

}  // namespace

BrushStrokeCapture::BrushStrokeCapture(CTabloView& view, const BrushShape& shape,
                                       const QCursor* toolCursor)
    : view_(view), shape_(shape), toolUsesPressure_(shape.usePressure != 0), toolCursor_(toolCursor) {
  Matrix toCapture;
  Matrix::SetScale(kCaptureScale, kCaptureScale, toCapture);
  Matrix docToClient;
  view.GetDocToClientMatrix(docToClient);
  Matrix::Concat(docToClient, toCapture, docToCapture_);
  Matrix toClient;
  Matrix::SetScale(kClientScale, kClientScale, toClient);
  Matrix clientToDoc;
  view.GetClientToDocMatrix(clientToDoc);
  Matrix::Concat(toClient, clientToDoc, captureToDoc_);
}

int BrushStrokeCapture::Begin(QPoint press) {
  const QRect client = view_.ClientRect();
  if (InitCaptureRegion(region_, client.width(), client.height()) != 0) return -1;
  if (footprint_.Build(shape_, kCaptureFootprintFactor) != 0) return -1;
  last_ = {press.x() * kCaptureUnitsPerPixel, press.y() * kCaptureUnitsPerPixel};
  return 0;
}

void BrushStrokeCapture::Track(BrushInk& ink, StrokeCursor& cursor) {
  const ViewTabletState& tablet = view_.Tablet();
  if (tablet.context != kNoTabletContext) {
    StartPressure(tablet, cursor);
    if (TrackTablet(ink, cursor)) return;
  }
  if (toolUsesPressure_ && toolCursor_ != nullptr) cursor.Show(*toolCursor_);
  TrackMouse(ink);
}

void BrushStrokeCapture::StartPressure(const ViewTabletState& tablet, StrokeCursor& cursor) {
  AXIS axis;
  if (tablet.hasPressure != 0 && shape_.usePressure != 0 &&
      WTInfoA(WTI_DEVICES, DVC_NPRESSURE, &axis) != 0) {
    pressure_.Start(axis.axMin, axis.axMax);
    return;
  }
  shape_.usePressure = 0;
  if (toolUsesPressure_ && toolCursor_ != nullptr) cursor.Show(*toolCursor_);
}

void BrushStrokeCapture::StampTo(Point at) {
  // A span that finds no memory is left out; the stroke goes on.
  static_cast<void>(region_.StampSegment(footprint_, last_, at));
  last_ = at;
}

void BrushStrokeCapture::DrawInk(BrushInk& ink) {
  region_.DrawNewSpans(ink, kCaptureUnitsPerPixel, kCaptureUnitsPerPixel, true);
  ink.Show();
}

// The button does not end this loop: the pen may lift and come down
// again. The view's StillDown still runs for its dropping of the input
// queued for the view.
bool BrushStrokeCapture::TrackTablet(BrushInk& ink, StrokeCursor& cursor) {
  const TabletContext context = view_.Tablet().context;
  Matrix tabletToCapture;
  Matrix::Concat(GetTabletToDocMatrix(view_), docToCapture_, tabletToCapture);
  InputSource& source = CurrentInputSource();
  const uint32_t start = source.TickCount();
  uint32_t lastPenPacket = start;
  bool penSeen = false;
  bool penLifted = false;
  TabletPacket packets[kPacketBatch];
  for (;;) {
    StillDown(view_);
    const int count = WTPacketsGet(context, kPacketBatch, packets);
    const uint32_t now = source.TickCount();
    for (int i = 0; i < count; ++i) {
      const TabletPacket& packet = packets[i];
      if (!IsLeftClickPacket(packet)) {
        penLifted = true;
        if ((packet.status & TPS_PROXIMITY) != 0) {
          DrawInk(ink);
          return true;
        }
        continue;
      }
      Point at;
      Matrix::TransformPoint(tabletToCapture, {packet.x, packet.y}, at);
      if (penLifted) {
        last_ = at;  // no paint across the lift
        penLifted = false;
      } else if (at != last_) {
        if (pressure_.Update(static_cast<int32_t>(packet.normalPressure))) {
          static_cast<void>(footprint_.Build(shape_, pressure_.FootprintFactor()));
        }
        StampTo(at);
      }
      lastPenPacket = now;
      penSeen = true;
    }
    DrawInk(ink);
    if (count < kFewPackets && pressure_.enabled) cursor.FollowPressure(shape_, pressure_.CursorScale());
    if (!penSeen && now - start > kMouseFallbackMilliseconds) return false;
    if (now - lastPenPacket > kPenContinuationMilliseconds) return true;
    if (count == 0) source.WaitForInput();
  }
}

// A held button paints on the spot too: every poll stamps, moved or not.
// The last point is stamped first, so a click already released when the
// tablet handed over still leaves its footprint.
void BrushStrokeCapture::TrackMouse(BrushInk& ink) {
  InputSource& source = CurrentInputSource();
  StampTo(last_);
  DrawInk(ink);
  while (StillDown(view_)) {
    Point doc;
    GetMousePos(view_, doc);
    Point at;
    Matrix::TransformPoint(docToCapture_, doc, at);
    StampTo(at);
    DrawInk(ink);
    source.WaitForInput();
  }
}

}  // namespace penmoor
