// CPicBitmap's life, undo, geometry and drawing.
#include "model/objects/pic_bitmap.h"

#include <new>

#include "model/geometry/archive_form.h"
#include "model/objects/framed_object.h"
#include "platform/framework/archive.h"
#include "platform/framework/class_registry.h"
#include "platform/framework/exceptions.h"
#include "render/renderer/renderer.h"

namespace penmoor {

const RuntimeClass CPicBitmap::kClass{"CPicBitmap", 1, CreateObject<CPicBitmap>, &CPicObj::kClass};
namespace {
const ClassRegistration kRegistration{CPicBitmap::kClass};

constexpr uint8_t kPicBitmapRecordVersion = 0;

}  // namespace

CPicBitmap::CPicBitmap() {
  Matrix::SetIdentity(matrix);
  // The CPicObj constructor has already recorded the creation by now; this adds the barrier.
  MakeBarrierIfStepOpen();
}

void CPicBitmap::RecordUndo() {
  // Runs on every call, while the action below is added once per step. A second Transform in the
  // same step finds its serial already recorded, so the step keeps the matrix from before the
  // first one.
  MarkChanged(MarkKind::kAboutToChange);
  RecordOncePerStep(recordedSerial, [this] { return new (std::nothrow) CPicBitmapUndo(*this); });
}

void CPicBitmapUndo::Undo() {
  // Must come before the assignment: it saves the current matrix, so a step open during the undo
  // can bring it back.
  bitmap->RecordUndo();
  bitmap->matrix = matrix;
}

void CPicBitmap::Serialize(Archive& archive) {
  CPicObj::Serialize(archive);
  if (archive.IsStoring()) {
    archive.WriteU8(kPicBitmapRecordVersion);
    StoreMatrix(archive, matrix);
  } else {
    // The byte still has to be consumed, or the matrix would be read one byte off.
    archive.ReadU8();  // the version tells nothing yet
    LoadMatrix(archive, matrix);
  }
  image.Serialize(archive, archive.IsStoring());
}

// The frame under the matrix is the whole extent, so the geometryOnly flag makes no difference
// here. The result is joined to what bounds already holds.
void CPicBitmap::GetBounds(Rect& bounds, bool) const {
  Rect placed;
  Matrix::TransformRect(matrix, image.frame, placed);
  Rect::Union(bounds, placed, bounds);
}

void CPicBitmap::Transform(const Matrix& m) {
  // The undo action copies the matrix as it stands, so this must precede the change.
  RecordUndo();
  Matrix moved;
  Matrix::Concat(matrix, m, moved);
  matrix = moved;
}

void CPicBitmap::Delete() {
  MakeBarrierIfStepOpen();
  CPicObj::Delete();
}

bool CPicBitmap::HitTest(ObjectHitQuery& query) const {
  // A hit found earlier is kept, not replaced.
  if (query.hit != nullptr) return true;
  // The point is taken back into the image's space, where the frame is an upright rectangle even
  // if the bitmap is rotated. The tolerance is scaled the same way: at double size, 10 becomes 5,
  // and a frame from 0 to 100 accepts x from -5 to 105.
  Matrix inverse;
  Matrix::Invert(matrix, inverse);
  Point p;
  Matrix::TransformPoint(inverse, query.point, p);
  const int32_t tolerance = Matrix::ScaleLength(inverse, query.tolerance);
  const Rect& f = image.frame;
  if (p.x >= f.xmin - tolerance && p.x <= f.xmax + tolerance && p.y >= f.ymin - tolerance &&
      p.y <= f.ymax + tolerance)
    query.hit = const_cast<CPicBitmap*>(this);
  return query.hit != nullptr;
}

int16_t CPicBitmap::ClassifyAgainst(const Path& region) const {
  return ClassifyFrame(*this, region, image.frame, matrix);
}

bool CPicBitmap::GetMatrix(Matrix& out) const {
  out = matrix;
  return true;
}

void CPicBitmap::Draw(CRenderer& r) const {
  // Both early returns come before SaveState, so they have nothing to restore.
  if (r.skipObject == this) return;
  if ((r.flagsA & RenderFlagsA::OnlyChanged) != 0 && (flags & kObjBoundsChanged) == 0) return;
  RenderState state;
  r.SaveState(state);
  r.ConcatMatrix(matrix);
  Rect device;
  // Tested after ConcatMatrix, since currentMatrix must include the bitmap's own matrix to give
  // device coordinates.
  Matrix::TransformRect(r.currentMatrix, image.frame, device);
  if (Rect::Overlaps(device, r.deviceClip)) {
    if ((r.flagsA & RenderFlagsA::FullDrawing) != 0) {
      r.DrawBitmap(image);
    } else {
      DrawFrameOutline(r, image.frame);
    }
    // Drawn before RestoreState because the frame is given in image space. A bitmap outside the
    // clip gets no selection frame either.
    if ((flags & kObjSelected) != 0 && parent == r.selectionGroup) r.DrawSelectionFrame(image.frame);
  }
  r.RestoreState(state);
}

}  // namespace penmoor
