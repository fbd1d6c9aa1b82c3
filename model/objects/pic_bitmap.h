// CPicBitmap: a raster picture in a drawing, its image placed in its
// parent's space by a matrix. Only the matrix ever changes (moves,
// transforms and their undo); the pixels stay as they were made.
#pragma once

#include <cstdint>

#include "model/document/undo_action.h"
#include "model/geometry/matrix.h"
#include "model/objects/pic_obj.h"
#include "render/raster/dib_image.h"

namespace penmoor {

class CPicBitmap : public CPicObj {
 public:
  static const RuntimeClass kClass;

  // An empty image under the identity. Creating one makes the open step a
  // barrier: older steps cannot bring back what came before it.
  CPicBitmap();

  const RuntimeClass& GetRuntimeClass() const override { return kClass; }
  // The object part, then a version byte, the matrix and the image record.
  void Serialize(Archive& archive) override;

  void GetBounds(Rect& bounds, bool geometryOnly) const override;
  void Draw(CRenderer& renderer) const override;
  void Transform(const Matrix& m) override;
  void Delete() override;
  // The whole frame hits, in every display mode.
  bool HitTest(ObjectHitQuery& query) const override;
  int16_t ClassifyAgainst(const Path& region) const override;
  bool GetMatrix(Matrix& out) const override;

  using CPicObj::RecordUndo;
  // Saves the matrix in the open step, once a step; throws MemoryException.
  void RecordUndo();

  DibImage image;
  Matrix matrix;               // the image's frame space to the parent's
  int32_t recordedSerial = 0;  // the step whose undo holds the matrix
};

// The matrix a bitmap had before a step moved it.
class CPicBitmapUndo final : public CUndoAction {
 public:
  explicit CPicBitmapUndo(CPicBitmap& target) : bitmap(&target), matrix(target.matrix) {}
  void Undo() override;

  CPicBitmap* bitmap;
  Matrix matrix;
};

}  // namespace penmoor
