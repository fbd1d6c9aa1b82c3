// Quality against an independent rasteriser: seeded random scenes filled
// by the scan converter and by cairo. Without anti-aliasing nearly every
// pixel agrees; with it, every edge pixel stays near the exact coverage.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <sstream>

#include "tests/render/raster/cairo_reference.h"

namespace penmoor::scantest {
namespace {

constexpr int32_t kW = 160;
constexpr int32_t kH = 120;
// Anti-aliased scenes are given in 1/64 pixel: the converter's own units.
constexpr int32_t kAaUnit = 64;

std::string Describe(const std::vector<ReferenceShape>& shapes) {
  std::ostringstream os;
  for (const ReferenceShape& s : shapes)
    for (const Outline& o : s.outlines) {
      os << "[" << o.start.x << "," << o.start.y;
      for (const OutlinePiece& p : o.pieces) {
        if (p.curve) os << " c " << p.control.x << "," << p.control.y;
        os << " " << p.end.x << "," << p.end.y;
      }
      os << "] ";
    }
  return os.str();
}

struct SceneMaker {
  std::mt19937 random;
  int32_t unit;  // coordinate units per pixel

  int32_t Coord(int32_t pixels) { return std::uniform_int_distribution<int32_t>(-10 * unit, pixels * unit + 10 * unit)(random); }
  Point Anywhere() { return {Coord(kW), Coord(kH)}; }

