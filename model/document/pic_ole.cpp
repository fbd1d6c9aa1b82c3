// CPicOle's life, undo, geometry and drawing.
#include "model/document/pic_ole.h"

#include <new>

#include "model/document/tablo_cntr_item.h"
#include "model/document/tablo_doc.h"
#include "model/geometry/archive_form.h"
#include "model/objects/framed_object.h"
#include "platform/framework/archive.h"
#include "platform/framework/class_registry.h"
#include "platform/framework/exceptions.h"
#include "platform/gdi/device_context.h"
#include "platform/storage/storage_error.h"
#include "render/renderer/renderer.h"

namespace penmoor {

const RuntimeClass CPicOle::kClass{"CPicOle", 1, CreateObject<CPicOle>, &CPicObj::kClass};
namespace {
const ClassRegistration kRegistration{CPicOle::kClass};

constexpr uint8_t kPicOleRecordVersion = 0;

}  // namespace

CPicOle::CPicOle() {
  Matrix::SetIdentity(matrix);
  Rect::SetEmpty(rect);
  MakeBarrierIfStepOpen();
}

// Cuts the links only. The item stays with its document; ReleaseResources is the path that deletes
// it as well.
CPicOle::~CPicOle() {
  if (item != nullptr) item->DetachPicOle();
}

void CPicOle::RecordUndo() {
  MarkChanged(MarkKind::kAboutToChange);
  // recordedSerial limits this to one record a step, so the matrix kept is the one from before the
  // step's first change. A failed allocation reaches RecordOncePerStep as null, not as
  // std::bad_alloc.
  RecordOncePerStep(recordedSerial, [this] { return new (std::nothrow) CPicOleUndo(*this); });
}

// Recording first saves the matrix being left, so the undo can itself be undone; done after the
// assignment, it would save the restored matrix instead. The rect stays as it is, since SetRect
// records nothing.
void CPicOleUndo::Undo() {
  picture->RecordUndo();
  picture->matrix = matrix;
}

void CPicOle::SetRect(const Rect& r) {
  if (r == rect) return;
  MarkChanged(MarkKind::kAboutToChange);
  rect = r;
}

void CPicOle::Serialize(Archive& archive) {
  CPicObj::Serialize(archive);
  const bool flat = g_flatArchivePage != nullptr;
  if (archive.IsStoring()) {
    archive.WriteU8(kPicOleRecordVersion);
    StoreMatrix(archive, matrix);
    StoreRect(archive, rect);
    archive.WriteU16(flat || item == nullptr ? 0 : item->itemNumber);
    // The 0 just written tells ReadItemReference to read an item here instead of looking up a
    // number.
    if (flat) archive.WriteObject(item);
    return;
  }
  archive.ReadU8();  // the version tells nothing yet
  LoadMatrix(archive, matrix);
  LoadRect(archive, rect);
  ReadItemReference(archive);
}

// A number is looked up in doc->Items(), so the document's items must be loaded before its
// pictures. Without a match the object keeps a null item and DrawItem paints no picture.
void CPicOle::ReadItemReference(Archive& archive) {
  const uint16_t number = archive.ReadU16();
  auto* doc = dynamic_cast<CTabloDoc*>(archive.GetDocument());
  if (number != 0) {
    if (doc == nullptr) return;
    for (ClientItem* candidate : doc->Items()) {
      auto* found = dynamic_cast<CTabloCntrItem*>(candidate);
      // An item that already has a picture is passed over, so two objects read with the same
      // number never share one.
      if (found != nullptr && found->itemNumber == number && found->picture == nullptr) {
        found->AttachPicOle(*this);
        return;
      }
    }
    return;
  }
  // Read before it belongs to anything, so a failure frees it here.
  auto* inline_item = static_cast<CTabloCntrItem*>(archive.ReadObject(&CTabloCntrItem::kClass, true));
  if (inline_item == nullptr) return;
  // Nothing owns the item until AddItem has taken it, so both failure paths delete it themselves.
  if (doc == nullptr) {
    delete inline_item;
    throw ArchiveException(ArchiveException::Cause::kGeneric, "an embedded object outside a drawing");
  }
  try {
    doc->AddItem(inline_item);
  } catch (const StorageError&) {
    delete inline_item;
    archive.FailBadFormat("an embedded object the drawing cannot keep");
  }
  // Reading a flat stream left itemNumber at 0; the item needs a number from this document before
  // a picture can refer to it.
  inline_item->itemNumber = static_cast<uint16_t>(doc->nextItemNumber++);
  inline_item->AttachPicOle(*this);
}

void CPicOle::ReleaseResources() {
  if (item == nullptr) return;
  // DetachPicOle sets this object's item to null, so the pointer is kept here for the deletion.
  CTabloCntrItem* gone = item;
  gone->DetachPicOle();
  if (gone->document == nullptr) {
    delete gone;
    return;
  }
  try {
    gone->document->DeleteItem(gone);
  } catch (const StorageError&) {
    // A file opened for reading keeps the storage; the item is gone.
  }
}

// Widens the caller's bounds; an empty rect leaves them untouched.
void CPicOle::GetBounds(Rect& bounds, bool) const {
  if (Rect::IsEmpty(rect)) return;
  Rect placed;
  Matrix::TransformRect(matrix, rect, placed);
  Rect::Union(bounds, placed, bounds);
}

void CPicOle::Transform(const Matrix& m) {
  // CPicOleUndo copies the matrix when it is built, so this has to come before the change.
  RecordUndo();
  Matrix moved;
  Matrix::Concat(matrix, m, moved);
  matrix = moved;
}

void CPicOle::Delete() {
  MakeBarrierIfStepOpen();
  CPicObj::Delete();
}

bool CPicOle::HitTest(ObjectHitQuery& query) const {
  if (query.hit != nullptr) return true;
  if (Rect::IsEmpty(rect)) return false;
  Rect placed;
  Matrix::TransformRect(matrix, rect, placed);
  // A negative inset grows the box: with a tolerance of 30 and a placed box from x 100 to 200,
  // points from 70 to 230 hit, both ends included.
  Rect::Inset(-query.tolerance, placed);
  const Point& p = query.point;
  if (p.x >= placed.xmin && p.x <= placed.xmax && p.y >= placed.ymin && p.y <= placed.ymax) {
    query.hit = const_cast<CPicOle*>(this);
  }
  return query.hit != nullptr;
}

void CPicOle::FinishChange(ChangedAreas& areas) {
  CPicObj::FinishChange(areas);
  if (item != nullptr && item->IsInPlaceActive() && item->inPlaceSite != nullptr) item->inPlaceSite->SetItemRects();
}

int16_t CPicOle::ClassifyAgainst(const Path& region) const {
  return ClassifyFrame(*this, region, rect, matrix);
}

bool CPicOle::GetMatrix(Matrix& out) const {
  out = matrix;
  return true;
}

void CPicOle::Draw(CRenderer& r) const {
  // Both early returns come before SaveState, so each save is matched by the RestoreState at the
  // end.
  if (r.skipObject == this || Rect::IsEmpty(rect)) return;
  if ((r.flagsA & RenderFlagsA::OnlyChanged) != 0 && (flags & kObjBoundsChanged) == 0) return;
  RenderState state;
  r.SaveState(state);
  r.ConcatMatrix(matrix);
  if ((r.flagsA & RenderFlagsA::FullDrawing) == 0) {
    DrawFrameOutline(r, rect);
  } else {
    DrawItem(r);
  }
  if ((flags & kObjSelected) != 0 && parent == r.selectionGroup) r.DrawSelectionFrame(rect);
  r.RestoreState(state);
}

void CPicOle::DrawItem(CRenderer& r) const {
  auto* dc = dynamic_cast<DeviceContext*>(r.dc);
  if (dc == nullptr) return;
  Rect device;
  Matrix::TransformRect(r.currentMatrix, rect, device);
  // Tested before item->Draw, which may have to read the picture from storage: an item outside the
  // clip costs no read.
  if (!Rect::Overlaps(device, r.deviceClip)) return;
  if (item != nullptr) {
    // The picture goes straight to dc, past the renderer, so whatever the renderer still holds
    // must be out first to keep the painting order.
    r.FlushRaster();
    const bool advanced = (r.flagsB & RenderFlagsB::AdvancedMode) != 0;
    if (advanced) dc->SetGraphicsMode(GraphicsMode::Compatible);
    dc->SetTextAlign(TextAlign::TopLeft);
    RECT output;
    Matrix::TransformRectToRECT(r.currentMatrix, rect, output, true);
    item->Draw(*dc, output);
    const bool editedElsewhere = item->state == ClientItemState::kOpen || item->state == ClientItemState::kActiveUI;
    // Left out of metafile output, where the shading would become part of the recorded picture.
    if (editedElsewhere && (r.flagsA & RenderFlagsA::MetafileOutput) == 0) dc->ShadeRect(output);
    if (advanced) dc->SetGraphicsMode(GraphicsMode::Advanced);
  }
  if ((r.flagsA & RenderFlagsA::Dimmed) != 0) r.ShadeRect(rect);
}

}  // namespace penmoor
