/*
 * Turns drawing calls and metafile records into two parallel arrays, points and PT_* types, that
 * describe a path. ReplayOnPath decodes a record and calls the matching PathRecorder method, and
 * the shapes are built from MoveTo, LineTo, PolyBezierTo and CloseFigure. A move writes nothing by
 * itself: it sets the current position and ends the open figure, and the first segment after it
 * writes the PT_MOVETO. Shapes that leave the position alone save it first and move back at the
 * end, which also ends a figure that was open before them.
 */
#include "platform/metafile/path_recorder.h"

#include <algorithm>
#include <cstdlib>
#include <numbers>

#include "platform/metafile/gdi_arcs.h"

namespace penmoor {

// With figureOpen_ reset, the next segment writes a fresh PT_MOVETO at the kept position; left
// set, the new path would begin with a segment that has no start.
void PathRecorder::Clear() {
  points_.clear();
  types_.clear();
  figureOpen_ = false;
}

void PathRecorder::Add(const Point& p, uint8_t type) {
  points_.push_back(p);
  types_.push_back(type);
}

void PathRecorder::OpenFigure() {
  if (figureOpen_) return;
  Add(current_, PT_MOVETO);
  // CloseFigure jumps back to this point, so it is kept apart from current_, which moves on with
  // the segments.
  figureStart_ = current_;
  figureOpen_ = true;
}

void PathRecorder::MoveTo(const Point& p) {
  current_ = p;
  figureOpen_ = false;
}

void PathRecorder::LineTo(const Point& p) {
  // OpenFigure takes current_ as the figure's start, so it has to run before current_ becomes p.
  // From (0, 0), a line to (5, 0) stores (0, 0) as PT_MOVETO and (5, 0) as PT_LINETO.
  OpenFigure();
  Add(p, PT_LINETO);
  current_ = p;
}

void PathRecorder::PolylineTo(std::span<const Point> points) {
  for (const Point& p : points) LineTo(p);
}

void PathRecorder::PolyBezierTo(std::span<const Point> points) {
  OpenFigure();
  // Points past the last full triple are dropped: 8 points give 8 / 3 * 3 = 6, so two curves are
  // added and current_ becomes points[5].
  const size_t whole = points.size() / 3 * 3;
  for (size_t i = 0; i < whole; ++i) Add(points[i], PT_BEZIERTO);
  if (whole > 0) current_ = points[whole - 1];
}

void PathRecorder::CloseFigure() {
  if (!figureOpen_ || types_.empty()) return;
  // Closing is a flag on the last point's type; no closing line is stored as a point.
  types_.back() |= PT_CLOSEFIGURE;
  current_ = figureStart_;
  figureOpen_ = false;
}

void PathRecorder::Polygon(std::span<const Point> points) {
  if (points.size() < 2) return;
  const Point keep = current_;
  MoveTo(points[0]);
  PolylineTo(points.subspan(1));
  CloseFigure();
  MoveTo(keep);
}

void PathRecorder::Polyline(std::span<const Point> points) {
  if (points.size() < 2) return;
  const Point keep = current_;
  MoveTo(points[0]);
  PolylineTo(points.subspan(1));
  MoveTo(keep);
}

void PathRecorder::PolyBezier(std::span<const Point> points) {
  if (points.size() < 4) return;
  const Point keep = current_;
  MoveTo(points[0]);
  PolyBezierTo(points.subspan(1));
  MoveTo(keep);
}

void PathRecorder::Rectangle(const RECTL32& b) {
  const Point corners[] = {{b.left, b.top}, {b.left, b.bottom}, {b.right, b.bottom}, {b.right, b.top}};
  Polygon(corners);
}

// With lineToStart the arc continues the open figure or opens one at the current position;
// otherwise it begins a figure of its own. Either way current_ is arc.start when the curves are
// added, so the beziers hold just controls and ends.
void PathRecorder::AddArc(const ArcPoints& arc, bool lineToStart) {
  if (lineToStart)
    LineTo(arc.start);
  else
    MoveTo(arc.start);
  PolyBezierTo(arc.beziers);
}

void PathRecorder::Ellipse(const RECTL32& box) {
  const Point keep = current_;
  AddArc(FullEllipse(box), false);
  CloseFigure();
  MoveTo(keep);
}

void PathRecorder::RoundRect(const RECTL32& b, const SIZEL32& corner) {
  // Differences are taken in 64 bits because they can exceed int32_t, and the box may come with
  // its sides swapped. The corner ellipse is limited to the box: a 100 by 50 box with a 20 by 80
  // corner gets cw 20 and ch 50, which leaves the vertical sides no length.
  const int64_t width = std::llabs(int64_t{b.right} - b.left);
  const int64_t height = std::llabs(int64_t{b.bottom} - b.top);
  const int32_t cw = int32_t(std::min<int64_t>(width, std::llabs(int64_t{corner.cx})));
  const int32_t ch = int32_t(std::min<int64_t>(height, std::llabs(int64_t{corner.cy})));
  const int32_t l = std::min(b.left, b.right), r = std::max(b.left, b.right);
  const int32_t t = std::min(b.top, b.bottom), bo = std::max(b.top, b.bottom);
  constexpr double kQuarter = std::numbers::pi / 2;
  const Point keep = current_;
  // Anticlockwise from the top right corner: each corner a quarter of the
  // corner ellipse, the sides straight between them.
  AddArc(ParametricArc({r - cw, t, r, t + ch}, 0, kQuarter), false);
  AddArc(ParametricArc({l, t, l + cw, t + ch}, kQuarter, kQuarter), true);
  AddArc(ParametricArc({l, bo - ch, l + cw, bo}, 2 * kQuarter, kQuarter), true);
  AddArc(ParametricArc({r - cw, bo - ch, r, bo}, 3 * kQuarter, kQuarter), true);
  CloseFigure();
  MoveTo(keep);
}

void PathRecorder::Arc(uint32_t type, const ArcRecord& arc, uint32_t direction) {
  const Point keep = current_;
  const ArcPoints points = EllipseArc(arc.box, arc.start, arc.end, direction);
  if (type == EMR_PIE) {
    // Starting at the centre makes AddArc draw the first radius as a line; CloseFigure then
    // supplies the second, from the arc's end back to the centre.
    MoveTo({int32_t((int64_t{arc.box.left} + arc.box.right) / 2), int32_t((int64_t{arc.box.top} + arc.box.bottom) / 2)});
    AddArc(points, true);
  } else {
    AddArc(points, false);
  }
  if (type != EMR_ARC) CloseFigure();
  MoveTo(keep);
}

void PathRecorder::ArcTo(const ArcRecord& arc, uint32_t direction) {
  // The position is not put back here: it stays at the arc's end, where the next segment goes on.
  AddArc(EllipseArc(arc.box, arc.start, arc.end, direction), true);
}

void PathRecorder::AngleArc(const AngleArcRecord& arc) { AddArc(AngleArcPoints(arc), true); }

void PathRecorder::PolyDraw(const PolyDrawPoints& draw) {
  for (size_t i = 0; i < draw.points.size(); ++i) {
    const uint8_t type = draw.types[i] & ~PT_CLOSEFIGURE;
    if (type == PT_MOVETO) {
      MoveTo(draw.points[i]);
    } else if (type == PT_LINETO) {
      LineTo(draw.points[i]);
    } else if (type == PT_BEZIERTO && i + 2 < draw.points.size()) {
      PolyBezierTo(std::span(draw.points).subspan(i, 3));
      // i now stands on the curve's end point, so the close flag below is read from there and not
      // from the first control.
      i += 2;
    } else {
      return;  // a malformed list ends the record, as the system refuses it
    }
    if (draw.types[i] & PT_CLOSEFIGURE) CloseFigure();
  }
}

bool IsDrawingRecord(uint32_t type) {
  switch (type) {
    case EMR_LINETO:
    case EMR_RECTANGLE:
    case EMR_ELLIPSE:
    case EMR_ROUNDRECT:
    case EMR_ARC:
    case EMR_CHORD:
    case EMR_PIE:
    case EMR_ARCTO:
    case EMR_ANGLEARC:
    case EMR_POLYDRAW:
    case EMR_POLYDRAW16: return true;
    default: return IsPolyRecord(type) || IsPolyPolyRecord(type);
  }
}

bool ReplayOnPath(PathRecorder& path, const EmfRecord& r, const DcState& state) {
  switch (r.type) {
    case EMR_MOVETOEX:
    case EMR_LINETO: {
      std::optional<Point> p = ReadPoint(r);
      if (!p) return false;
      r.type == EMR_MOVETOEX ? path.MoveTo(*p) : path.LineTo(*p);
      return true;
    }
    case EMR_CLOSEFIGURE: path.CloseFigure(); return true;
    case EMR_RECTANGLE:
    case EMR_ELLIPSE:
    case EMR_ROUNDRECT: {
      std::optional<RECTL32> box = ReadBox(r);
      if (!box) return false;
      if (r.type == EMR_RECTANGLE) path.Rectangle(*box);
      if (r.type == EMR_ELLIPSE) path.Ellipse(*box);
      if (r.type == EMR_ROUNDRECT) {
        std::optional<SIZEL32> corner = ReadCorner(r);
        // The corner is read before anything is drawn, so a record too short for it leaves the
        // path unchanged.
        if (!corner) return false;
        path.RoundRect(*box, *corner);
      }
      return true;
    }
    case EMR_ARC:
    case EMR_CHORD:
    case EMR_PIE:
    case EMR_ARCTO: {
      std::optional<ArcRecord> arc = ReadArc(r);
      if (!arc) return false;
      r.type == EMR_ARCTO ? path.ArcTo(*arc, state.arcDirection) : path.Arc(r.type, *arc, state.arcDirection);
      return true;
    }
    case EMR_ANGLEARC: {
      std::optional<AngleArcRecord> arc = ReadAngleArc(r);
      if (!arc) return false;
      path.AngleArc(*arc);
      return true;
    }
    case EMR_POLYDRAW:
    case EMR_POLYDRAW16: {
      std::optional<PolyDrawPoints> draw = ReadPolyDraw(r);
      if (!draw) return false;
      path.PolyDraw(*draw);
      return true;
    }
    default: break;
  }
  if (IsPolyPolyRecord(r.type)) {
    std::optional<PolyPolyPoints> poly = ReadPolyPolyPoints(r);
    if (!poly) return false;
    const bool closed = r.type == EMR_POLYPOLYGON || r.type == EMR_POLYPOLYGON16;
    std::span<const Point> rest(poly->points);
    for (uint32_t count : poly->counts) {
      closed ? path.Polygon(rest.first(count)) : path.Polyline(rest.first(count));
      // The run is passed over even when it was too short to draw: counts 3, 1 and 4 take points 0
      // to 2, 3, and 4 to 7. The counts must not add up to more than the points held.
      rest = rest.subspan(count);
    }
    return true;
  }
  if (!IsPolyRecord(r.type)) return false;
  std::optional<std::vector<Point>> points = ReadPolyPoints(r);
  if (!points) return false;
  switch (r.type) {
    case EMR_POLYGON:
    case EMR_POLYGON16: path.Polygon(*points); break;
    case EMR_POLYLINE:
    case EMR_POLYLINE16: path.Polyline(*points); break;
    case EMR_POLYBEZIER:
    case EMR_POLYBEZIER16: path.PolyBezier(*points); break;
    case EMR_POLYLINETO:
    case EMR_POLYLINETO16: path.PolylineTo(*points); break;
    default: path.PolyBezierTo(*points); break;
  }
  return true;
}

}  // namespace penmoor
