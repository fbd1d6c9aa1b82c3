// A Pencil stroke into the drawing: the stroke is recognised as a closed
// shape or an arc, or else fitted with lines and curves, snapped to the
// drawing, and its curves merged into the edited group's planar map as
// lines of the Pencil's style. Also the steps of putting the Pencil's
// lines into a map that the shape drag and the Ink Bottle share.
#pragma once

#include <cstdint>

#include "model/geometry/path.h"
#include "model/geometry/point_buffer.h"
#include "model/geometry/stroke_fit.h"
#include "model/planar/planar_map.h"
#include "model/planar/styles.h"

namespace penmoor {

class SnapView;

// The Assistant values a stroke is fitted and snapped with; the
// application fills them from its Assistant settings.
struct PencilAssistance {
  int32_t connectFactor = 0;            // snap reach, in 1/100 inch of screen
  PackedTolerance shapeTolerance = 0;   // 0 = no shape or arc recognition
  PackedTolerance lineTolerance = 0;    // 0 = no straight segments
  PackedTolerance curveTolerance = 0;
};

// Steps 1 to 3 of StrokeToShape: the stroke (document twips) as a path in
// twips, snapped to the drawing in view when snapping is active. mode is
// a Pencil stroke mode (Straighten, Smooth or Ink). unit is the view's
// document twips per 1/100 inch of screen, unitsPerPixel its twips per
// screen pixel. A stroke of fewer than two points gives an empty path.
// 0, or -1 when memory runs out.
int StrokeToPath(SnapView& view, uint8_t mode, const PencilAssistance& assistance, int32_t unit,
                 int32_t unitsPerPixel, const PointBuffer& stroke, Path& out);

// The path's curves as lines of style, their loose ends mended within
// unit, merged into target over what it holds (the stroke's lines on
// top). An empty path adds nothing. 0, or -1 when memory runs out.
int MergeStrokePath(const Path& path, const LineStyle& style, int32_t unit, PlanarMap& target);

// StrokeToPath, then MergeStrokePath into target: one Pencil stroke
// into the drawing. 0, or -1 when memory runs out.
int StrokeToShape(SnapView& view, uint8_t mode, const LineStyle& style,
                  const PencilAssistance& assistance, int32_t unit, int32_t unitsPerPixel,
                  const PointBuffer& stroke, PlanarMap& target);

// The style's index in map, added when the map has no such style yet.
// 0 (a style without colour or width has index 0), or -1 when the table
// is full or memory runs out.
int FindOrAddPencilLine(PlanarMap& map, const LineStyle& style, uint16_t& index);

// temp (new or freed) initialised over the path's bounds, holding the
// path's curves as edges of style without fills. 0 or -1.
int BuildPencilMap(const Path& path, const LineStyle& style, PlanarMap& temp);

}  // namespace penmoor
