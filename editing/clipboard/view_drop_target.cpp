/*
 * Shows where dragged data would land in a drawing view and puts it there on a drop. Entering a
 * drag reads once whether a usable kind is offered and how large the dragged thing is; each move
 * after that only redraws the landing rectangle and answers the effect of the keys. A drop either
 * keeps the present selection, for a move within one group, or reads the data in as the new
 * selection, and then shifts the selection onto the rectangle. Feedback and drop both use
 * DropFeedbackRect, so the result is centred where the rectangle was shown.
 */
#include "editing/clipboard/view_drop_target.h"

#include <memory>

#include "editing/clipboard/clipboard_formats.h"
#include "editing/clipboard/paste_readers.h"
#include "editing/view/tablo_view.h"
#include "model/document/page_edit.h"

namespace penmoor {
namespace {

CTabloView* g_dragSourceView = nullptr;

constexpr std::array kLinkDropOrder{ClipKind::kEmbedded,        ClipKind::kEnhMetafile, ClipKind::kWindowsMetafile,
                                    ClipKind::kBmp,             ClipKind::kPng,         ClipKind::kPlainText};

// Tests the link bit instead of comparing, so an effect with other bits beside it still takes the
// link order. Copy and move share one order.
std::span<const ClipKind> DropOrder(DropEffect effect) {
  if ((effect & kDropLink) != 0) return kLinkDropOrder;
  return kDropOrder;
}

int64_t DiagonalSquared(const Rect& r) {
  const int64_t w = int64_t{r.xmax} - r.xmin, h = int64_t{r.ymax} - r.ymin;
  return w * w + h * h;
}

// The comparisons include the borders, so rectangles that merely share an edge or a corner count
// as touching.
bool Touches(const Rect& a, const Rect& b) {
  return a.xmin <= b.xmax && b.xmin <= a.xmax && a.ymin <= b.ymax && b.ymin <= a.ymax;
}

class ViewDropHandler : public DropHandler {
 public:
  explicit ViewDropHandler(CTabloView& view) : view_(view) {}

  bool Wants(std::string_view format) const override { return KindOf(format) != ClipKind::kOther; }

  DropEffect DragEnter(const DataObject& data, DragKeys keys, QPoint point) override {
    // Judged by the general order whatever the keys are, since they can change during the drag.
    // Drop chooses the kind again with the order of the final effect.
    allowed_ = FirstOffered(data, kDropOrder) != ClipKind::kOther;
    extent_ = DraggedExtentOf(data);
    return DragOver(data, keys, point);
  }

  DropEffect DragOver(const DataObject&, DragKeys keys, QPoint point) override {
    if (!allowed_ || !view_.IsInPageArea(point.x(), point.y())) {
      DragLeave();
      return kDropNone;
    }
    view_.SetDropRect(DropFeedbackRect(view_, extent_, point));
    return EffectOfKeys(keys);
  }

  void DragLeave() override {
    // An empty rectangle takes the feedback away. DragOver also comes here when the pointer leaves
    // the page area, so allowed_ and extent_ must stay as they are for when it returns.
    Rect none;
    Rect::SetEmpty(none);
    view_.SetDropRect(none);
  }

  bool Drop(const DataObject& data, DropEffect effect, QPoint point) override {
    DragLeave();
    CDocumentPage* page = view_.ShownPage();
    const ClipKind kind = FirstOffered(data, DropOrder(effect));
    // Refuses before a page change is opened, so a failed drop leaves no change behind.
    if (page == nullptr || kind == ClipKind::kOther) return false;
    return RunPageChange(*page, kChangeEdit, [&] { Take(data, effect, kind, point); });
  }

