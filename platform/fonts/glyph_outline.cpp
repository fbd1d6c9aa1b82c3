// FontFace::Outline: FreeType's outline points turned into the native
// record form. TrueType outlines are quadratic already and pass through
// point for point; the cubic pieces of CFF outlines become quadratic
// splines through the kernel's conversion.
#include "platform/fonts/outline_convert.h"

#include "model/geometry/curve.h"
#include "platform/fonts/loaded_face.h"

namespace penmoor {
namespace {

// Outline points are kept in sixteenths of a font unit: contour starts
// between two controls are exact halves, and cubics are converted with
// sub-unit precision.
constexpr int32_t kSubUnits = 16;
// A cubic may stray from its quadratics by at most a quarter font unit.
constexpr int32_t kCubicTolerance = kSubUnits / 4;
// Enough pieces for any cubic of a glyph at that tolerance.
constexpr int kCubicMaxPieces = 16;

Point Midpoint(Point a, Point b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

// Builds one contour's records from points in sub-units, then scales them.
class ContourBuilder {
 public:
  explicit ContourBuilder(Point start) : current_(start) { contour_.start = start; }

  void LineTo(Point p) {
    Record(GlyphRecord::Kind::kLine).points.push_back(p);
    current_ = p;
  }

  // A control point; the spline goes on until an on-curve point ends it.
  void AddControl(Point c) {
    if (!inSpline_) {
      contour_.records.push_back({GlyphRecord::Kind::kQSpline, {}});
      inSpline_ = true;
    }
    contour_.records.back().points.push_back(c);
  }

  // Ends a spline on p, or draws a line to it.
  void OnCurve(Point p) {
    if (!inSpline_) return LineTo(p);
    contour_.records.back().points.push_back(p);
    inSpline_ = false;
    current_ = p;
  }

  void CubicTo(Point c1, Point c2, Point end) {
    Curve pieces[kCubicMaxPieces];
    const int n = CubicCurve::ToQuadratics({current_, c1, c2, end}, pieces, kCubicMaxPieces,
                                           kCubicTolerance);
    for (int i = 0; i < n; ++i) {
      if (pieces[i].isLine) {
        LineTo(pieces[i].end);
      } else {
        AddControl(pieces[i].control);
        OnCurve(pieces[i].end);
      }
    }
    // The chain ends exactly where the cubic does.
    current_ = end;
  }

  // A closing line is left to the reader, who closes every contour.
  GlyphContour Finish() { return std::move(contour_); }

 private:
  GlyphRecord& Record(GlyphRecord::Kind kind) {
    inSpline_ = false;
    if (contour_.records.empty() || contour_.records.back().kind != kind) {
      contour_.records.push_back({kind, {}});
    }
    return contour_.records.back();
  }

  GlyphContour contour_;
  Point current_;
  bool inSpline_ = false;
};

// One contour of FreeType's outline, points first..last, in sub-units.
GlyphContour WalkContour(const FT_Outline& outline, int first, int last) {
  auto point = [&](int i) {
    return Point{static_cast<int32_t>(outline.points[i].x * kSubUnits),
                 static_cast<int32_t>(outline.points[i].y * kSubUnits)};
  };
  auto tag = [&](int i) { return FT_CURVE_TAG(outline.tags[i]); };
  // Start on an on-curve point: the first, else the last, else the point
  // halfway between the two controls.
  Point start;
  int from = first;
  int to = last;
  if (tag(first) == FT_CURVE_TAG_ON) {
    start = point(first);
    from = first + 1;
  } else if (tag(last) == FT_CURVE_TAG_ON) {
    start = point(last);
    to = last - 1;
  } else {
    start = Midpoint(point(first), point(last));
  }
  ContourBuilder builder(start);
  for (int i = from; i <= to; ++i) {
    const Point p = point(i);
    if (tag(i) == FT_CURVE_TAG_CUBIC) {
      // Cubic controls come in pairs; the contour's start ends the last one.
      const Point c2 = i + 1 <= to ? point(i + 1) : p;
      const Point end = i + 2 <= to ? point(i + 2) : start;
      builder.CubicTo(p, c2, end);
      i += 2;
    } else if (tag(i) == FT_CURVE_TAG_CONIC) {
      builder.AddControl(p);
    } else {
      builder.OnCurve(p);
    }
  }
  // A spline still open closes on the start.
  if (to >= from && tag(to) == FT_CURVE_TAG_CONIC) builder.OnCurve(start);
  return builder.Finish();
}

// Sub-units to 16.16 caller units, y turned to grow downward.
bool ScalePoint(const FontScale& scale, Point& p) {
  int32_t x, y;
  if (!scale.FixedX(p.x, kSubUnits, x) || !scale.FixedY(-static_cast<int64_t>(p.y), kSubUnits, y)) {
    return false;
  }
  p = {x, y};
  return true;
}

bool ScaleContour(const FontScale& scale, GlyphContour& contour) {
  if (!ScalePoint(scale, contour.start)) return false;
  for (GlyphRecord& record : contour.records) {
    for (Point& p : record.points) {
      if (!ScalePoint(scale, p)) return false;
    }
  }
  return true;
}

}  // namespace

bool ConvertOutline(const FT_Outline& outline, const FontScale& scale, GlyphOutline& out) {
  out.contours.clear();
  int first = 0;
  for (int c = 0; c < outline.n_contours; ++c) {
    const int last = outline.contours[c];
    bool fits = last >= first && last < outline.n_points;
    if (fits) {
      out.contours.push_back(WalkContour(outline, first, last));
      fits = ScaleContour(scale, out.contours.back());
    }
    if (!fits) {
      out.contours.clear();
      return false;
    }
    first = last + 1;
  }
  return true;
}

bool FontFace::Outline(uint16_t code, GlyphOutline& out) const {
  out.contours.clear();
  if (!face_->scalable) return false;
  std::lock_guard<std::mutex> lock(face_->lock);
  FT_Face face = face_->face;
  if (FT_Load_Glyph(face, face_->GlyphOf(request_.charSet, code),
                    FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP) != 0 ||
      face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) {
    return false;
  }
  return ConvertOutline(face->glyph->outline,
                        FontScale::For(request_.height, request_.width, face_->unitsPerEm,
                                       face_->avgCharWidth),
                        out);
}

}  // namespace penmoor
