// PathRecorder: the path a device context builds between BeginPath and
// EndPath, as its GetPath reports it: logical points and PT_* types, a
// figure starting at each PT_MOVETO, curves as cubic Beziers (arcs,
// ellipses and rounded corners included).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "model/geometry/point.h"
#include "platform/metafile/emf_records.h"
#include "platform/metafile/metafile_dc_state.h"

namespace penmoor {

class PathRecorder {
 public:
  // Discards the points; the current position stays.
  void Clear();

  void MoveTo(const Point& p);
  void LineTo(const Point& p);
  void PolylineTo(std::span<const Point> points);
  // Points three at a time: two controls and an end.
  void PolyBezierTo(std::span<const Point> points);
  // Joins the figure back to its start; the next drawing starts anew there.
  void CloseFigure();

  // Figures of their own; the current position is left alone.
  void Polygon(std::span<const Point> points);
  void Polyline(std::span<const Point> points);
  void PolyBezier(std::span<const Point> points);
  void Rectangle(const RECTL32& box);
  void Ellipse(const RECTL32& box);
  void RoundRect(const RECTL32& box, const SIZEL32& corner);
  // EMR_ARC (open), EMR_CHORD (closed by its chord), EMR_PIE (by the centre).
  void Arc(uint32_t type, const ArcRecord& arc, uint32_t direction);
  // From the current position: a line to the arc's start, then the arc.
  void ArcTo(const ArcRecord& arc, uint32_t direction);
  void AngleArc(const AngleArcRecord& arc);
  void PolyDraw(const PolyDrawPoints& draw);

  const std::vector<Point>& Points() const { return points_; }
  const std::vector<uint8_t>& Types() const { return types_; }
  const Point& Current() const { return current_; }
  bool Empty() const { return points_.empty(); }

 private:
  // Starts a figure at the current position unless one is open.
  void OpenFigure();
  void Add(const Point& p, uint8_t type);
  void AddArc(const struct ArcPoints& arc, bool lineToStart);

  std::vector<Point> points_;
  std::vector<uint8_t> types_;
  Point current_{0, 0};
  Point figureStart_{0, 0};
  bool figureOpen_ = false;
};

// Replays a drawing record (or EMR_MOVETOEX, EMR_CLOSEFIGURE) onto the
// recorder; false for records that add nothing to a path or are too
// short for what they claim.
bool ReplayOnPath(PathRecorder& path, const EmfRecord& record, const DcState& state);
// Whether ReplayOnPath draws the record (not only moves or closes).
bool IsDrawingRecord(uint32_t type);

}  // namespace penmoor
