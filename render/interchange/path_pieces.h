// A path longer than one Path holds (4,095 entries), kept as a run of
// Paths in which each piece starts at the last point of the one before,
// so together they trace the same outline.
#pragma once

#include <memory>
#include <vector>

#include "model/geometry/path.h"

namespace penmoor {

class PathPieces {
 public:
  bool IsEmpty() const { return pieces_.empty(); }
  void Clear() { pieces_.clear(); }
  // On-curve points and straight segments (a repeated point is skipped).
  void AppendPoint(const Point& p);
  // From the last point; nothing on an empty path.
  void AppendCubic(const Point& c1, const Point& c2, const Point& end);
  // Points of the whole path; IsEmpty must be false.
  Point First() const;
  Point Last() const;
  // Whether at least two distinct points were appended.
  bool HasSegment() const;
  const std::vector<std::unique_ptr<Path>>& Pieces() const { return pieces_; }

 private:
  // The piece to append to, with room for needed entries.
  Path& Room(uint16_t needed);

  std::vector<std::unique_ptr<Path>> pieces_;
};

}  // namespace penmoor
