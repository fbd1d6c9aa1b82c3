/*
 * A renderer that writes DXF groups where others would paint. DrawPath transforms a path's curves
 * by currentMatrix, flattens them into points and passes these to WritePolyline; DrawText writes a
 * TEXT entity with its size, turn and place taken from the same matrix. DrawShape hands the map to
 * DrawDxfEdgeChains together with this renderer. Curves thus leave as straight segments, and a
 * fill only lends its colour to the outline.
 */
#include "render/interchange/dxf_renderer.h"

#include <cmath>
#include <numbers>

#include "model/geometry/curve.h"
#include "model/geometry/path.h"
#include "model/text/text_style.h"
#include "render/interchange/dxf_colors.h"
#include "render/interchange/dxf_numbers.h"

namespace penmoor {
namespace {

// Curves are cut into straight pieces within this many twips.
constexpr int32_t kFlattenDeviation = 10;
// Deep enough for any curve of the drawing's range.
constexpr int kFlattenMaxDepth = 7;
// Text sizes go out as the reader's 1.4 times the height undone (16.16).
constexpr int64_t kHeightPerSize16 = 46811;
// In output units: transformed lengths that differ by no more than this count as equal, and no
// width factor is written.
constexpr double kWidthFactorSlack = 5;

constexpr uint8_t kPitchMask = 0x0F;
constexpr uint8_t kFixedPitch = 0x01;
constexpr uint8_t kFamilyMask = 0xF0;
constexpr uint8_t kFamilyRoman = 0x10;
constexpr uint8_t kFamilyScript = 0x40;

// Appends end points only, so the caller must have pushed the start. Halving stops at depth 7, at
// most 128 pieces per curve. A curve whose hull misses the clip is not refined but still adds its
// end, which keeps the run connected.
void AppendFlattened(const Curve& c, const Rect& clip, int depth, std::vector<Point>& out) {
  Rect hull;
  Curve::HullBounds(c, hull);
  if (c.isLine || depth >= kFlattenMaxDepth || !Rect::Overlaps(hull, clip) ||
      Curve::Flatness(c) <= kFlattenDeviation) {
    if (out.empty() || !(out.back() == c.end)) out.push_back(c.end);
    return;
  }
  Curve first, second;
  Curve::SplitHalf(c, first, second);
  AppendFlattened(first, clip, depth + 1, out);
  AppendFlattened(second, clip, depth + 1, out);
}

// Italic wins over fixed pitch, and fixed pitch over the family: 0x11 is roman by its high bits
// but gives MONOTXT.
const char* DxfTextStyleName(const TextStyle& style) {
  if (style.italic) return "ITALICC";
  if ((style.pitchAndFamily & kPitchMask) == kFixedPitch) return "MONOTXT";
  switch (style.pitchAndFamily & kFamilyMask) {
    case kFamilyScript: return "SCRIPTC";
    case kFamilyRoman: return "ROMANC";
    default: return "ROMANS";
  }
}

double VectorLength(const Matrix& m, const Point& v) {
  Point out;
  Matrix::TransformVector(m, v, out);
  return std::hypot(static_cast<double>(out.x), static_cast<double>(out.y));
}

}  // namespace

CDxfRenderer::CDxfRenderer(DxfWriter& out) : CRenderer(nullptr, nullptr), out_(out) {
  flagsA |= RenderFlagsA::FullDrawing;
}

void CDxfRenderer::WritePolyline(const std::vector<Point>& points, const LineStyle& line) {
  // Long runs are split, each part starting at the last point of the one before so that no gap
  // opens. Were the limit 4, ten points would go out as 0 to 3, 3 to 6 and 6 to 9. Fewer than two
  // points write nothing.
  for (size_t first = 0; first + 1 < points.size();) {
    const size_t end = std::min(points.size(), first + kDxfPolylineVertices);
    out_.Group(0, "POLYLINE");
    out_.Group(8, "0");
    out_.Group(62, NearestDxfColor(line.colour));
    // Code 66 announces that VERTEX entities follow, up to SEQEND.
    out_.Group(66, 1);
    out_.Group(40, line.width);
    out_.Group(41, line.width);
    for (size_t i = first; i < end; ++i) {
      out_.Group(0, "VERTEX");
      out_.Group(8, "0");
      out_.Group(10, points[i].x);
      out_.Group(20, points[i].y);
    }
    out_.Group(0, "SEQEND");
    first = end - 1;
  }
}

void CDxfRenderer::DrawPath(const Path& path, const LineStyle* solidLine, const FillStyle* solidFill) {
  LineStyle line{};
  line.kind = kLineSolid;
  if (solidLine != nullptr) line = *solidLine;
  // A line of width 0 over a fill of nonzero colour is written at width 1 in the fill's colour.
  if (line.width == 0 && solidFill != nullptr && solidFill->colour != 0) {
    line.width = 1;
    line.colour = solidFill->colour;
  }
  std::vector<Point> points;
  PathCurveIterator it;
  Path::BeginCurves(path, it);
  Curve c;
  while (PathCurveIterator::Next(it, c)) {
    // Transformed before flattening, so that the deviation and the clip are measured in output
    // units whatever the scale.
    Matrix::TransformPoint(currentMatrix, c.start, c.start);
    Matrix::TransformPoint(currentMatrix, c.control, c.control);
    Matrix::TransformPoint(currentMatrix, c.end, c.end);
    // Only the first start is pushed; later curves are taken to begin where the previous one
    // ended.
    if (points.empty()) points.push_back(c.start);
    AppendFlattened(c, deviceClip, 0, points);
  }
  WritePolyline(points, line);
}

bool CDxfRenderer::DrawText(int count, const Point& origin, const char* chars, const int32_t*,
                            const TextStyle& style) {
  // The angle of the transformed x axis in degrees: a = 0 with b = 1 gives 90.
  const double rotation = std::atan2(static_cast<double>(currentMatrix.b), static_cast<double>(currentMatrix.a)) * 180 / std::numbers::pi;
  // 46811 / 65536 is 1 / 1.4, so size 240 gives 171. The product needs 64 bits, since it passes
  // int32 from size 45876 on.
  const int32_t h = static_cast<int32_t>((int64_t{style.size} * kHeightPerSize16) >> 16);
  const double height = VectorLength(currentMatrix, {0, h});
  const double width = VectorLength(currentMatrix, {h, 0});
  Point at;
  Matrix::TransformPoint(currentMatrix, origin, at);
  out_.Group(0, "TEXT");
  out_.Group(8, "0");
  out_.Group(40, std::lround(height));
  // If the matrix doubles x only, h = 171 gives width 342 and height 171, hence a factor of 2. The
  // test of height prevents a division by zero.
  if (std::fabs(width - height) > kWidthFactorSlack && height > 0) out_.Group(41, FormatDxfReal3(width / height));
  out_.Group(62, NearestDxfColor(style.colour));
  if (rotation != 0) out_.Group(50, FormatDxfReal3(rotation));
  out_.Group(7, DxfTextStyleName(style));
  // A count of zero or less writes an empty text.
  out_.Group(1, std::string_view(chars, count > 0 ? static_cast<size_t>(count) : 0));
  out_.Group(10, at.x);
  out_.Group(20, at.y);
  return true;
}

void CDxfRenderer::DrawShape(PlanarMap& map) { DrawDxfEdgeChains(map, *this); }

}  // namespace penmoor
