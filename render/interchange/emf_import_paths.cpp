// Outlines of the drawing records as shapes: the recorded path of the
// poly records and path brackets, and the figures (rectangles, ellipses,
// rounded rectangles, arcs) built as the model's own paths.
#include <algorithm>
#include <cstdlib>
#include <exception>

#include "model/geometry/path.h"
#include "platform/framework/exceptions.h"
#include "model/geometry/units.h"
#include "model/objects/pic_shape.h"
#include "model/planar/edges.h"
#include "model/planar/map_ops.h"
#include "model/planar/planar_map.h"
#include "model/planar/tool_ops.h"
#include "platform/metafile/emf_records.h"
#include "render/interchange/emf_import_objects.h"
#include "render/interchange/emf_import_state.h"

namespace penmoor {

namespace {

// Ends a record whose outline falls outside the drawing's working range.
class RecordOutOfRange : public std::exception {};

// Figures are built in record coordinates before they are mapped; boxes
// beyond this could overflow the arithmetic of the model's arcs.
constexpr int32_t kMaxFigureCoordinate = 1 << 28;

// The limits themselves pass. The sides of a box that fits are at most 2^29 long, so they stay
// within int32_t.
bool FigureBoxFits(const RECTL32& r) {
  for (int32_t v : {r.left, r.top, r.right, r.bottom})
    if (v < -kMaxFigureCoordinate || v > kMaxFigureCoordinate) return false;
  return true;
}

// Index 0 stands for no line; ReadPen leaves a width of 0 for a pen that draws nothing.
uint16_t LineIndex(PlanarMap& map, const LineStyle& line) {
  return line.width > 0 ? FindOrAddLineStyle(map, line) : 0;
}

// ReadBrush leaves colour 0 for no fill. Opaque black is 0xFF000000 and so still counts as a fill.
uint16_t FillIndex(PlanarMap& map, const FillStyle& fill) {
  return fill.colour != 0 ? FindOrAddFillStyle(map, fill) : 0;
}

// Builds the figures of a recorded path in twips, as edges of one map. A
// figure longer than a path holds goes in as several paths, each starting
// where the last one ended.
class FigureBuilder {
 public:
  FigureBuilder(PlanarMap& map, uint16_t line, bool closeFigures)
      : map_(map), line_(line), close_(closeFigures) {}

  void Start(const Point& p) {
    // Ends the figure before, if there is one, while first_ still holds the point its closing line
    // returns to.
    Finish();
    first_ = p;
    Path::AppendPoint(path_, p);
  }
  void Line(const Point& p) {
    // A nonzero result means the point was not taken; Spill then writes out the path and puts the
    // point into a fresh one.
    if (Path::AppendPoint(path_, p) != 0) Spill(p);
  }
  void Cubic(const CubicCurve& cubic) {
    // Room is made before the curve goes in, so that its pieces stay in one path. p0 is normally
    // where the path ends, and Spill then repeats no point.
    if (path_.count + kCubicRoom >= kPathMaxEntries) Spill(cubic.p0);
    Path::AppendCubic(path_, cubic);
  }
  void Close() { Line(first_); }

  void Finish() {
    if (path_.count == 0) return;
    if (close_) Close();
    Flush();
    ++figures_;
  }
  int Figures() const { return figures_; }

 private:
  // Room a cubic's quadratic pieces may take.
  static constexpr uint16_t kCubicRoom = 17;

  void Flush() {
    if (path_.count >= 2 && AddPathEdges(map_, path_, line_, 0, 0) != 0) throw MemoryException();
    Path::Clear(path_);
  }
  void Spill(const Point& from) {
    if (path_.count == 0) throw MemoryException();
    // The end is copied before Flush clears the path, then starts the next one, so the outline has
    // no gap.
    Point end{path_.entries[path_.count - 1].x, path_.entries[path_.count - 1].y};
    Flush();
    Path::AppendPoint(path_, end);
    if (!(from == end)) Path::AppendPoint(path_, from);
  }

