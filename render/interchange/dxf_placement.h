// Where the entities of a DXF drawing land: the affine maps of inserts,
// composed through nested blocks, and the walk that visits every entity
// once per insert of its block, with the guards that keep a file from
// inserting without end.
#pragma once

#include <cstdint>
#include <string>

#include "render/interchange/dxf_document.h"

namespace penmoor {

// x' = a x + c y + tx, y' = b x + d y + ty.
struct DxfAffine {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  void Apply(double x, double y, double& outX, double& outY) const {
    outX = a * x + c * y + tx;
    outY = b * x + d * y + ty;
  }
  // The map that applies first, then this.
  DxfAffine After(const DxfAffine& first) const;
};

// An insert's map of block coordinates for the copy in column and row.
DxfAffine InsertAffine(const DxfEntity& insert, const DxfBlock& block, int32_t column, int32_t row);

// Entities a walk visits at most, inserted copies counted.
inline constexpr int64_t kDxfEntityBudget = 250'000;

class DxfVisitor {
 public:
  virtual void Entity(const DxfEntity& entity, const DxfAffine& toDrawing) = 0;
  // Brackets the copies of one INSERT.
  virtual void BeginInsert() {}
  virtual void EndInsert() {}

 protected:
  ~DxfVisitor() = default;
};

// What a walk left out.
struct DxfWalkReport {
  int32_t selfInserts = 0;    // inserts of a block into itself, directly or not
  int32_t tooDeep = 0;        // inserts past the nesting limit
  int32_t unknownBlocks = 0;  // inserts naming no block
  bool overBudget = false;    // the walk stopped at kDxfEntityBudget
};

// Visits the drawing's entities in file order, inserts expanded; nesting
// stops at maxDepth inserts.
DxfWalkReport WalkDxfDrawing(const DxfDocument& doc, int32_t maxDepth, DxfVisitor& visitor);

}  // namespace penmoor
