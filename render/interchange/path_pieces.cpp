/*
 * Grows a long path by appending to the last Path in pieces_, opening a new one when Room finds
 * too few entries left. An append that fails is thrown as MemoryException.
 */
#include "render/interchange/path_pieces.h"

#include "platform/framework/exceptions.h"

namespace penmoor {
namespace {

// The most entries a cubic's quadratic pieces take.
constexpr uint16_t kCubicRoom = 17;

Point EntryPoint(const PathEntry& e) { return {e.x, e.y}; }

}  // namespace

Path& PathPieces::Room(uint16_t needed) {
  if (pieces_.empty()) {
    pieces_.push_back(std::make_unique<Path>());
  } else if (pieces_.back()->count + needed > kPathMaxEntries) {
    const Path& full = *pieces_.back();
    const Point end = EntryPoint(full.entries[full.count - 1]);
    pieces_.push_back(std::make_unique<Path>());
    // Repeats the end of the full piece, so the new one starts with one entry already used.
    if (Path::AppendPoint(*pieces_.back(), end) != 0) throw MemoryException();
  }
  return *pieces_.back();
}

void PathPieces::AppendPoint(const Point& p) {
  if (Path::AppendPoint(Room(1), p) != 0) throw MemoryException();
}

void PathPieces::AppendCubic(const Point& c1, const Point& c2, const Point& end) {
  if (pieces_.empty()) return;
  const Point start = Last();
  Path& piece = Room(kCubicRoom);
  const uint16_t before = piece.count;
  Path::AppendCubic(piece, {start, c1, c2, end});
  // Success is judged by count: no new entry is a failure unless the curve starts and ends at the
  // same point.
  if (piece.count == before && !(start == end)) throw MemoryException();
}

Point PathPieces::First() const { return EntryPoint(pieces_.front()->entries[0]); }

Point PathPieces::Last() const {
  const Path& last = *pieces_.back();
  return EntryPoint(last.entries[last.count - 1]);
}

// A second piece is opened only once the first is nearly full, so it proves a segment.
bool PathPieces::HasSegment() const { return !pieces_.empty() && (pieces_.size() > 1 || pieces_[0]->count >= 2); }

}  // namespace penmoor
