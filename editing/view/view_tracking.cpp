#include "editing/view/view_tracking.h"

#include <QWidget>
#include <cstdio>

#include "editing/tools/tablet_binding.h"
#include "model/geometry/fixed.h"
#include "platform/input/input_source.h"

namespace penmoor {
namespace {

// More than any queue holds: a flush empties it whatever its size.
constexpr int kMaxFlushedPackets = 32000;
// The eraser test looks at the packets of about a second of pen motion
// around the press.
constexpr int kMaxPeekedPackets = 255;
// A turned-over pen is remembered this long after its packets stop, so a
// press that comes with no packets of its own still finds the eraser.
constexpr uint32_t kEraserMemoryMilliseconds = 200;
// A drag starts beyond this many hundredths of an inch on an axis.
constexpr int32_t kDragHundredths = 4;
// No cursor has this number: the button map is read afresh.
constexpr uint32_t kNoCachedCursor = 0xFFFF;

bool tabletFound = false;

// When the pen was last seen with its eraser end down, shared by all views.
struct EraserMemory {
  bool set = false;
  uint32_t tick = 0;  // input source milliseconds
};
EraserMemory eraserMemory;

// The button map of the cursor last asked about, as a bit per button
// acting as the left button.
uint32_t cachedCursor = kNoCachedCursor;
uint32_t leftClickButtons = 0;

// The memory takes the altitude of the packet just read. The time is the
// input source's, not the packet's: the live packet times come from the
// windowing system's clock, which the tick count need not share.
bool RememberEraser(const TabletPacket& packet) {
  const bool inverted = packet.altitude < 0;
  eraserMemory = {inverted, inverted ? CurrentInputSource().TickCount() : 0};
  return inverted;
}

Point ToPoint(QPoint p) { return {p.x(), p.y()}; }

// Screen pixels to client pixels of the view.
Matrix ScreenToClient(TrackedView& view) {
  const QPoint origin = view.TrackedWindow().mapToGlobal(QPoint(0, 0));
  Matrix m;
  Matrix::SetTranslation(-origin.x(), -origin.y(), m);
  return m;
}

// Output counts of the context to screen pixels; the output y grows
// upward from the bottom of the system area, the screen's downward.
Matrix TabletToScreen(const LOGCONTEXTA& lc) {
  Matrix m;
  m.a = FixDiv(lc.lcSysExtX, lc.lcOutExtX, 16);
  m.b = 0;
  m.c = 0;
  m.d = -FixDiv(lc.lcSysExtY, lc.lcOutExtY, 16);
  m.tx = lc.lcSysOrgX - FixMul(m.a, lc.lcOutOrgX, 16);
  m.ty = lc.lcSysExtY + lc.lcSysOrgY - FixMul(m.d, lc.lcOutOrgY, 16);
  return m;
}

}  // namespace

void SetTabletFound(bool found) { tabletFound = found; }
bool TabletFound() { return tabletFound; }

bool StillDown(TrackedView& view) {
  InputSource& source = CurrentInputSource();
  source.DiscardViewInput(view.TrackedWindow());
  return source.PrimaryButtonDown();
}

void GetMousePos(TrackedView& view, Point& out) {
  out = ClientToDocPoint(view, view.TrackedWindow().mapFromGlobal(CurrentInputSource().CursorPos()));
}

Point ClientToDocPoint(const TrackedView& view, QPoint client) {
  Point doc;
  Matrix::TransformPoint(view.ClientToDocMatrix(), ToPoint(client), doc);
  return doc;
}

int WaitDragOrHold(TrackedView& view, Point pressDoc) {
  InputSource& source = CurrentInputSource();
  const uint32_t start = source.TickCount();
  const int32_t tolerance = view.UnitsPerHundredth() * kDragHundredths;
  while (StillDown(view)) {
    Point now;
    GetMousePos(view, now);
    if (!Point::NearlyEqual(now, pressDoc, tolerance)) return kDragged;
    if (source.TickCount() - start > kHoldMilliseconds) return kHeld;
    source.WaitForInput();
  }
  return kReleased;
}

void FlushTabletQueue(TabletContext context) {
  if (TabletFound()) WTPacketsGet(context, kMaxFlushedPackets, nullptr);
}

bool IsLeftClickPacket(const TabletPacket& packet) {
  if (packet.cursor != cachedCursor) {
    cachedCursor = packet.cursor;
    leftClickButtons = 0;
    uint8_t map[kTabletButtonCount] = {};
    WTInfoA(WTI_CURSORS + packet.cursor, CSR_SYSBTNMAP, map);
    for (size_t i = 0; i < kTabletButtonCount; ++i) {
      if ((map[i] & kSystemButtonLeft) != 0) leftClickButtons |= 1u << i;
    }
  }
  return (packet.buttons & leftClickButtons) != 0;
}

// The queue is cut back to the packet before the press packet (the first
// left click), so the tool's loop starts at the press. The newest packet
// decides, as it does while the pointer moves: it shows how the pen is
// held now, and it always comes after the press packet.
bool IsPenInverted(TrackedView& view) {
  cachedCursor = kNoCachedCursor;
  const ViewTabletState& tablet = view.Tablet();
  if (tablet.context == kNoTabletContext || tablet.hasOrientation == 0) return false;
  TabletPacket run[kMaxPeekedPackets];
  const int count = WTPacketsPeek(tablet.context, kMaxPeekedPackets, run);
  int press = 0;
  while (press < count && !IsLeftClickPacket(run[press])) ++press;
  if (press > 0) WTPacketsGet(tablet.context, press - 1, nullptr);
  const int after = count - 1 - press;
  if (after < 1) return eraserMemory.set;
  return RememberEraser(run[count - 1]);
}

void UpkeepEraserMemory(TrackedView& view) {
  if (!TabletFound()) return;
  const ViewTabletState& tablet = view.Tablet();
  if (tablet.hasOrientation == 0) {
    WTPacketsGet(tablet.context, kMaxFlushedPackets, nullptr);
    eraserMemory = {};
    return;
  }
  const int queued = WTPacketsPeek(tablet.context, kMaxFlushedPackets, nullptr);
  if (queued > 1) WTPacketsGet(tablet.context, queued - 1, nullptr);
  TabletPacket newest;
  if (queued > 0 && WTPacketsGet(tablet.context, 1, &newest) == 1) {
    RememberEraser(newest);
  } else if (eraserMemory.set &&
             CurrentInputSource().TickCount() - eraserMemory.tick > kEraserMemoryMilliseconds) {
    eraserMemory = {};
  }
}

Matrix GetTabletToDocMatrix(TrackedView& view) {
  const Matrix screenToClient = ScreenToClient(view);
  Matrix toClient = screenToClient;
  LOGCONTEXTA lc;
  const bool mapped = WTGetA(view.Tablet().context, &lc) && lc.lcOutExtX != 0 && lc.lcOutExtY != 0;
  if (mapped) Matrix::Concat(TabletToScreen(lc), screenToClient, toClient);
  Matrix toDoc;
  Matrix::Concat(toClient, view.ClientToDocMatrix(), toDoc);
  return toDoc;
}

void ActivateTablet(TrackedView& view, bool activate) {
  if (!TabletFound()) return;
  ViewTabletState& tablet = view.Tablet();
  if (!activate) {
    if (tablet.context != kNoTabletContext) WTClose(tablet.context);
    tablet.context = kNoTabletContext;
    return;
  }
  if (tablet.context != kNoTabletContext) return;
  LOGCONTEXTA lc;
  if (WTInfoA(WTI_DEFSYSCTX, 0, &lc) == 0) return;
  // The view's address tells its context from those of the other views.
  std::snprintf(lc.lcName, sizeof lc.lcName, "Penmoor %li",
                static_cast<long>(reinterpret_cast<intptr_t>(&view)));
  lc.lcPktData = kTabletPacketData;
  lc.lcPktMode = 0;  // every field absolute
  lc.lcBtnUpMask = lc.lcBtnDnMask;
  const uint32_t capabilities = TabletDeviceCapabilities(lc.lcDevice);
  tablet.context = WTOpenA(&view.TrackedWindow(), &lc, true);
  if (tablet.context == kNoTabletContext) return;
  tablet.hasPressure = (capabilities & PK_NORMAL_PRESSURE) != 0 ? 1 : 0;
  tablet.hasOrientation = (capabilities & PK_ORIENTATION) != 0 ? 1 : 0;
}

}  // namespace penmoor
