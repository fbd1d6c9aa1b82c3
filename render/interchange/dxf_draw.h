// Drawing a DXF drawing's entities as the model's objects: lines, circles,
// arcs and polylines as edges of the current shape's planar map, text as
// text objects, each INSERT as a shape of its own in the current parent.
#pragma once

#include <vector>

#include "render/interchange/dxf_placement.h"

namespace penmoor {

class CPicObj;
class CPicShape;
struct PlanarMap;

class DxfDrawer : public DxfVisitor {
 public:
  // fit: drawing units to twips; map belongs to the shape that parent is
  // or holds.
  DxfDrawer(CPicObj& parent, PlanarMap& map, const DxfAffine& fit);

  void Entity(const DxfEntity& entity, const DxfAffine& toDrawing) override;
  void BeginInsert() override;
  void EndInsert() override;

  // Some edges could not be added (memory, the map's limits).
  bool failed() const { return failed_; }

 private:
  struct Level {
    CPicObj* parent;
    PlanarMap* map;
    CPicShape* shape;  // the insert's own; null for the outermost level
  };

  void AddOutline(const DxfEntity& entity, const DxfAffine& toTwips);
  void AddText(const DxfEntity& entity, const DxfAffine& toTwips);

  DxfAffine fit_;
  std::vector<Level> levels_;
  bool failed_ = false;
};

}  // namespace penmoor
