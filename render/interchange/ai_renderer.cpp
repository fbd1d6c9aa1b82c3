/*
 * Writes paths as Illustrator operator lines to the stream given at construction. DrawPath first
 * sets the paint state, then lists the points, and ends with the one operator that paints them.
 * Points go through currentMatrix and line lengths through lineWidthMatrix, and both are then
 * turned from twips into points.
 */
#include "render/interchange/ai_renderer.h"

#include <algorithm>

#include "model/geometry/curve.h"
#include "model/geometry/path.h"
#include "model/geometry/units.h"
#include "render/interchange/ai_numbers.h"

namespace penmoor {
namespace {

constexpr double kPointsPerTwip = 0.05;

double Points(int32_t twips) { return twips * kPointsPerTwip; }

std::string Fraction(int32_t byte) { return GeneralNumber(byte / 255.0, 3); }

}  // namespace

CIllustratorRenderer::CIllustratorRenderer(std::FILE* stream) : CRenderer(nullptr, nullptr) {
  outputStream = stream;
}

void CIllustratorRenderer::Write(std::string_view text) { std::fwrite(text.data(), 1, text.size(), outputStream); }

void CIllustratorRenderer::WriteLine(std::string_view line) {
  Write(line);
  Write("\r\n");
}

// Equal channels go out as one grey value, others as four inks, with black the smallest of the
// three complements. Red 200, green 100, blue 50 has complements 55, 155 and 205, so black is 55
// and the inks are 0, 100 and 150, each written as a fraction of 255.
void CIllustratorRenderer::WriteColor(uint32_t colour, bool fill) {
  const int32_t r = colour & 0xFF, g = (colour >> 8) & 0xFF, b = (colour >> 16) & 0xFF;
  if (r == g && g == b) {
    WriteLine(Fraction(r) + (fill ? " g" : " G"));
    return;
  }
  const int32_t k = std::min({255 - r, 255 - g, 255 - b});
  WriteLine(Fraction(255 - r - k) + " " + Fraction(255 - g - k) + " " + Fraction(255 - b - k) + " " + Fraction(k) +
            (fill ? " k" : " K"));
}

// Ends with a blank and no line break, so the operator, or further points, can follow on the same
// line.
void CIllustratorRenderer::WritePoint(const Point& drawing) {
  Point p;
  Matrix::TransformPoint(currentMatrix, drawing, p);
  Write(OneDecimal(Points(p.x)) + " " + OneDecimal(Points(p.y)) + " ");
}

void CIllustratorRenderer::StrokeStyledPath(const Path& path, const LineStyle& line) {
  if (line.kind == kLineDashed) {
    DrawPath(path, &line, nullptr);
    return;
  }
  CRenderer::StrokeStyledPath(path, line);
}

void CIllustratorRenderer::DrawPath(const Path& path, const LineStyle* line, const FillStyle* fill) {
  PathCurveIterator it;
  Path::BeginCurves(path, it);
  Curve curve;
  // A path without curves writes nothing, not even paint state.
  if (!PathCurveIterator::Next(it, curve)) return;
  const bool stroke = line != nullptr && line->width > 0;
  // A colour word of exactly 0 means no fill; opaque black, 0xFF000000, still paints.
  const bool paint = fill != nullptr && fill->colour != 0;
  if (stroke) {
    const auto length = [&](int32_t twips) {
      return GeneralNumber(Points(Matrix::ScaleLength(lineWidthMatrix, twips)));
    };
    // A solid line writes an empty dash explicitly, because a dash set for an earlier path would
    // otherwise stay in force.
    WriteLine(line->kind == kLineDashed ? "[" + length(line->params[0]) + " " + length(line->params[1]) + "]0 d"
                                        : "[]0 d");
    WriteColor(line->colour, false);
    WriteLine("1 j");
    WriteLine("1 J");
    WriteLine(length(line->width) + " w");
  }
  if (paint) WriteColor(fill->colour, true);
  WritePoint(curve.start);
  WriteLine("m");
  do {
    if (curve.isLine) {
      WritePoint(curve.end);
      WriteLine("L");
      // In a do-while loop, continue goes to the condition, so the iterator still advances.
      continue;
    }
    CubicCurve cubic;
    Curve::ToCubic(curve, cubic);
    WritePoint(cubic.p1);
    WritePoint(cubic.p2);
    WritePoint(cubic.p3);
    WriteLine("C");
  } while (PathCurveIterator::Next(it, curve));
  // Upper-case operators leave the path open; N drops it unpainted when there is neither stroke
  // nor fill.
  WriteLine(stroke && paint ? "B" : stroke ? "S" : paint ? "F" : "N");
}

void CIllustratorRenderer::MarkGroup(bool begin) { WriteLine(begin ? "u" : "U"); }

}  // namespace penmoor
