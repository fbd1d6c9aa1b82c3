// CPicShape's life, its undo recording, transforms and commit.
#include "model/objects/pic_shape.h"

#include "model/planar/edges.h"
#include "model/planar/map_ops.h"
#include "platform/framework/class_registry.h"
#include "platform/framework/exceptions.h"

namespace penmoor {

const RuntimeClass CPicShape::kClass{"CPicShape", 1, CreateObject<CPicShape>, &CPicObj::kClass};
namespace {
const ClassRegistration kRegistration{CPicShape::kClass};
}

CPicShape::CPicShape() {
  Matrix::SetIdentity(matrix);
  if (InitPlanarMap(map, nullptr) != 0) throw MemoryException();
  // Edits made directly on the map come back through MapEditOpened, so they are recorded without
  // the editing code knowing the shape.
  map.changeCallback = &CPicShape::MapEditOpened;
  map.callbackOwner = this;
  Rect::SetEmpty(geometryBounds);
  Rect::SetEmpty(fullBounds);
}

CPicShape::~CPicShape() { FreePlanarMapContents(map); }

void CPicShape::MapEditOpened(void* owner) { static_cast<CPicShape*>(owner)->RecordUndo(); }

// Independent of RecordUndo(mode): this one covers the matrix and map under undoRecorded, the
// other works under kObjRecorded. The bounds caches are dropped on every call, even when the step
// already has its record.
void CPicShape::RecordUndo() {
  boundsValid = false;
  MarkChanged(MarkKind::kDescendantChanged);
  if (undoRecorded) return;
  if (!UndoStepOpen()) {
    map.openLog = nullptr;
    return;
  }
  g_objectUndoRecorder->RecordShape(*this);
  // Set after the call, so a throw leaves it false and the next edit tries again.
  undoRecorded = true;
}

void CPicShape::Transform(const Matrix& m) {
  // Must precede RecordUndo: saving the old area can refill the bounds caches under the old
  // matrix, and RecordUndo then drops them. The other way round, stale bounds could stay marked
  // valid.
  MarkChanged(MarkKind::kAboutToChange);
  RecordUndo();
  Matrix moved;
  Matrix::Concat(matrix, m, moved);
  matrix = moved;
  CPicObj::Transform(m);
}

int CPicShape::BakeTransform() {
  if (Matrix::IsIdentity(matrix)) return 0;
  RecordUndo();
  if (TransformPlanarMap(map, matrix) != 0 || NormalizePlanarMap(map) != 0) return -1;
  // Reset only once the map holds the transformed coordinates; otherwise the placement would be
  // applied twice.
  Matrix::SetIdentity(matrix);
  return 0;
}

void CPicShape::FinishChange(ChangedAreas& areas) {
  // A failed normalisation leaves a consistent map, only not simplified;
  // the commit itself cannot fail.
  if (UndoStepOpen()) static_cast<void>(NormalizePlanarMap(map));
  Rect oldArea;
  Rect newArea;
  RectPieces pieces;
  EndMapEdit(map, oldArea, newArea, &pieces);
  Rect placedOld;
  Rect placedNew;
  Matrix::TransformRect(matrix, oldArea, placedOld);
  Matrix::TransformRect(matrix, newArea, placedNew);
  // Unions directly instead of calling AddOld and AddNew, which would repaint the areas whole; the
  // pieces below give the closer repaint.
  Rect::Union(areas.oldArea, placedOld, areas.oldArea);
  Rect::Union(areas.newArea, placedNew, areas.newArea);
  for (int i = 0; i < pieces.count; ++i) {
    Rect placed;
    Matrix::TransformRect(matrix, pieces.rects[i], placed);
    areas.repaint.Add(placed);
  }
  undoRecorded = false;
}

bool CPicShape::GetMatrix(Matrix& out) const {
  out = matrix;
  return true;
}

}  // namespace penmoor