  PlanarMap& map_;
  uint16_t line_;
  bool close_;
  Path path_;
  Point first_{0, 0};
  int figures_ = 0;
};

void FinishShape(PlanarMap& map, uint16_t fill, bool bordering) {
  // The interior is filled before the map is normalized; either failure throws, and the caller's
  // PendingObject removes the shape.
  if (HasStyle(fill) && FillMapInterior(map, fill, bordering) != 0) throw MemoryException();
  if (NormalizePlanarMap(map) != 0) throw MemoryException();
}

Rect BoxOf(const RECTL32& r) {
  Rect box;
  Rect::FromCoords(r.left, r.top, r.right, r.bottom, box);
  return box;
}

// The direction of p from the centre as the angle of the ellipse point
// on that ray: the ray scaled by the box's aspect.
int32_t EllipseAngle(const Point& p, const Point& centre, const Rect& box) {
  // In a box 200 wide and 100 high, a point 100 right of and 50 below the centre gives 10000 and
  // 10000: the 45 degrees at which the ellipse is reached, not the ray's own 27.
  int64_t dx = (int64_t{p.x} - centre.x) * (int64_t{box.ymax} - box.ymin);
  int64_t dy = (int64_t{p.y} - centre.y) * (int64_t{box.xmax} - box.xmin);
  // In a flat box a zero side would wipe out one component, so the plain ray is taken.
  if (box.xmax == box.xmin || box.ymax == box.ymin) {
    dx = int64_t{p.x} - centre.x;
    dy = int64_t{p.y} - centre.y;
  }
  // Halving both keeps the direction while bringing them into the int32_t range of a Point.
  while (std::llabs(dx) > INT32_MAX / 2 || std::llabs(dy) > INT32_MAX / 2) {
    dx /= 2;
    dy /= 2;
  }
  return Point::AngleFrom({int32_t(dx), int32_t(dy)});
}

void AppendRoundRect(Path& path, const Rect& b, const SIZEL32& corner) {
  // The corner size is that of the full ellipse, of which the arcs below take a quarter each. It
  // is cut to the box: a corner 50 wide in a box 30 wide becomes 30.
  const int32_t cw = int32_t(std::min<int64_t>(int64_t{b.xmax} - b.xmin, std::llabs(int64_t{corner.cx})));
  const int32_t ch = int32_t(std::min<int64_t>(int64_t{b.ymax} - b.ymin, std::llabs(int64_t{corner.cy})));
  // Clockwise on the page from the left side; the straight sides join the end of one arc to the
  // start of the next.
  Path::AppendArc(path, {b.xmin, b.xmin + cw, b.ymin, b.ymin + ch}, kDeg180, kDeg90);
  Path::AppendArc(path, {b.xmax - cw, b.xmax, b.ymin, b.ymin + ch}, kDeg270, kDeg90);
  Path::AppendArc(path, {b.xmax - cw, b.xmax, b.ymax - ch, b.ymax}, 0, kDeg90);
  Path::AppendArc(path, {b.xmin, b.xmin + cw, b.ymax - ch, b.ymax}, kDeg90, kDeg90);
  Path::AppendPoint(path, {path.entries[0].x, path.entries[0].y});
}

void AddArcFigure(EmfImportState& state, uint32_t type, const ArcRecord& arc) {
  const Rect box = BoxOf(arc.box);
  Point centre;
  Rect::HandlePoint(box, kCentreHandle, centre);
  const int32_t a = EllipseAngle(arc.start, centre, box);
  const int32_t b = EllipseAngle(arc.end, centre, box);
  // Anticlockwise on the page from a to b; on one radial the whole way.
  int32_t sweep = b - a;
  // From 90 to 180 degrees this gives 90 - 360 = -270, and from 180 to 90 it stays -90.
  if (a < b) sweep -= kDeg360;
  if (sweep == 0) sweep = -kDeg360;
  Path path;
  Path::AppendArc(path, box, a, sweep);
  if (path.count == 0) return;
  const Point first{path.entries[0].x, path.entries[0].y};
  // A pie returns by way of the centre, a chord straight to its start; an arc stays open and gets
  // no fill.
  if (type == EMR_PIE) Path::AppendPoint(path, centre);
  if (type != EMR_ARC) Path::AppendPoint(path, first);
  AddPathShape(state, path, type == EMR_ARC ? PathShapeMode::kLine : PathShapeMode::kLineAndFill);
}

}  // namespace

void ConvertPath(EmfImportState& state, bool stroke, bool fill) {
  const std::vector<Point>& points = state.path.Points();
  const std::vector<uint8_t>& types = state.path.Types();
  if (points.empty()) return;
  state.UpdateMatrix();
  state.ReadPen();
  state.ReadBrush();
  PendingObject<CPicShape> shape(state.target);
  PlanarMap& map = shape->map;
  const uint16_t line = stroke ? LineIndex(map, state.line) : 0;
  const uint16_t fillIndex = fill ? FillIndex(map, state.fill) : 0;
  FigureBuilder figures(map, line, fill);
  auto twips = [&](const Point& p) {
    Point out;
    // Thrown past the PendingObject, which deletes the shape, so a path is converted whole or not
    // at all.
    if (!state.ToTwips(p, out)) throw RecordOutOfRange();
    return out;
  };
  for (size_t i = 0; i < points.size(); ++i) {
    const uint8_t type = types[i] & ~PT_CLOSEFIGURE;
    bool closes = (types[i] & PT_CLOSEFIGURE) != 0;
    if (type == PT_MOVETO) {
      figures.Start(twips(points[i]));
    } else if (type == PT_BEZIERTO && i + 2 < points.size()) {
      // The close flag may sit on the curve's last point, which the step of two below skips over.
      closes = (types[i] & PT_CLOSEFIGURE) || (types[i + 2] & PT_CLOSEFIGURE);
      const CubicCurve cubic{twips(points[i - (i > 0 ? 1 : 0)]), twips(points[i]), twips(points[i + 1]),
                             twips(points[i + 2])};
      figures.Cubic(cubic);
      i += 2;
    } else {
      // A curve point with fewer than two points after it is also taken as the end of a line.
      figures.Line(twips(points[i]));
    }
    if (closes) figures.Close();
  }
  figures.Finish();
  FinishShape(map, fillIndex, figures.Figures() == 1);
  shape.Keep();
}

void AddPathShape(EmfImportState& state, Path& path, PathShapeMode mode) {
  if (path.count < 2) return;
  state.UpdateMatrix();
  state.ReadBrush();
  state.ReadPen();
  // Done in place before the shape exists: an outline out of range returns with nothing to remove,
  // and the caller's path has changed.
  if (!state.PathToTwips(path)) return;
  PendingObject<CPicShape> shape(state.target);
  PlanarMap& map = shape->map;
  const uint16_t line = mode == PathShapeMode::kBackground ? 0 : LineIndex(map, state.line);
  if (AddPathEdges(map, path, line, 0, 0) != 0) throw MemoryException();
  uint16_t fill = 0;
  if (mode != PathShapeMode::kLine) {
    const PathEntry& first = path.entries[0];
    const PathEntry& last = path.entries[path.count - 1];
    if (first.x != last.x || first.y != last.y) {
      Path closing;
      Path::AppendPoint(closing, {last.x, last.y});
      Path::AppendPoint(closing, {first.x, first.y});
      if (AddPathEdges(map, closing, 0, 0, 0) != 0) throw MemoryException();
    }
    FillStyle background{};
    background.kind = kFillSolid;
    background.colour = 0xFF000000 | (state.Player().State().bkColor & 0xFFFFFF);
    fill = FillIndex(map, mode == PathShapeMode::kBackground ? background : state.fill);
  }
  FinishShape(map, fill, true);
  shape.Keep();
}

void AddFigureRecord(EmfImportState& state, const EmfRecord& r) {
  if (r.type == EMR_ARC || r.type == EMR_CHORD || r.type == EMR_PIE) {
    std::optional<ArcRecord> arc = ReadArc(r);
    if (arc && FigureBoxFits(arc->box)) AddArcFigure(state, r.type, *arc);
    return;
  }
  std::optional<RECTL32> box = ReadBox(r);
  if (!box || !FigureBoxFits(*box)) return;
  Path path;
  if (r.type == EMR_ELLIPSE) {
    MakeEllipsePath(path, BoxOf(*box));
  } else if (r.type == EMR_RECTANGLE) {
    MakeRectPath(path, BoxOf(*box));
  } else {
    std::optional<SIZEL32> corner = ReadCorner(r);
    if (!corner) return;
    AppendRoundRect(path, BoxOf(*box), *corner);
  }
  AddPathShape(state, path, PathShapeMode::kLineAndFill);
}

}  // namespace penmoor
