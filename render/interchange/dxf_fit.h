// Fitting a DXF drawing into the import's square: its extents from the
// header when usable, else from the entities themselves (blocks through
// their inserts); one scale for both axes, the y axis flipped.
#pragma once

#include <optional>

#include "model/geometry/rect.h"
#include "render/interchange/dxf_document.h"
#include "render/interchange/dxf_placement.h"

namespace penmoor {

// The header's extents when both corners are there, finite, within the
// range real drawings use and not inverted; else nothing.
std::optional<DxfExtents> HeaderExtents(const DxfDocument& doc);
// The bounds of everything the drawing draws; nothing when it draws
// nothing.
std::optional<DxfExtents> DrawnExtents(const DxfDocument& doc, int32_t maxDepth);

// Drawing units to twips inside target. A drawing flat in one direction
// fits by the other; a single point sits at the target's top left at one
// twip per unit.
DxfAffine FitDxfExtents(const DxfExtents& extents, const Rect& target);

}  // namespace penmoor
