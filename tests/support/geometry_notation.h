// Test fixtures in a small text notation, and printers so that a failing
// expectation shows geometry readably.
//
//   points:  "0,0 100,0 100,50"          a PointBuffer (or a list of Points)
//   path:    "0,0 c 50,-40 100,0"        on-curve points; "c" marks the next
//                                          point as a control point
//   curve:   "0,0 50,40 100,0" (Set) or "0,0 100,0" (SetLine)
#pragma once

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "model/geometry/curve.h"
#include "model/geometry/matrix.h"
#include "model/geometry/path.h"
#include "model/geometry/point.h"
#include "model/geometry/point_buffer.h"
#include "model/geometry/rect.h"

namespace penmoor {

// Declared in the namespace of the type it prints, where GoogleTest finds it by argument lookup;
// the curve printers below build on it.
inline std::ostream& operator<<(std::ostream& os, const Point& p) {
  return os << "(" << p.x << "," << p.y << ")";
}

inline std::ostream& operator<<(std::ostream& os, const Rect& r) {
  if (Rect::IsEmpty(r)) return os << "{empty}";
  return os << "{x " << r.xmin << ".." << r.xmax << ", y " << r.ymin << ".." << r.ymax << "}";
}

inline std::ostream& operator<<(std::ostream& os, const Matrix& m) {
  // Hex stays set on a stream until changed, so dec must come back before tx, or the offsets and
  // whatever the caller prints next would be hex too.
  return os << std::hex << "{a 0x" << m.a << " b 0x" << m.b << " c 0x" << m.c << " d 0x" << m.d
            << std::dec << " tx " << m.tx << " ty " << m.ty << "}";
}

inline std::ostream& operator<<(std::ostream& os, const Curve& c) {
  // A line shows its ends only, leaving out the control.
  if (c.isLine) return os << "line " << c.start << "-" << c.end;
  return os << "curve " << c.start << " " << c.control << " " << c.end;
}

inline std::ostream& operator<<(std::ostream& os, const CubicCurve& q) {
  return os << "cubic " << q.p0 << " " << q.p1 << " " << q.p2 << " " << q.p3;
}

namespace notation {

struct Token {
  Point point;
  bool control;
};

// Splits on white space, so a pair must have no space inside it and "c" must stand alone. "0,0 c
// 50,-40 100,0" gives three tokens, the second a control.
inline std::vector<Token> Tokens(const std::string& text) {
  std::vector<Token> tokens;
  std::istringstream in(text);
  std::string word;
  bool nextIsControl = false;
  while (in >> word) {
    if (word == "c") {
      nextIsControl = true;
      continue;
    }
    // Starts at zero, so a word that doesn't parse still yields a point and reports no error.
    Point p{};
    char comma = 0;
    std::istringstream number(word);
    number >> p.x >> comma >> p.y;
    tokens.push_back({p, nextIsControl});
    // A "c" covers one point only.
    nextIsControl = false;
  }
  return tokens;
}

}  // namespace notation

inline std::vector<Point> PointsOf(const std::string& text) {
  std::vector<Point> points;
  for (const auto& t : notation::Tokens(text)) points.push_back(t.point);
  return points;
}

// Replaces what out held; "c" marks are read but have no effect here.
inline void ParsePoints(const std::string& text, PointBuffer& out) {
  PointBuffer::Clear(out);
  for (const auto& t : notation::Tokens(text)) PointBuffer::Append(out, t.point);
}

inline void ParsePath(const std::string& text, Path& out) {
  Path::Clear(out);
  for (const auto& t : notation::Tokens(text)) {
    Path::AppendPoint(out, t.point);
    // The mark goes on the entry just appended, so this must follow AppendPoint.
    if (t.control) out.entries[out.count - 1].isControl = 1;
  }
}

// The number of points picks the form: two make a line, three a curve with the middle one as
// control. Other counts return the zeroed curve.
inline Curve CurveOf(const std::string& text) {
  std::vector<Point> p = PointsOf(text);
  Curve c{};
  if (p.size() == 2) Curve::SetLine(p[0], p[1], c);
  if (p.size() == 3) Curve::Set(p[0], p[1], p[2], c);
  return c;
}

// Writes the notation ParsePath reads, so a test can compare a path with a plain string; an empty
// path gives "".
inline std::string Describe(const Path& path) {
  std::ostringstream os;
  for (int i = 0; i < path.count; ++i) {
    if (i) os << " ";
    if (path.entries[i].isControl) os << "c ";
    os << path.entries[i].x << "," << path.entries[i].y;
  }
  return os.str();
}

// BeginCurves must set up the iterator before the first Next; c is stored only after Next has
// returned true.
inline std::vector<Curve> CurvesOf(const Path& path) {
  std::vector<Curve> curves;
  PathCurveIterator it;
  Path::BeginCurves(path, it);
  Curve c;
  while (PathCurveIterator::Next(it, c)) curves.push_back(c);
  return curves;
}

}  // namespace penmoor
