/*
 * Converts points in page twips into paths and adds them to the shape's planar map as edges, then
 * fills the loops that those edges close. The map is the only state the calls share, so their
 * order matters: a line or fill style must exist before its index is used, and an outline must be
 * in the map before the region inside it can be filled. Error codes and null results from the
 * model become exceptions here.
 */
#include "shell/lessons/lesson_canvas.h"

#include <stdexcept>
#include <string>

#include "model/geometry/path.h"
#include "model/geometry/units.h"
#include "model/planar/edges.h"
#include "model/planar/loops.h"

namespace penmoor {
namespace {

std::string Where(Point p) { return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")"; }

void AddEdges(PlanarMap& map, const Path& path, uint16_t line) {
  if (AddPathEdges(map, path, line, 0, 0) != 0) {
    throw std::runtime_error("no room for a stroke in the page's map");
  }
}

}  // namespace

// Index 0 means no style, so here it can only be a failure. A dash of 120 sets both params to 120,
// giving gaps as long as the dashes; solid lines pass 0.
uint16_t LessonCanvas::AddLine(uint8_t kind, int16_t widthTwips, uint32_t colour, int16_t dash) {
  LineStyle style{};
  style.kind = kind;
  style.colour = colour;
  style.width = widthTwips;
  style.params[0] = dash;  // a dashed line's dash and gap
  style.params[1] = dash;
  const uint16_t index = FindOrAddLineStyle(shape_.map, style);
  if (index == 0) throw std::runtime_error("no room for a line style in the page's map");
  return index;
}

uint16_t LessonCanvas::SolidLine(int16_t widthTwips, uint32_t colour) {
  return AddLine(kLineSolid, widthTwips, colour, 0);
}

uint16_t LessonCanvas::DashedLine(int16_t widthTwips, uint32_t colour, int16_t dash) {
  return AddLine(kLineDashed, widthTwips, colour, dash);
}

uint16_t LessonCanvas::SolidFill(uint32_t colour) {
  FillStyle style{};
  style.kind = kFillSolid;
  style.colour = colour;
  const uint16_t index = FindOrAddFillStyle(shape_.map, style);
  if (index == 0) throw std::runtime_error("no room for a fill style in the page's map");
  return index;
}

void LessonCanvas::Stroke(std::initializer_list<StrokePoint> points, uint16_t line) {
  Stroke(std::vector<StrokePoint>(points), line);
}

// The path is complete before the map is touched, so a stroke that is too long throws without
// leaving part of itself behind.
void LessonCanvas::Stroke(const std::vector<StrokePoint>& points, uint16_t line) {
  Path path;
  for (const StrokePoint& p : points) {
    if (Path::AppendEntry(path, {p.x, p.y}, p.control) != 0) {
      throw std::runtime_error("a stroke through " + Where({p.x, p.y}) + " is too long");
    }
  }
  AddEdges(shape_.map, path, line);
}

void LessonCanvas::Ellipse(const Rect& box, uint16_t line) {
  Path path;
  if (MakeEllipsePath(path, box) != 0) throw std::runtime_error("no memory for an ellipse");
  AddEdges(shape_.map, path, line);
}

void LessonCanvas::FillRegionAt(Point at, uint16_t fill) {
  // The lookup works in map units, so the twips are converted here; the error text keeps the
  // caller's twips.
  Loop* loop = FindLoopAtPoint(shape_.map, {TwipsToMapUnits(at.x), TwipsToMapUnits(at.y)});
  // Only an outer loop bounds a region; anything else is the open page
  // around the strokes, which the Paint Bucket leaves alone.
  if (loop == nullptr || (loop->flags & kLoopOuter) == 0) {
    throw std::runtime_error("no closed region at " + Where(at) + " to fill");
  }
  SetLoopFillWithHoles(*loop, fill);
}

}  // namespace penmoor
