// Strokes: each solid stroke is one polygon filled by the non-zero rule.
// Its segments add their two sides, consecutive segments are joined, and
// an open stroke gets caps:
//
//     left start <--------------- left end      (left side added backward)
//         |  cap                      ^ cap
//         v                           |
//     right start --------------> right end     (right side added forward)
//
// Thin strokes (1 to 3 target units) are two displaced copies of the
// centre line; wide ones are offset by normals with round joins and caps.
#include <algorithm>

#include "render/raster/scan_state.h"

namespace penmoor {

namespace {

// A line of render mode 3 (a selected line) is at least this many
// pixels wide, so that its pattern shows.
constexpr int32_t kSelectedLineMinPixels = 3;
// Widths up to this many target units are stroked as thin lines.
constexpr int32_t kThinMaxWidth = 3;
// Aligning axis-parallel anti-aliased lines onto whole pixels is worth it
// only for segments longer than 3 pixels.
constexpr int32_t kAlignMinPixels = 3;

int32_t StrokeWidth(const ScanState& s, const LineStyle& line) {
  // A negative width is in device pixels, whatever the matrix.
  const int32_t pixel = 1 << s.unitShift;
  const int32_t width = line.width < 0 ? -line.width * pixel : Matrix::ScaleLength(s.strokeMatrix, line.width);
  const int32_t least = line.renderMode == kModeSelectedLine ? kSelectedLineMinPixels * pixel : pixel;
  return std::max(width, least);
}

// Axis-parallel anti-aliased segments of 1, 2 or 3 pixels' width are
// moved onto pixel centres (odd widths) or pixel boundaries (even), so
// that they cover whole pixels instead of smearing over two.
int32_t AlignCoordinate(int32_t v, int32_t width, int32_t pixel) {
  return width == 2 * pixel ? (v + pixel / 2) & ~(pixel - 1) : (v & ~(pixel - 1)) | pixel / 2;
}

void AlignSegment(const ScanState& s, Point& p, Point& q) {
  const int32_t w = s.strokeWidth;
  const int32_t pixel = 1 << s.unitShift;
  if (!s.antiAlias || (w != pixel && w != 2 * pixel && w != 3 * pixel)) return;
  const int32_t minLength = kAlignMinPixels * pixel;
  if (p.x == q.x && std::abs(q.y - p.y) > minLength) p.x = q.x = AlignCoordinate(p.x, w, pixel);
  if (p.y == q.y && std::abs(q.x - p.x) > minLength) p.y = q.y = AlignCoordinate(p.y, w, pixel);
}

void StrokeSegment(ScanState& s, const Curve& c) {
  s.splitDepth = 0;
  if (s.strokeMethod == StrokeMethod::Thin)
    AddThinSegment(s, c);
  else
    AddWideSegment(s, c);
}

// The join between the end of one segment and the start of the next.
void Join(ScanState& s, const StrokePoints& end, const StrokePoints& next) {
  if (StraightEnds(s)) {
    AddLineEdge(s, next.left, end.left);
    AddLineEdge(s, end.right, next.right);
  } else {
    AddRoundJoin(s, next.left, end.left, end.centre);
    AddRoundJoin(s, end.right, next.right, end.centre);
  }
}

// A stroke without segments: a square for thin lines, a disc for wide.
void AddDot(ScanState& s) {
  const int32_t w = s.strokeWidth;
  const Point corner{s.current.x - w / 2, s.current.y - w / 2};
  if (StraightEnds(s)) {
    const Point p[4] = {corner, {corner.x + w, corner.y}, {corner.x + w, corner.y + w}, {corner.x, corner.y + w}};
    for (int i = 0; i < 4; ++i) AddLineEdge(s, p[i], p[(i + 1) % 4]);
    return;
  }
  const Point top{s.current.x, corner.y};
  const Point bottom{s.current.x, corner.y + w};
  AddRoundJoin(s, top, bottom, s.current);
  AddRoundJoin(s, bottom, top, s.current);
}

}  // namespace

// Anti-aliased lines up to this many pixels wide are offset like wide
// ones but joined and ended straight: a round end so small shows as no
// more than a level or two at its corners, and costs many edges.
constexpr int32_t kRoundEndMinPixels = 3;

bool StraightEnds(const ScanState& s) {
  return s.strokeMethod == StrokeMethod::Thin || (s.antiAlias && s.strokeWidth <= kRoundEndMinPixels << s.unitShift);
}

void StrokeHalves(ScanState& s, const Curve& c, void (*stroke)(ScanState&, const Curve&)) {
  Curve first, second;
  Curve::SplitHalf(c, first, second);
  ++s.splitDepth;
  stroke(s, first);
  stroke(s, second);
  --s.splitDepth;
}

void RecordSegmentEnds(ScanState& s, const StrokePoints& start, const StrokePoints& end) {
  if (s.strokeStarted)
    Join(s, s.strokeEnd, start);
  else
    s.strokeStart = start;
  s.strokeStarted = true;
  s.strokeEnd = end;
}

void StrokeFrom(ScanState& s, ColorRecord* record, const LineStyle& line, const Point& start) {
  s.strokeMethod = StrokeMethod::None;
  s.chainActive = false;
  s.strokeWidth = StrokeWidth(s, line);
  s.left = record;
  s.right = nullptr;
  s.kind = EdgeKind::NonZero;
  if (s.left) s.strokeMethod = s.strokeWidth > kThinMaxWidth ? StrokeMethod::Wide : StrokeMethod::Thin;
  s.strokeStarted = false;
  MapPoint(s, start, s.current);
}

void StrokeLine(ScanState& s, const Point& p) {
  Point q;
  MapPoint(s, p, q);
  if (s.strokeMethod == StrokeMethod::None || q == s.current) return;
  Point from = s.current;
  if (s.strokeMethod == StrokeMethod::Wide) AlignSegment(s, from, q);
  Curve c;
  Curve::SetLine(from, q, c);
  StrokeSegment(s, c);
  s.current = q;
}

void StrokeCurve(ScanState& s, const Point& control, const Point& end) {
  const Curve c = CurveFromCurrent(s, control, end);
  if (s.strokeMethod == StrokeMethod::None || (c.control == c.start && c.end == c.start)) return;
  StrokeSegment(s, c);
  s.current = c.end;
}

void EndStrokeOf(ScanState& s) {
  if (s.strokeMethod == StrokeMethod::None) return;
  if (!s.strokeStarted) {
    AddDot(s);
  } else if (Point::NearlyEqual(s.strokeEnd.centre, s.strokeStart.centre, 0)) {
    Join(s, s.strokeEnd, s.strokeStart);
  } else if (StraightEnds(s)) {
    AddLineEdge(s, s.strokeStart.left, s.strokeStart.right);
    AddLineEdge(s, s.strokeEnd.right, s.strokeEnd.left);
  } else {
    AddRoundJoin(s, s.strokeStart.left, s.strokeStart.right, s.strokeStart.centre);
    AddRoundJoin(s, s.strokeEnd.right, s.strokeEnd.left, s.strokeEnd.centre);
  }
  s.strokeMethod = StrokeMethod::None;
}

bool CScanConverter::BeginStroke(const LineStyle* line, const Point& start) {
  ScanState& s = *state_;
  s.strokeMethod = StrokeMethod::None;
  s.chainActive = false;
  if (!line) return false;
  StrokeFrom(s, FindColor(line->colour, line->renderMode), *line, start);
  return s.strokeMethod != StrokeMethod::None;
}

void CScanConverter::StrokeLineTo(const Point& p) { StrokeLine(*state_, p); }

void CScanConverter::StrokeCurveTo(const Point& control, const Point& end) { StrokeCurve(*state_, control, end); }

void CScanConverter::EndStroke() { EndStrokeOf(*state_); }

}  // namespace penmoor
