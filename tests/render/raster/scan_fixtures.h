// Fixtures for scan-converter tests: a white 32-bit target, shapes in the
// path notation of geometry_notation.h, and printing of small targets.
#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "model/geometry/path.h"
#include "render/raster/scan_converter.h"
#include "tests/support/geometry_notation.h"

namespace penmoor::scantest {

// Colours as the styles hold them: 0xFF000000 | B << 16 | G << 8 | R.
inline constexpr uint32_t Colour(uint32_t r, uint32_t g, uint32_t b) { return 0xFF000000 | b << 16 | g << 8 | r; }
inline constexpr uint32_t kBlack = Colour(0, 0, 0);
inline constexpr uint32_t kRed = Colour(255, 0, 0);
inline constexpr uint32_t kBlue = Colour(0, 0, 255);
inline constexpr uint32_t kGreen = Colour(0, 255, 0);
// Target pixels, 0x00RRGGBB.
inline constexpr uint32_t kWhitePixel = 0xFFFFFF;
inline constexpr uint32_t PixelOf(uint32_t colour) {
  return (colour & 0xFF) << 16 | (colour & 0xFF00) | (colour >> 16 & 0xFF);
}

// A 32-bit target, white until painted.
struct Target32 {
  int32_t width, height;
  std::vector<uint32_t> pixels;
  DibSection dib;

  Target32(int32_t w, int32_t h, uint32_t fill = kWhitePixel) : width(w), height(h), pixels(size_t(w) * h, fill) {
    dib = {reinterpret_cast<uint8_t*>(pixels.data()), w, h, w * 4, 32, nullptr, nullptr};
  }
  uint32_t At(int32_t x, int32_t y) const { return pixels[size_t(y) * width + x] & 0xFFFFFF; }
  int Count(uint32_t pixel) const {
    int n = 0;
    for (uint32_t p : pixels) n += (p & 0xFFFFFF) == pixel;
    return n;
  }
  // One character per pixel: '.' white, '#' black, 'r' 'g' 'b' pure
  // colours, '?' anything else.
  std::string Picture() const {
    std::ostringstream os;
    for (int32_t y = 0; y < height; ++y) {
      for (int32_t x = 0; x < width; ++x) {
        const uint32_t p = At(x, y);
        os << (p == kWhitePixel ? '.' : p == 0 ? '#' : p == 0xFF0000 ? 'r' : p == 0x00FF00 ? 'g' : p == 0x0000FF ? 'b' : '?');
      }
      os << '\n';
    }
    return os.str();
  }
};

inline RECT BoxOf(int32_t w, int32_t h) { return {0, 0, w, h}; }

inline FillStyle SolidFill(uint32_t colour, RenderMode mode = kModeNormal) {
  FillStyle f{};
  f.colour = colour;
  f.renderMode = mode;
  return f;
}

inline LineStyle SolidLine(uint32_t colour, int16_t width, RenderMode mode = kModeNormal) {
  LineStyle l{};
  l.colour = colour;
  l.width = width;
  l.renderMode = mode;
  return l;
}

// Calls line(point) or curve(control, point) for each piece after the
// first point of a shape in path notation ("0,0 c 50,-40 100,0").
template <class Line, class Curve>
void ForEachPiece(const std::vector<notation::Token>& tokens, Line line, Curve curve) {
  for (size_t i = 1; i < tokens.size(); ++i) {
    if (tokens[i].control && i + 1 < tokens.size()) {
      curve(tokens[i].point, tokens[i + 1].point);
      ++i;
    } else {
      line(tokens[i].point);
    }
  }
}

// Sends a closed shape as one chain of the open fill, closed back to its start.
inline void SendOutline(CScanConverter& sc, const std::string& shape) {
  const auto tokens = notation::Tokens(shape);
  sc.MoveTo(tokens[0].point);
  ForEachPiece(
      tokens, [&](Point p) { sc.LineTo(p); }, [&](Point c, Point p) { sc.CurveTo(c, p); });
  sc.LineTo(tokens[0].point);
}

// One object: a new pass, a fill of the outline by the given rule.
inline void FillShape(CScanConverter& sc, const std::string& shape, uint32_t colour,
                      EdgeKind kind = EdgeKind::OneSided, RenderMode mode = kModeNormal) {
  sc.AdvancePass();
  const FillStyle fill = SolidFill(colour, mode);
  if (sc.BeginFill(&fill, nullptr, notation::Tokens(shape)[0].point, kind)) SendOutline(sc, shape);
}

inline void StrokeShape(CScanConverter& sc, const std::string& shape, const LineStyle& line) {
  sc.AdvancePass();
  const auto tokens = notation::Tokens(shape);
  if (!sc.BeginStroke(&line, tokens[0].point)) return;
  ForEachPiece(
      tokens, [&](Point p) { sc.StrokeLineTo(p); }, [&](Point c, Point p) { sc.StrokeCurveTo(c, p); });
  sc.EndStroke();
}

inline std::string Rectangle(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  std::ostringstream os;
  os << x0 << "," << y0 << " " << x1 << "," << y0 << " " << x1 << "," << y1 << " " << x0 << "," << y1;
  return os.str();
}

// Device matrix for anti-aliased tests given in quarter pixels.
inline Matrix QuarterScale() {  // quarter pixels in, pixels out
  Matrix m;
  Matrix::SetScale(0x4000, 0x4000, m);
  return m;
}

}  // namespace penmoor::scantest