  Outline Polygon(int corners) {
    Outline o{Anywhere(), {}};
    for (int i = 1; i < corners; ++i) o.pieces.push_back({false, {}, Anywhere()});
    return o;
  }
  // A closed blob of quadratic arcs around a centre.
  Outline Blob(int arcs) {
    std::uniform_real_distribution<double> radius(8.0 * unit, 50.0 * unit);
    const Point centre = Anywhere();
    std::vector<Point> ring;
    for (int i = 0; i < 2 * arcs; ++i) {
      const double a = M_PI * i / arcs, r = radius(random);
      ring.push_back({centre.x + int32_t(r * std::cos(a)), centre.y + int32_t(r * std::sin(a))});
    }
    Outline o{ring[0], {}};
    for (int i = 0; i < arcs; ++i) o.pieces.push_back({true, ring[2 * i + 1], ring[(2 * i + 2) % ring.size()]});
    return o;
  }
  // A circle of 8 quadratic arcs (control points on the tangents).
  Outline Circle() {
    const Point c = Anywhere();
    const double r = std::uniform_real_distribution<double>(3.0 * unit, 40.0 * unit)(random);
    const double cr = r / std::cos(M_PI / 8);
    Outline o{{c.x + int32_t(r), c.y}, {}};
    for (int i = 0; i < 8; ++i) {
      const double mid = M_PI / 4 * (i + 0.5), end = M_PI / 4 * (i + 1);
      o.pieces.push_back({true,
                          {c.x + int32_t(std::lround(cr * std::cos(mid))), c.y + int32_t(std::lround(cr * std::sin(mid)))},
                          {c.x + int32_t(std::lround(r * std::cos(end))), c.y + int32_t(std::lround(r * std::sin(end)))}});
    }
    return o;
  }
  uint32_t AnyColour() {
    std::uniform_int_distribution<uint32_t> c(0, 255);
    return Colour(c(random), c(random), c(random));
  }
};

uint32_t Channel(uint32_t pixel, int shift) { return pixel >> shift & 0xFF; }

TEST(ScanReference, WithoutAntiAliasingPixelsAgreeWithCairo) {
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    SceneMaker m{std::mt19937(seed), 1};
    std::vector<ReferenceShape> shapes;
    for (int i = 0; i < 25; ++i) {
      const EdgeKind kind = i % 2 ? EdgeKind::NonZero : EdgeKind::OneSided;
      Outline o = i % 3 == 0 ? m.Polygon(3 + i % 5) : i % 3 == 1 ? m.Blob(3 + i % 4) : m.Circle();
      shapes.push_back({{o}, m.AnyColour(), kind});
    }
    Target32 ours(kW, kH), theirs(kW, kH);
    CScanConverter sc(BoxOf(kW, kH), false, &ours.dib);
    ScanFill(sc, shapes);
    sc.Render();
    CairoFill(shapes, 1, false, theirs);
    int same = 0;
    for (int32_t y = 0; y < kH; ++y)
      for (int32_t x = 0; x < kW; ++x) same += ours.At(x, y) == theirs.At(x, y);
    EXPECT_GE(same, int(0.995 * kW * kH)) << "seed " << seed << ": " << Describe(shapes);
  }
}

// Convex polygons: random angles around a centre, so no edge crosses
// another and every pixel away from the corners sees a single edge.
Outline ConvexPolygon(SceneMaker& m, int corners) {
  std::uniform_real_distribution<double> angle(0, 2 * M_PI), radius(10.0 * kAaUnit, 60.0 * kAaUnit);
  std::vector<double> angles;
  for (int i = 0; i < corners; ++i) angles.push_back(angle(m.random));
  std::sort(angles.begin(), angles.end());
  const double r = radius(m.random);
  const Point c{kW / 2 * kAaUnit, kH / 2 * kAaUnit};
  auto at = [&](double a) { return Point{c.x + int32_t(r * std::cos(a)), c.y + int32_t(r * std::sin(a))}; };
  Outline o{at(angles[0]), {}};
  for (int i = 1; i < corners; ++i) o.pieces.push_back({false, {}, at(angles[i])});
  return o;
}

// Pixels within 1.5 pixels of a corner, where the outline is no edge.
bool NearCorner(const Outline& o, int32_t x, int32_t y) {
  auto near = [&](Point p) {
    return std::hypot((x + 0.5) * kAaUnit - p.x, (y + 0.5) * kAaUnit - p.y) < 1.5 * kAaUnit;
  };
  if (near(o.start)) return true;
  for (const OutlinePiece& p : o.pieces)
    if (near(p.end)) return true;
  return false;
}

struct AaScene {
  const char* name;
  Outline (*make)(SceneMaker&, int i);
};

// Circles of quadratic arcs, whose joints are smooth, right of the middle.
Outline CentredCircle(SceneMaker& m, int) {
  Outline o = m.Circle();
  const Point shift{kW / 2 * kAaUnit - o.start.x + 20 * kAaUnit, kH / 2 * kAaUnit - o.start.y};
  o.start = o.start + shift;
  for (OutlinePiece& p : o.pieces) p.control = p.control + shift, p.end = p.end + shift;
  return o;
}

constexpr AaScene kAaScenes[] = {
    {"straight", [](SceneMaker& m, int i) { return ConvexPolygon(m, 3 + i % 6); }},
    {"curved", CentredCircle},
};
constexpr int kShapesPerAaScene = 40;

TEST(ScanReference, AntiAliasedEdgesStayNearTheExactCoverage) {
  const auto& scenes = kAaScenes;
  for (const AaScene& scene : scenes) {
    int worst = 0;
    int64_t total = 0, edgePixels = 0;
    for (int i = 0; i < kShapesPerAaScene; ++i) {
      SceneMaker m{std::mt19937(uint32_t(i + 1)), kAaUnit};
      const Outline outline = scene.make(m, i);
      const std::vector<ReferenceShape> shapes{{{outline}, kBlack, EdgeKind::NonZero}};
      Target32 ours(kW, kH), theirs(kW, kH);
      ScanFillAntiAliased(ours, shapes, kAaUnit);
      CairoFill(shapes, kAaUnit, true, theirs);
      for (int32_t y = 0; y < kH; ++y)
        for (int32_t x = 0; x < kW; ++x) {
          const int a = int(Channel(ours.At(x, y), 0)), b = int(Channel(theirs.At(x, y), 0));
          const bool edge = (a > 0 && a < 255) || (b > 0 && b < 255);
          if (!edge) {
            EXPECT_EQ(a, b) << scene.name << " " << i << " at " << x << "," << y;
            continue;
          }
          if (scene.make != scenes[1].make && NearCorner(outline, x, y)) continue;
          const int d = std::abs(a - b);
          EXPECT_LE(d, 32) << scene.name << " " << i << " at " << x << "," << y << ": " << Describe(shapes);
          worst = std::max(worst, d);
          total += d;
          ++edgePixels;
        }
    }
    ASSERT_GT(edgePixels, 1000) << scene.name;
    const double mean = double(total) / double(edgePixels);
    EXPECT_LT(mean, 8.0) << scene.name;
    // Kept with the results (--gtest_output=xml) to follow the quality over time.
    RecordProperty(std::string(scene.name) + "_worst", worst);
    RecordProperty(std::string(scene.name) + "_mean_x100", static_cast<int>(mean * 100));
  }
}

// cairo samples 15 rows a pixel, so at an edge it can be 17 levels from
// the exact area. Drawn four times larger and averaged over each 4 x 4
// block, it comes within about 2 levels: close enough to hold ours to
// cairo pixel for pixel, corners included.
Target32 CairoFourTimesFiner(const std::vector<ReferenceShape>& shapes) {
  constexpr int kFiner = 4;
  Target32 fine(kW * kFiner, kH * kFiner), out(kW, kH);
  CairoFill(shapes, double(kAaUnit) / kFiner, true, fine);
  for (int32_t y = 0; y < kH; ++y)
    for (int32_t x = 0; x < kW; ++x) {
      uint32_t pixel = 0;
      for (int shift = 0; shift < 24; shift += 8) {
        uint32_t sum = 0;
        for (int32_t dy = 0; dy < kFiner; ++dy)
          for (int32_t dx = 0; dx < kFiner; ++dx) sum += Channel(fine.At(x * kFiner + dx, y * kFiner + dy), shift);
        pixel |= (sum + kFiner * kFiner / 2) / (kFiner * kFiner) << shift;
      }
      out.pixels[size_t(y) * kW + x] = pixel;
    }
  return out;
}

TEST(ScanReference, AntiAliasedScenesMatchCairoDrawnFiner) {
  for (const AaScene& scene : kAaScenes) {
    int worst = 0;
    int64_t total = 0, edgePixels = 0;
    for (int i = 0; i < kShapesPerAaScene; ++i) {
      SceneMaker m{std::mt19937(uint32_t(i + 1)), kAaUnit};
      const std::vector<ReferenceShape> shapes{{{scene.make(m, i)}, kBlack, EdgeKind::NonZero}};
      Target32 ours(kW, kH);
      ScanFillAntiAliased(ours, shapes, kAaUnit);
      const Target32 theirs = CairoFourTimesFiner(shapes);
      for (int32_t y = 0; y < kH; ++y)
        for (int32_t x = 0; x < kW; ++x) {
          const int a = int(Channel(ours.At(x, y), 0)), b = int(Channel(theirs.At(x, y), 0));
          if ((a == 255 && b == 255) || (a == 0 && b == 0)) continue;
          const int d = std::abs(a - b);
          EXPECT_LE(d, 8) << scene.name << " " << i << " at " << x << "," << y;
          worst = std::max(worst, d);
          total += d;
          ++edgePixels;
        }
    }
    ASSERT_GT(edgePixels, 1000) << scene.name;
    const double mean = double(total) / double(edgePixels);
    EXPECT_LT(mean, 2.0) << scene.name;
    RecordProperty(std::string(scene.name) + "_finer_worst", worst);
    RecordProperty(std::string(scene.name) + "_finer_mean_x100", static_cast<int>(mean * 100));
  }
}

// One quadratic stroked a pixel wide with square-cut ends, in 1/64 pixel,
// by cairo.
void CairoHairline(const Point& a, const Point& c, const Point& b, Target32& t) {
  cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(t.pixels.data()),
                                                                 CAIRO_FORMAT_RGB24, t.width, t.height, t.width * 4);
  cairo_t* cr = cairo_create(surface);
  cairo_set_tolerance(cr, 0.01);
  cairo_set_line_width(cr, 1);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  auto px = [](int32_t v) { return double(v) / kAaUnit; };
  cairo_move_to(cr, px(a.x), px(a.y));
  cairo_curve_to(cr, px(a.x) + 2.0 / 3 * (px(c.x) - px(a.x)), px(a.y) + 2.0 / 3 * (px(c.y) - px(a.y)),
                 px(b.x) + 2.0 / 3 * (px(c.x) - px(b.x)), px(b.y) + 2.0 / 3 * (px(c.y) - px(b.y)), px(b.x), px(b.y));
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_stroke(cr);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  cairo_surface_destroy(surface);
}