 private:
  void Take(const DataObject& data, DropEffect effect, ClipKind kind, QPoint point) {
    CTabloView* source = DragSourceView();
    // Compares the edited groups and not the views, so a drag between two views of the same group
    // is also a plain move. A copy within the group goes the other way and reads the data.
    if (effect == kDropMove && source != nullptr && source->EditedGroup() == view_.EditedGroup()) {
      // A move within the drawing: the selection itself goes, and the
      // source must not delete it.
      SetDragSourceView(nullptr);
    } else {
      // The old selection is cleared before reading, because the step below moves whatever is
      // selected and would carry the old parts along.
      view_.BeginTextEdit(nullptr);
      view_.SelectAll(false);
      Matrix toDoc;
      view_.GetClientToDocMatrix(toDoc);
      Point where;
      Matrix::TransformPoint(toDoc, Point{point.x(), point.y()}, where);
      ReadKind(view_, data, kind, &where);
    }
    const Rect target = DropFeedbackRect(view_, DraggedExtentOf(data), point);
    Rect selection;
    view_.GetSelectionBounds(selection);
    if (Rect::IsEmpty(selection)) return;
    // Moves centre onto centre: a target of 100 to 300 and a selection of 0 to 100 give 200 - 50,
    // a shift of 150. The sum is taken in 64 bits so that two large coordinates do not wrap.
    const auto centre = [](int32_t low, int32_t high) { return static_cast<int32_t>((int64_t{low} + high) / 2); };
    Matrix move;
    Matrix::SetTranslation(centre(target.xmin, target.xmax) - centre(selection.xmin, selection.xmax),
                           centre(target.ymin, target.ymax) - centre(selection.ymin, selection.ymax), move);
    view_.TransformSelection(move, false);
  }

  CTabloView& view_;
  bool allowed_ = false;
  DraggedExtent extent_{};
};

}  // namespace

DropEffect EffectOfKeys(DragKeys keys) {
  if (keys.control && keys.shift) return kDropLink;
  return keys.control ? kDropCopy : kDropMove;
}

DraggedExtent DraggedExtentOf(const DataObject& data) {
  const std::vector<uint8_t>* bytes = FirstOfKind(data, ClipKind::kDescriptor);
  const std::optional<DraggedExtent> read = bytes != nullptr ? ReadObjectDescriptor(*bytes) : std::nullopt;
  // A zero extent makes DropFeedbackRect fall back to its small square.
  if (!read) return {};
  DraggedExtent extent = *read;
  // Negative sizes become 0 before the grab point is tested, which keeps the grab within 0 to
  // size: with a size of 200 a grab at 250 becomes 100, and with a size of 0 it becomes 0.
  extent.size.x = std::max(extent.size.x, 0);
  extent.size.y = std::max(extent.size.y, 0);
  if (extent.offset.x < 0 || extent.offset.x > extent.size.x) extent.offset.x = extent.size.x / 2;
  if (extent.offset.y < 0 || extent.offset.y > extent.size.y) extent.offset.y = extent.size.y / 2;
  return extent;
}

Rect DropFeedbackRect(const CTabloView& view, const DraggedExtent& extent, QPoint client) {
  Matrix toDoc;
  view.GetClientToDocMatrix(toDoc);
  Point grab;
  Matrix::TransformPoint(toDoc, Point{client.x(), client.y()}, grab);
  // Rect takes xmin, xmax, ymin, ymax in that order. A grab at 1000 with offset 30 and size 200
  // spans 970 to 1170.
  const Rect dragged{grab.x - extent.offset.x, grab.x - extent.offset.x + extent.size.x, grab.y - extent.offset.y,
                     grab.y - extent.offset.y + extent.size.y};
  Rect visible;
  view.GetVisibleDocRect(visible);
  // The dragged size is shown only if it has an area, its diagonal is no longer than that of the
  // visible part, and some of it would be in sight.
  const bool useful = extent.size.x > 0 && extent.size.y > 0 && DiagonalSquared(dragged) <= DiagonalSquared(visible) &&
                      Touches(dragged, visible);
  if (useful) return dragged;
  // Scaled by the zoom so the square keeps its size on screen: at 15 units per pixel the half side
  // is 240 units.
  const int32_t half = kDropSquarePixels * view.UnitsPerPixel();
  return Rect{grab.x - half, grab.x + half, grab.y - half, grab.y + half};
}

CTabloView* DragSourceView() { return g_dragSourceView; }
void SetDragSourceView(CTabloView* view) { g_dragSourceView = view; }

void InstallViewDropTarget(CTabloView& view) { InstallDropTarget(view, std::make_unique<ViewDropHandler>(view)); }

}  // namespace penmoor
