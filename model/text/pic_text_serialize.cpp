// A text's fields after the object part:
//
//   uint8 version (0)   Matrix   frame Rect   uint8 auto width   text runs
//
// The runs hold every character but the last paragraph mark.
#include <algorithm>

#include "model/geometry/archive_form.h"
#include "model/text/pic_text.h"
#include "platform/framework/archive.h"

namespace penmoor {
namespace {

constexpr uint8_t kPicTextRecordVersion = 0;

bool InDrawingRange(int32_t v) { return v >= Rect::kHugeMin && v <= Rect::kHugeMax; }

}  // namespace

void CPicText::Serialize(Archive& archive) {
  CPicObj::Serialize(archive);
  if (archive.IsStoring()) {
    archive.WriteU8(kPicTextRecordVersion);
    StoreMatrix(archive, matrix);
    StoreRect(archive, frame);
    archive.WriteU8(autoWidth ? 1 : 0);
    WriteRuns(archive, 0, CharCount() - 1);
    return;
  }

  archive.ReadU8();  // the version tells nothing yet
  LoadMatrix(archive, matrix);
  Rect stored;
  LoadRect(archive, stored);
  // The bottom follows the text; the other edges place it and must lie
  // on the drawing.
  if (!InDrawingRange(stored.xmin) || !InDrawingRange(stored.xmax) || !InDrawingRange(stored.ymin)) {
    archive.FailBadFormat("text frame off the drawing");
  }
  frame = stored;
  frame.xmax = frame.xmin + std::clamp(frame.xmax - frame.xmin, kMinFrameWidth, kMaxFrameWidth);
  autoWidth = archive.ReadU8() != 0;
  ReadRuns(archive);
  SetSelection(0, 0);
  ExtendDirtyRange(0, CharCount());
}

}  // namespace penmoor
