// RectPieces: a handful of rects covering an area more closely than its
// bounding box, so a repaint after a stroke along a diagonal or around a
// loop redraws a band along it instead of everything the stroke spans.
#pragma once

#include "model/geometry/rect.h"

namespace penmoor {

struct RectPieces {
  // More pieces than this cost more passes over the drawing than they
  // save in pixels; past it the pieces collapse into one box.
  static constexpr int kCapacity = 24;

  Rect rects[kCapacity];
  int count = 0;

  // Empty rects are left out; over capacity everything becomes one box.
  void Add(const Rect& r);
  void AddAll(const RectPieces& other);
  void Clear() { count = 0; }
  bool Empty() const { return count == 0; }
};

}  // namespace penmoor
