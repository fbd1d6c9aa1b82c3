// CRenderer: what the drawing objects draw through. This holds only what
// CPicObj::Draw needs; the renderer's own work grows it.
#pragma once

#include "model/geometry/rect.h"

namespace penmoor {

class CPicObj;

class CRenderer {
 public:
  virtual ~CRenderer() = default;

  virtual bool IsPrinting() const = 0;
  // The print job's abort flag, set while printing when the user cancels.
  virtual bool PrintAborted() const = 0;
  // The frame around a selected object, from its geometry bounds (twips).
  virtual void DrawSelectionFrame(const Rect& bounds) = 0;

  // Selection frames are drawn for the selected children of this group.
  const CPicObj* selectionGroup = nullptr;
};

}  // namespace penmoor
