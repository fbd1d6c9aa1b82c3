// The frame's width and the text's placement.
#include <algorithm>

#include "model/text/pic_text.h"

namespace penmoor {

// Undo is recorded before any field changes. The new width is clamped to
// kMinFrameWidth..kMaxFrameWidth and measured from the left edge, which stays put.
void CPicText::SetWidth(int32_t width) {
  RecordUndo(false);
  MarkChanged(MarkKind::kAboutToChange);
  // Comes before the frame changes, because it marks the ink at its present place for repainting.
  InvalidateRange(0, CharCount());
  frame.xmax = frame.xmin + std::clamp(width, kMinFrameWidth, kMaxFrameWidth);
}

void CPicText::SetAutoWidth(bool on) {
  RecordUndo(false);
  MarkChanged(MarkKind::kAboutToChange);
  InvalidateRange(0, CharCount());
  autoWidth = on;
}

void CPicText::MoveAnchorTo(const Point& documentPoint, uint32_t anchorFlags) {
  RecordUndo(false);
  MarkChanged(MarkKind::kAboutToChange);
  // The anchor is read from the frame's right edge and the first line, which pending edits may
  // still move.
  EnsureLayout();
  Point anchorPoint{frame.xmin, frame.ymin};
  // kAnchorCentre (0x06) contains the kAnchorRight bit (0x02), so the full mask is tested first;
  // otherwise centring would anchor right. The baseline test below precedes kAnchorLineBottom for
  // the same reason.
  if ((anchorFlags & kAnchorCentre) == kAnchorCentre) {
    anchorPoint.x = static_cast<int32_t>((int64_t{frame.xmin} + frame.xmax) / 2);
  } else if ((anchorFlags & kAnchorRight) != 0) {
    anchorPoint.x = frame.xmax;
  }
  if (!lines.empty()) {
    if ((anchorFlags & kAnchorBaseline) == kAnchorBaseline) {
      anchorPoint.y += lines[0].ascent;
    } else if ((anchorFlags & kAnchorLineBottom) != 0) {
      anchorPoint.y += lines[0].ascent + lines[0].descent;
    }
  }
  Point placed;
  Matrix::TransformPoint(matrix, anchorPoint, placed);
  // Only the translation changes, so scale and rotation stay: an anchor placed at x 100 and wanted
  // at 250 adds 150 to tx.
  matrix.tx += documentPoint.x - placed.x;
  matrix.ty += documentPoint.y - placed.y;
}

}  // namespace penmoor
