// The transform handles: eight marks on the selection's bounds that the
// Arrow drags to scale, slant or rotate the selection. The view keeps
// them fitted to the selection at the end of every change of its page.
#include "editing/tools/snap_assistant.h"
#include "editing/tools/tool.h"
#include "editing/tools/tool_ids.h"
#include "editing/view/handle_tracker.h"
#include "editing/view/tablo_view.h"
#include "model/document/page_edit.h"
#include "platform/ui/application.h"
#include "render/renderer/renderer.h"

namespace penmoor {

namespace {

constexpr uint16_t kHandleCount = 8;
constexpr uint32_t kScaleMarker = HandleFlags::White | 0x01;  // a white square
constexpr uint32_t kRotateMarker = HandleFlags::White | HandleFlags::Circle;

// Cursor resources of the handles.
constexpr int32_t kCursorRotate = 1209;
constexpr int32_t kCursorScaleFalling = 1210;  // corners 0 and 2
constexpr int32_t kCursorScaleHorizontally = 1211;
constexpr int32_t kCursorScaleVertically = 1212;
constexpr int32_t kCursorScaleRising = 1215;  // corners 1 and 3

bool IsCorner(uint16_t handle) { return handle < 4; }
// Handles 4 and 6 sit on the bottom and top edges, 5 and 7 on the sides.
bool IsOnHorizontalEdge(uint16_t handle) { return handle == 4 || handle == 6; }

// What pressing a handle of that mode does.
struct HandleGrip {
  TrackerMode mode;
  int32_t cursor;
  uint16_t fixedHandle;  // kCentreHandle: the centre of the frame
};

HandleGrip GripOf(uint8_t handleMode, uint16_t handle) {
  const uint16_t opposite = OppositeHandle(handle);
  if (handleMode == kScaleHandles) {
    if (IsCorner(handle)) {
      return {kTrackScale, handle % 2 == 0 ? kCursorScaleFalling : kCursorScaleRising, opposite};
    }
    if (IsOnHorizontalEdge(handle)) return {kTrackScaleVertically, kCursorScaleVertically, opposite};
    return {kTrackScaleHorizontally, kCursorScaleHorizontally, opposite};
  }
  if (IsCorner(handle)) return {kTrackRotate, kCursorRotate, kCentreHandle};
  if (IsOnHorizontalEdge(handle)) return {kTrackSlantHorizontally, kCursorScaleHorizontally, opposite};
  return {kTrackSlantVertically, kCursorScaleVertically, opposite};
}

TransformHandleTracker* g_handleTracker = nullptr;

}  // namespace

void SetTransformHandleTracker(TransformHandleTracker* tracker) { g_handleTracker = tracker; }
TransformHandleTracker* GetTransformHandleTracker() { return g_handleTracker; }

void CTabloView::SetHandleMode(uint8_t mode) {
  InvalidateDocRect(handleRect_);
  Rect::SetEmpty(handleRect_);
  handleMode_ = mode;
  RefreshTransformHandles();
}

// Runs at the end of every change of the page, so the caret follows
// the edited text's changes too.
void CTabloView::RefreshTransformHandles() {
  RefreshTextHighlight();
  if (handleMode_ == kNoHandles) return;
  Rect bounds;
  GetSelectionBounds(bounds);
  // Nothing selected: the handles go, and their mode with them.
  if (Rect::IsEmpty(bounds)) handleMode_ = kNoHandles;
  if (bounds == handleRect_) return;
  InvalidateDocRect(handleRect_);
  InvalidateDocRect(bounds);
  handleRect_ = bounds;
}

void CTabloView::ToggleHandleMode(uint8_t mode) {
  if (handleMode_ == mode) {
    SetHandleMode(kNoHandles);
    return;
  }
  // The Arrow drags the handles; its command makes it the current tool.
  if (Application* app = Application::Get()) app->OnCmdMsg(kCmdArrow, CommandCode::kCommand, nullptr);
  SetHandleMode(mode);
}

void CTabloView::DrawTransformHandles(CRenderer& renderer) const {
  if (handleMode_ == kNoHandles || Rect::IsEmpty(handleRect_)) return;
  const uint32_t marker = handleMode_ == kScaleHandles ? kScaleMarker : kRotateMarker;
  for (uint16_t h = 0; h < kHandleCount; ++h) {
    Point p;
    Rect::HandlePoint(handleRect_, h, p);
    renderer.DrawHandle(p, marker);
  }
}

int CTabloView::HandleAt(Point p) const {
  if (handleMode_ == kNoHandles || Rect::IsEmpty(handleRect_)) return -1;
  int32_t nearest = unitsPerHundredth_ * CurrentSnapAssistant().tapLarge;
  int found = -1;
  for (uint16_t h = 0; h < kHandleCount; ++h) {
    Point handle;
    Rect::HandlePoint(handleRect_, h, handle);
    const int32_t distance = Point::Distance(handle, p);
    if (distance < nearest) {
      nearest = distance;
      found = h;
    }
  }
  return found;
}

bool CTabloView::TrackTransformHandle(Point p, bool cursorOnly) {
  const int found = HandleAt(p);
  if (found < 0) return false;
  const auto handle = static_cast<uint16_t>(found);
  const HandleGrip grip = GripOf(handleMode_, handle);
  if (cursorOnly) {
    SetToolCursor(grip.cursor);
    return true;
  }
  TransformHandleTracker* tracker = GetTransformHandleTracker();
  if (tracker == nullptr || page_ == nullptr) return true;
  HandleDrag drag{{}, p, {}, grip.mode};
  Rect::HandlePoint(handleRect_, grip.fixedHandle, drag.fixed);
  Rect::HandlePoint(handleRect_, handle, drag.grabbed);
  RunPageChange(*page_, kChangeEdit, [this, tracker, &drag] {
    FloatSelectedParts();
    tracker->Track(*this, drag);
  });
  return true;
}

}  // namespace penmoor
