// CPicShape: the object that owns artwork, a planar map placed in its
// parent's coordinates by a matrix, plus child objects. Page roots,
// groups and floating shapes are all CPicShapes. Children share the
// shape's own coordinates (its parent's): the matrix places the map only.
#pragma once

#include <cstdint>

#include "model/geometry/matrix.h"
#include "model/geometry/rect.h"
#include "model/objects/pic_obj.h"
#include "model/planar/planar_map.h"

namespace penmoor {

class CPicShape : public CPicObj {
 public:
  static const RuntimeClass kClass;

  // Records its creation; an empty map on the default bounds, whose edits
  // report to RecordUndo.
  CPicShape();
  ~CPicShape() override;

  const RuntimeClass& GetRuntimeClass() const override { return kClass; }
  // The object part, then a version byte, the matrix and the map.
  void Serialize(Archive& archive) override;

  void GetBounds(Rect& bounds, bool geometryOnly) const override;
  void Draw(CRenderer& renderer) const override;
  void Transform(const Matrix& m) override;
  bool HitTest(ObjectHitQuery& query) const override;
  // Normalises and closes the map's edit and adds its changed areas.
  void FinishChange(ChangedAreas& areas) override;
  int16_t ClassifyAgainst(const Path& region) const override;
  bool GetMatrix(Matrix& out) const override;

  using CPicObj::RecordUndo;
  // Saves the matrix and starts the map's change log in the open step,
  // once a step; throws MemoryException.
  void RecordUndo();
  // Moves the matrix into the map's coordinates, leaving the identity;
  // 0 or -1 (the step is then to be aborted).
  int BakeTransform();
  // Merges every floating shape child back into this map, selected, and
  // deletes the children; 0 or -1.
  int MergeFloatingChildren();

  Matrix matrix;  // map twips to the parent's twips
  // Picking and drawing build loops and refresh the index on demand, so
  // the const operations change it too.
  mutable PlanarMap map;
  bool undoRecorded = false;  // a CPicShapeUndo for the open step exists

 private:
  static void MapEditOpened(void* owner);
  // The edge's curve in the parent's twips.
  void PlacedCurve(const Edge& edge, Curve& out) const;
  void FillBoundsCaches() const;

  mutable bool boundsValid = false;
  mutable Rect geometryBounds;  // parent twips
  mutable Rect fullBounds;      // with the lines' half widths
};

}  // namespace penmoor
