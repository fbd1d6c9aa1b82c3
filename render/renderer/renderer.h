// CRenderer: what the drawing objects draw through. This holds only what
// the objects' Draw needs; the renderer's own work grows it.
#pragma once

#include <cstdint>

#include "model/geometry/matrix.h"
#include "model/geometry/rect.h"

namespace penmoor {

class CPicObj;
struct PlanarMap;

// Bits of CRenderer::options.
enum RenderOptions : uint32_t {
  kRenderMarkGroups = 0x01,      // bracket each group's drawing with MarkGroup
  kRenderSkipBackground = 0x02,  // background children are not drawn
  kRenderOnlyChanged = 0x04,     // only what changed since the last pass
  kRenderShowSelection = 0x08,   // selected map parts drawn as selected
  kRenderAllSelected = 0x10,     // the whole map drawn as selected
};

class CRenderer {
 public:
  virtual ~CRenderer() = default;

  virtual bool IsPrinting() const = 0;
  // The print job's abort flag, set while printing when the user cancels.
  virtual bool PrintAborted() const = 0;
  // The frame around a selected object, from its geometry bounds (twips).
  virtual void DrawSelectionFrame(const Rect& bounds) = 0;
  // Opens (1) or closes (0) a group's mark.
  virtual void MarkGroup(int open) = 0;
  // Saves and restores the object matrix; options are the caller's to restore.
  virtual void SaveState() = 0;
  virtual void RestoreState() = 0;
  // The matrix applies before the current object matrix.
  virtual void ConcatObjectMatrix(const Matrix& m) = 0;
  // Draws a planar map under the object matrix and the options.
  virtual void DrawShape(PlanarMap& map) = 0;

  // Selection frames are drawn for the selected children of this group.
  const CPicObj* selectionGroup = nullptr;
  const CPicObj* skipObject = nullptr;  // not drawn at all
  uint32_t options = 0;                 // RenderOptions
  Rect drawingClip{Rect::kHugeMin, Rect::kHugeMax, Rect::kHugeMin, Rect::kHugeMax};  // twips
};

}  // namespace penmoor
