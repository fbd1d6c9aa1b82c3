// Capturing the Pencil's strokes: the pen's packets while a tablet
// context is open, else the mouse, with the ink shown as they come.
#include "editing/toolbox/pencil_ink.h"
#include "editing/toolbox/pencil_tool.h"
#include "editing/tools/tablet_binding.h"
#include "editing/view/tablo_view.h"
#include "platform/input/input_source.h"

namespace penmoor {

namespace {

constexpr int kPacketBatch = 32;
// A press whose packets bring no pen-down this long is the mouse's.
constexpr uint32_t kTabletFallbackMilliseconds = 100;
// Putting the pen down again within this long goes on with the capture.
constexpr uint32_t kPenUpMilliseconds = 600;

// The capture so far: the strokes and their ink.
struct Capture {
  StrokeList& strokes;
  StrokeInk& ink;

  // False when memory for the points ran out: the capture ends with what
  // it holds.
  bool Add(const Point& doc) {
    if (strokes.AppendPoint(doc) != 0) return false;
    ink.Add(doc);
    return true;
  }
  void PenUp() {
    ink.Lift();
    strokes.EndStroke();
  }
};

// The packets of the view's tablet context until the pen has been up for
// kPenUpMilliseconds or leaves the tablet. The packets queued before the
// press packet (the first pen-down) are older than the press: the view
// has already cut the queue back to them. False when no pen-down came in
// time: the mouse goes on instead.
bool CaptureTablet(CTabloView& view, Capture& capture) {
  InputSource& source = CurrentInputSource();
  const TabletContext context = view.Tablet().context;
  const Matrix tabletToDoc = GetTabletToDocMatrix(view);
  const uint32_t pressTime = source.TickCount();
  uint32_t lastPenDown = pressTime;
  bool penDownSeen = false;
  TabletPacket packets[kPacketBatch];
  for (;;) {
    const int count = WTPacketsGet(context, kPacketBatch, packets);
    const uint32_t now = source.TickCount();
    for (int i = 0; i < count; ++i) {
      const TabletPacket& packet = packets[i];
      if (IsLeftClickPacket(packet)) {
        penDownSeen = true;
        lastPenDown = now;
        Point doc;
        Matrix::TransformPoint(tabletToDoc, Point{packet.x, packet.y}, doc);
        if (!capture.Add(doc)) return true;
      } else if (penDownSeen) {
        capture.PenUp();
        if ((packet.status & TPS_PROXIMITY) != 0) return true;
      }
    }
    capture.ink.Show();
    if (!penDownSeen && now - pressTime > kTabletFallbackMilliseconds) return false;
    if (now - lastPenDown > kPenUpMilliseconds) return true;
    // StillDown for its dropping of queued input; the packets decide.
    StillDown(view);
    if (count == 0) source.WaitForInput();
  }
}

void CaptureMouse(CTabloView& view, Capture& capture, Point last) {
  InputSource& source = CurrentInputSource();
  while (StillDown(view)) {
    Point doc;
    GetMousePos(view, doc);
    if (doc == last) {
      source.WaitForInput();
      continue;
    }
    last = doc;
    if (!capture.Add(doc)) return;
    capture.ink.Show();
  }
}

}  // namespace

StrokeList CPencilTool::CaptureStrokes(CTabloView& view, const LineStyle& style, QPoint pressPoint) {
  StrokeList strokes;
  StrokeInk ink(view, style);
  Capture capture{strokes, ink};
  const Point press = ClientToDocPoint(view, pressPoint);
  if (!capture.Add(press)) return strokes;
  const bool tablet = view.Tablet().context != kNoTabletContext;
  if (!tablet || !CaptureTablet(view, capture)) CaptureMouse(view, capture, press);
  return strokes;
}

}  // namespace penmoor
