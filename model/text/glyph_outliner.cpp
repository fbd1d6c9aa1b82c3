#include "model/text/glyph_outliner.h"

namespace penmoor {
namespace {

// The face gives 16.16 glyph units; curves carry whole glyph units.
constexpr int16_t kGlyphFracBits = 16;

Point ToGlyphUnits(const Point& fixed) {
  Point p;
  Point::Shift(fixed, -kGlyphFracBits, p);
  return p;
}

Point FixedMidpoint(const Point& a, const Point& b) {
  return {static_cast<int32_t>((static_cast<int64_t>(a.x) + b.x) / 2),
          static_cast<int32_t>((static_cast<int64_t>(a.y) + b.y) / 2)};
}

}  // namespace

bool GlyphOutliner::OutlineChar(uint16_t code) {
  if (face_ == nullptr || !face_->Outline(code, outline_)) return false;
  for (const GlyphContour& contour : outline_.contours) {
    const Point start = ToGlyphUnits(contour.start);
    Point placedStart;
    Matrix::TransformPoint(matrix, start, placedStart);
    sink_.BeginContour(placedStart);
    Point current = start;
    Curve c;
    for (const GlyphRecord& record : contour.records) {
      const std::vector<Point>& p = record.points;
      if (record.kind == GlyphRecord::Kind::kLine) {
        for (const Point& q : p) {
          Curve::SetLine(current, ToGlyphUnits(q), c);
          Emit(c);
          current = c.end;
        }
        continue;
      }
      // Each control but the last ends halfway to the next one; the last
      // ends on the record's final point. A lone point makes no curve.
      const size_t n = p.size();
      for (size_t i = 0; i + 1 < n; ++i) {
        const Point end = i + 2 == n ? p[n - 1] : FixedMidpoint(p[i], p[i + 1]);
        Curve::Set(current, ToGlyphUnits(p[i]), ToGlyphUnits(end), c);
        Emit(c);
        current = c.end;
      }
    }
    Curve::SetLine(current, start, c);
    Emit(c);
    sink_.EndContour();
  }
  return true;
}

void GlyphOutliner::Emit(const Curve& glyphUnits) {
  Curve placed;
  Curve::Transform(glyphUnits, matrix, placed);
  sink_.AddCurve(placed);
}

}  // namespace penmoor
