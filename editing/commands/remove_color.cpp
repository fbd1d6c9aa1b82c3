/*
 * Recolours an object and everything below it in place. RemoveColor picks the shape or text
 * routine by dynamic type, then recurses into the children. Both routines ask BlackAndWhite which
 * colour to use, and a shape skips the lines and fills whose colour comes back unchanged.
 */
#include "editing/commands/remove_color.h"

#include "editing/commands/view_change.h"
#include "model/document/page_edit.h"
#include "model/objects/pic_shape.h"
#include "model/planar/edges.h"
#include "model/planar/loops.h"
#include "model/text/pic_text.h"

namespace penmoor {

namespace {

constexpr uint32_t kNoColour = 0;

void RemoveShapeColor(CPicShape& shape) {
  PlanarMap& map = shape.map;
  shape.RecordUndo();
  IndexScan scan;
  StartIndexScan(scan, map.index, kQuadEdgeItems, nullptr);
  while (Edge* edge = NextEdge(scan)) {
    LineStyle line;
    GetLineStyle(map, edge->line, line);
    if (BlackAndWhite(line.colour, kOpaqueBlack) == line.colour) continue;
    line.colour = kOpaqueBlack;
    RequireSuccess(TouchEdge(map, *edge));
    // The style index shares its field with the selected bit, so the bit is carried over;
    // otherwise recolouring would deselect the edge.
    const uint16_t selected = edge->line & kStyleSelectedBit;
    edge->line = static_cast<uint16_t>(FindOrAddLineStyle(map, line) | selected);
  }
  LoopWalk walk;
  RequireSuccess(StartLoopWalk(walk, map));
  while (Loop* loop = NextLoop(walk)) {
    if ((loop->flags & kLoopOuter) == 0 || !HasStyle(loop->fill)) continue;
    FillStyle fill;
    GetFillStyle(map, loop->fill, fill);
    if (BlackAndWhite(fill.colour, kOpaqueWhite) == fill.colour) continue;
    fill.colour = kOpaqueWhite;
    const uint16_t selected = loop->fill & kStyleSelectedBit;
    SetLoopFillWithHoles(*loop, static_cast<uint16_t>(FindOrAddFillStyle(map, fill) | selected));
  }
  // The walk can also end early because memory ran out, which leaves fills unvisited, so that case
  // must fail here.
  RequireSuccess(walk.outOfMemory ? -1 : 0);
}

// A text takes one colour: its first character's, made black and white.
void RemoveTextColor(CPicText& text) {
  TextStyle style;
  text.GetCurrentStyle(style, false);
  style.colour = BlackAndWhite(style.colour, kOpaqueBlack);
  text.ApplyStyle(style, kStyleColour, false);
}

}  // namespace

// The comparison covers alpha too: 0x80000000 is none of the three kept values, so it becomes the
// opaque replacement.
uint32_t BlackAndWhite(uint32_t colour, uint32_t replacement) {
  return colour == kNoColour || colour == kOpaqueWhite || colour == kOpaqueBlack ? colour : replacement;
}

void RemoveColor(CPicObj& object) {
  if (auto* shape = dynamic_cast<CPicShape*>(&object)) {
    RemoveShapeColor(*shape);
  } else if (auto* text = dynamic_cast<CPicText*>(&object)) {
    RemoveTextColor(*text);
  }
  ForEachChildBackToFront(object, [](CPicObj& child) { RemoveColor(child); });
}

}  // namespace penmoor
