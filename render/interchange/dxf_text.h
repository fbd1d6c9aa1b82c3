// TEXT entities as text objects: the style named as the face, its family
// guessed from the name, the size 1.4 times the height, placed by the
// entity's justification.
#pragma once

#include "model/geometry/point.h"
#include "render/interchange/dxf_document.h"

namespace penmoor {

class CPicObj;

struct DxfTextPlacement {
  Point anchor;        // twips: the point the justification names
  double size;         // the height in twips
  double widthFactor;  // 1: as the font is
  double angle;        // degrees on the page (y down)
};

// Adds the text frontmost to parent (not selected); an empty string adds
// nothing.
void AddDxfText(CPicObj& parent, const DxfEntity& entity, const DxfTextPlacement& placement);

}  // namespace penmoor