// Hairlines (the strokes of hatch fills) are flattened more coarsely than
// fills: their pixels must still stay near the curve's own.
TEST(ScanReference, AntiAliasedHairlineCurvesStayNearCairos) {
  int worst = 0;
  int64_t total = 0, linePixels = 0;
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    std::mt19937 random(seed);
    auto coord = [&](int32_t pixels) {
      return std::uniform_int_distribution<int32_t>(10 * kAaUnit, pixels * kAaUnit)(random);
    };
    const Point a{coord(kW / 2), coord(kH - 10)}, c{coord(kW - 10), coord(kH - 10)}, b{coord(kW - 10), coord(kH - 10)};
    Target32 ours(kW, kH), theirs(kW, kH);
    CScanConverter sc(BoxOf(kW, kH), true, &ours.dib);
    Matrix scale;
    Matrix::SetScale(0x10000 / kAaUnit, 0x10000 / kAaUnit, scale);
    sc.SetMatrix(scale, nullptr);
    const LineStyle line = SolidLine(kBlack, -1);  // one device pixel
    ASSERT_TRUE(sc.BeginStroke(&line, a));
    sc.StrokeCurveTo(c, b);
    sc.EndStroke();
    sc.Render();
    CairoHairline(a, c, b, theirs);
    const Outline ends{a, {{true, c, b}}};
    for (int32_t y = 0; y < kH; ++y)
      for (int32_t x = 0; x < kW; ++x) {
        const int ourLevel = int(Channel(ours.At(x, y), 0)), theirLevel = int(Channel(theirs.At(x, y), 0));
        if ((ourLevel == 255 && theirLevel == 255) || NearCorner(ends, x, y)) continue;
        const int d = std::abs(ourLevel - theirLevel);
        // Sharp bends are offset by refitted sides, not cairo's exact ones.
        EXPECT_LE(d, 96) << "seed " << seed << " at " << x << "," << y;
        worst = std::max(worst, d);
        total += d;
        ++linePixels;
      }
  }
  ASSERT_GT(linePixels, 1000);
  const double mean = double(total) / double(linePixels);
  // 2.6 as flattened; 3.7 before chords were centred on the curve.
  EXPECT_LT(mean, 5.0);
  RecordProperty("hairline_worst", worst);
  RecordProperty("hairline_mean_x100", static_cast<int>(mean * 100));
}

}  // namespace
}  // namespace penmoor::scantest
