// CPicOle: the drawing object that places an embedded item on a page: the
// item's rectangle in the object's own space and a matrix into the
// parent's. It draws the item's picture and takes part in selection, hit
// tests, undo and transforms like every drawing object.
#pragma once

#include <cstdint>

#include "model/document/undo_action.h"
#include "model/geometry/matrix.h"
#include "model/objects/pic_obj.h"

namespace penmoor {

class CTabloCntrItem;

class CPicOle : public CPicObj {
 public:
  static const RuntimeClass kClass;

  // No item, identity matrix, empty rect. Creating one makes the open
  // step a barrier: older steps cannot bring back what came before it.
  CPicOle();
  ~CPicOle() override;

  const RuntimeClass& GetRuntimeClass() const override { return kClass; }
  // The object part, uint8 0, the matrix, the rect, then the item's
  // number or, in a flat stream, 0 and the item itself.
  void Serialize(Archive& archive) override;

  // The item and its storage go with the object for good.
  void ReleaseResources() override;
  void GetBounds(Rect& bounds, bool geometryOnly) const override;
  void Draw(CRenderer& renderer) const override;
  void Transform(const Matrix& m) override;
  void Delete() override;
  bool HitTest(ObjectHitQuery& query) const override;
  // An item edited in place follows the object's new place.
  void FinishChange(ChangedAreas& areas) override;
  int16_t ClassifyAgainst(const Path& region) const override;
  bool GetMatrix(Matrix& out) const override;

  using CPicObj::RecordUndo;
  // Saves the matrix in the open step, once a step; throws MemoryException.
  void RecordUndo();
  // A new rect, without undo: the server decides the size.
  void SetRect(const Rect& r);

  Matrix matrix;
  Rect rect;  // twips, the object's own space
  CTabloCntrItem* item = nullptr;
  int32_t recordedSerial = 0;

 private:
  void DrawItem(CRenderer& r) const;
  void ReadItemReference(Archive& archive);
};

// The matrix an embedded object had before a step moved it.
class CPicOleUndo final : public CUndoAction {
 public:
  explicit CPicOleUndo(CPicOle& target) : picture(&target), matrix(target.matrix) {}
  void Undo() override;

  CPicOle* picture;
  Matrix matrix;
};

}  // namespace penmoor
