// Drawing a lesson's artwork into a shape's planar map the way the tools
// leave it: strokes go in as edges that split whatever they cross, and a
// region is filled as the Paint Bucket fills the area under a point.
// Every failure throws std::runtime_error naming what failed, so a lesson
// is never saved with a piece missing.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "model/geometry/point.h"
#include "model/geometry/rect.h"
#include "model/objects/pic_shape.h"
#include "model/planar/styles.h"

namespace penmoor {

// One entry of a stroke in page twips. Two control points in a row have
// an on-curve point implied halfway between them, so a run of controls
// draws one smooth curve.
struct StrokePoint {
  int32_t x;
  int32_t y;
  bool control = false;
};

// A control point: Control(2400, 900) reads better than {2400, 900, true}.
constexpr StrokePoint Control(int32_t x, int32_t y) { return {x, y, true}; }

class LessonCanvas {
 public:
  // Draws into the shape's map, whose coordinates must be the page's.
  explicit LessonCanvas(CPicShape& shape) : shape_(shape) {}

  // Style indices of the shape's map.
  uint16_t SolidLine(int16_t widthTwips, uint32_t colour);
  // Dashes and gaps of the given length in twips.
  uint16_t DashedLine(int16_t widthTwips, uint32_t colour, int16_t dash);
  uint16_t SolidFill(uint32_t colour);

  // A stroke of the line style (0: an unlined edge, as a brush stroke's
  // outline is); it is closed when it ends where it starts.
  void Stroke(std::initializer_list<StrokePoint> points, uint16_t line);
  void Stroke(const std::vector<StrokePoint>& points, uint16_t line);
  void Ellipse(const Rect& box, uint16_t line);
  // Fills the region under the page point with the fill style.
  void FillRegionAt(Point at, uint16_t fill);

 private:
  uint16_t AddLine(uint8_t kind, int16_t widthTwips, uint32_t colour, int16_t dash);

  CPicShape& shape_;
};

}  // namespace penmoor
