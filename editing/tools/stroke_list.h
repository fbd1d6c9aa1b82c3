// StrokeList: the pen-down strokes of one Pencil capture, in document
// twips, in the order they were drawn. A capture always has a current
// stroke to append to; lifting the pen starts another.
#pragma once

#include <cstddef>
#include <list>
#include <vector>

#include "model/geometry/point.h"
#include "model/geometry/point_buffer.h"

namespace penmoor {

// One stroke's points. A pen-down longer than one buffer holds goes on in
// the next stroke, which is marked as its continuation.
struct Stroke : PointBuffer {
  bool continuesPrevious = false;
};

class StrokeList {
 public:
  // std::list: a PointBuffer cannot move, and nodes never do.
  using Strokes = std::list<Stroke>;
  // The strokes of one pen-down in order: one stroke, or a full one and
  // its continuations.
  using PenDown = std::vector<const Stroke*>;

  // Starts with one empty stroke.
  StrokeList();

  // Appends to the current stroke. A stroke holds at most
  // kPointBufferMaxPoints; a full one goes on in a new stroke that starts
  // at its last point, so the line drawn stays joined and nothing the pen
  // drew is dropped. 0, or -1 when memory for the points runs out.
  int AppendPoint(const Point& p);
  // The pen was lifted: the next point begins a new stroke. An empty
  // current stroke is kept for it.
  void EndStroke();

  Stroke& Current() { return strokes_.back(); }
  const Strokes& All() const { return strokes_; }
  Strokes& All() { return strokes_; }
  // The non-empty strokes grouped by pen-down, in drawing order.
  std::vector<PenDown> PenDowns() const;

 private:
  Strokes strokes_;
};

}  // namespace penmoor
