// Rendering in bands on several threads gives the picture of one walk
// over every row, byte for byte: crossing, overlapping, clipped and
// stroked shapes, with and without anti-aliasing, over white and over an
// earlier picture, and with edges enough to bucket on several threads.
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "render/raster/scan_converter.h"
#include "tests/render/raster/scan_fixtures.h"

namespace penmoor::scantest {
namespace {

constexpr int32_t kW = 150;
constexpr int32_t kH = 130;

std::string RandomOutline(std::mt19937& random, int32_t unit, int corners) {
  std::uniform_int_distribution<int32_t> x(-10 * unit, (kW + 10) * unit), y(-10 * unit, (kH + 10) * unit);
  std::ostringstream os;
  for (int i = 0; i < corners; ++i) {
    if (i) os << (i % 3 == 2 ? " c " : " ");
    os << x(random) << "," << y(random);
    if (i % 3 == 2) os << " " << x(random) << "," << y(random);
  }
  return os.str();
}

// Fills under both rules, a clip region, and strokes thin and wide.
void DrawScene(CScanConverter& sc, uint32_t seed, int32_t unit) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<uint32_t> channel(0, 255);
  auto colour = [&] { return Colour(channel(random), channel(random), channel(random)); };
  for (int i = 0; i < 30; ++i) {
    const std::string outline = RandomOutline(random, unit, 3 + i % 7);
    if (i % 5 == 4) {
      StrokeShape(sc, outline, SolidLine(colour(), int16_t(1 + i % 9 * unit / 2)));
    } else if (i == 12) {
      sc.BeginClip();
      SendOutline(sc, RandomOutline(random, unit, 6));
      FillShape(sc, outline, colour(), EdgeKind::NonZero);
      sc.EndClip();
    } else {
      FillShape(sc, outline, colour(), i % 2 ? EdgeKind::NonZero : EdgeKind::OneSided);
    }
  }
}

struct Rendered {
  Target32 target{kW, kH};
  uint64_t writes = 0;
};

void Render(bool antiAlias, int threads, uint32_t seed, Rendered& out) {
  const int32_t unit = antiAlias ? 4 : 1;
  // A first picture, then a second drawn over it, blending with it.
  for (uint32_t layer = 0; layer < 2; ++layer) {
    CScanConverter sc(BoxOf(kW, kH), antiAlias, &out.target.dib);
    if (antiAlias) sc.SetMatrix(QuarterScale(), nullptr);
    sc.renderThreads = threads;
    sc.drawnOver = layer > 0;
    DrawScene(sc, seed * 2 + layer, unit);
    sc.Render();
    out.writes += sc.pixelWrites;
  }
}

TEST(ScanThreads, BandsOnSeveralThreadsPaintWhatOneWalkPaints) {
  for (bool antiAlias : {false, true})
    for (uint32_t seed = 1; seed <= 6; ++seed) {
      Rendered one;
      Render(antiAlias, 1, seed, one);
      ASSERT_GT(kW * kH - one.target.Count(kWhitePixel), kW * kH / 4) << "the scene paints";
      for (int threads : {2, 3, 7, kH}) {
        Rendered many;
        Render(antiAlias, threads, seed, many);
        EXPECT_EQ(many.target.pixels, one.target.pixels)
            << (antiAlias ? "anti-aliased" : "aliased") << " seed " << seed << ", " << threads << " threads";
        EXPECT_EQ(many.writes, one.writes);
      }
    }
}

// Enough edges that bucketing splits them between threads too: many small
// pentagons, some tall enough to reach across several bands.
void DrawManyEdges(CScanConverter& sc, int32_t unit) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int32_t> x(0, kW * unit), y(0, kH * unit), size(1, 6 * unit);
  std::uniform_int_distribution<uint32_t> channel(0, 255);
  std::vector<FillStyle> fills;
  for (int i = 0; i < 40; ++i) fills.push_back(SolidFill(Colour(channel(random), channel(random), channel(random))));
  for (int i = 0; i < 60'000; ++i) {
    const Point c{x(random), y(random)};
    const int32_t r = size(random), tall = i % 50 ? r : r * 10;
    const Point corners[] = {{c.x, c.y - tall}, {c.x + r, c.y}, {c.x + r / 2, c.y + tall}, {c.x - r / 2, c.y + r},
                             {c.x - r, c.y}};
    sc.AdvancePass();
    if (!sc.BeginFill(&fills[i % fills.size()], nullptr, corners[0], EdgeKind::NonZero)) continue;
    sc.MoveTo(corners[0]);
    for (const Point& p : corners) sc.LineTo(p);
    sc.LineTo(corners[0]);
  }
}

TEST(ScanThreads, EdgesBucketedOnSeveralThreadsPaintWhatOneThreadPaints) {
  for (bool antiAlias : {false, true}) {
    std::vector<uint32_t> one;
    for (int threads : {1, 2, 3, 7}) {
      Target32 target{kW, kH};
      CScanConverter sc(BoxOf(kW, kH), antiAlias, &target.dib);
      if (antiAlias) sc.SetMatrix(QuarterScale(), nullptr);
      sc.renderThreads = threads;
      DrawManyEdges(sc, antiAlias ? 4 : 1);
      sc.Render();
      if (threads == 1) {
        one = target.pixels;
        ASSERT_GT(kW * kH - target.Count(kWhitePixel), kW * kH / 2) << "the scene paints";
      } else {
        EXPECT_EQ(target.pixels, one) << (antiAlias ? "anti-aliased, " : "aliased, ") << threads << " threads";
      }
    }
  }
}

}  // namespace
}  // namespace penmoor::scantest
