// A path read as the outline of a region: its curves, then the chord
// back to its start when it does not end there.
#pragma once

#include "model/geometry/curve.h"
#include "model/geometry/path.h"

namespace penmoor {

template <class Visit>
void ForEachRegionCurve(const Path& path, Visit visit) {
  PathCurveIterator it;
  Path::BeginCurves(path, it);
  const Point start = it.current;
  Curve c;
  while (PathCurveIterator::Next(it, c)) visit(c);
  if (it.current != start) {
    Curve::SetLine(it.current, start, c);
    visit(c);
  }
}

}  // namespace penmoor
