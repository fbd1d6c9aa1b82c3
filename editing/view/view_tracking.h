// The tracking helpers the tools' modal loops use inside a view, and the
// tablet context a view holds while it is active. The pointer, buttons
// and time come from the current input source (platform/input/
// input_source.h), the pen packets from the view's tablet context.
#pragma once

#include <QPoint>
#include <cstdint>

#include "model/geometry/matrix.h"
#include "model/geometry/point.h"
#include "platform/input/tablet_records.h"

class QWidget;

namespace penmoor {

// A view's tablet context and what its device reports.
struct ViewTabletState {
  TabletContext context = kNoTabletContext;
  int32_t hasPressure = 0;     // 0 or 1
  int32_t hasOrientation = 0;  // 0 or 1: packets tell the eraser end
};

// What the helpers need of a view.
class TrackedView {
 public:
  // Client pixels to document twips.
  virtual Matrix ClientToDocMatrix() const = 0;
  // The widget whose pixels are the client coordinates and whose input is
  // dropped while a tool tracks.
  virtual QWidget& TrackedWindow() = 0;
  // Document units in a hundredth of an inch at the view's zoom.
  virtual int32_t UnitsPerHundredth() const = 0;
  virtual ViewTabletState& Tablet() = 0;

 protected:
  ~TrackedView() = default;
};

// Whether a tablet answered at start-up; without one no context is opened
// and the packet helpers do nothing. The application sets it.
void SetTabletFound(bool found);
bool TabletFound();

// Drops the key and mouse input waiting for the view, then tells whether
// the primary button is still down.
bool StillDown(TrackedView& view);

// The pointer in document twips.
void GetMousePos(TrackedView& view, Point& out);
// A client pixel of the view (a press point) in document twips.
Point ClientToDocPoint(const TrackedView& view, QPoint client);

// What the user does after a press at pressDoc (document twips).
inline constexpr int kReleased = 0;
inline constexpr int kHeld = 1;     // held still for kHoldMilliseconds
inline constexpr int kDragged = 2;  // moved more than 4/100 inch on an axis
inline constexpr uint32_t kHoldMilliseconds = 500;
int WaitDragOrHold(TrackedView& view, Point pressDoc);

// Drops the packets queued in context (after every press and release).
void FlushTabletQueue(TabletContext context);

// The packet holds a button that acts as the left mouse button for its
// cursor.
bool IsLeftClickPacket(const TabletPacket& packet);

// The pen is held with its eraser end down, by the packets around the
// press or, without them, by the last 200 ms of packets.
bool IsPenInverted(TrackedView& view);

// Keeps the eraser memory in step with the pen while the pointer moves.
void UpkeepEraserMemory(TrackedView& view);

// Packet output counts to document twips. Without an open context there
// is no tablet mapping: the result maps screen pixels to document twips.
Matrix GetTabletToDocMatrix(TrackedView& view);

// Opens the view's context on activation and closes it on deactivation.
void ActivateTablet(TrackedView& view, bool activate);

}  // namespace penmoor
