// CPicText's life, bounds, transform and commit.
#include "model/text/pic_text.h"

#include "model/document/open_step.h"
#include "platform/framework/class_registry.h"

namespace penmoor {

const RuntimeClass CPicText::kClass{"CPicText", 1, CreateObject<CPicText>, &CPicObj::kClass};
namespace {
const ClassRegistration kRegistration{CPicText::kClass};

// The frame of a new text: two inches square.
constexpr int32_t kNewFrameSize = 2880;
}  // namespace

CPicText::CPicText() {
  Matrix::SetIdentity(matrix);
  Rect::FromCoords(0, 0, kNewFrameSize, kNewFrameSize, frame);
  box = frame;
  inkBounds = frame;
  Rect::SetEmpty(dirtyRect);
  // Undoing the step that made the text removes it, so nothing of its
  // content in this step needs saving.
  if (g_openRecord != nullptr) undoStamp = undoTextStamp = g_changeSerial;
  TextStyle style;
  style.SetDefault();
  const uint16_t end = kParagraphEnd;
  InsertCharsAt(0, &end, 1, FindOrAddStyle(style));
}

void CPicText::EnsureLayout() const {
  // Objects are always made with new, never as const objects, so the
  // layout cache may be brought up to date from the const queries.
  if (layoutPending) const_cast<CPicText*>(this)->Layout();
}

void CPicText::GetBounds(Rect& bounds, bool geometryOnly) const {
  EnsureLayout();
  Rect placed;
  Matrix::TransformRect(matrix, geometryOnly ? box : inkBounds, placed);
  Rect::Union(bounds, placed, bounds);
}

void CPicText::Transform(const Matrix& m) {
  MarkChanged(MarkKind::kAboutToChange);
  RecordUndo(false);
  Matrix moved;
  Matrix::Concat(matrix, m, moved);
  matrix = moved;
}

void CPicText::FinishChange(ChangedAreas& areas) {
  EnsureLayout();
  areas.AddNew(dirtyRect);
  Rect::SetEmpty(dirtyRect);
}

bool CPicText::GetMatrix(Matrix& out) const {
  out = matrix;
  return true;
}

void CPicText::AddDirty(const Rect& textArea) {
  if (Rect::IsEmpty(textArea)) return;
  Rect placed;
  Matrix::TransformRect(matrix, textArea, placed);
  Rect::Union(dirtyRect, placed, dirtyRect);
}

void CPicText::AddDirtyStrip(int32_t x1, int32_t x2, int32_t y1, int32_t y2) {
  Rect strip;
  Rect::FromCoords(x1, y1, x2, y2, strip);
  Rect::Inset(-kTextBoxMargin, strip);
  AddDirty(strip);
}

}  // namespace penmoor
