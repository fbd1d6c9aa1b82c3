// Batches handed to the converter at once, built on several threads,
// paint byte for byte what sending them one piece at a time paints: the
// copies of closed shapes of FillMany against one MoveTo / LineTo /
// CurveTo chain, chains between two fills against BeginFill for each,
// and StrokeMany's strokes, thousands of short ones or a few long ones,
// against BeginStroke .. EndStroke one after another.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "render/raster/scan_converter.h"
#include "tests/render/raster/scan_fixtures.h"

namespace penmoor::scantest {
namespace {

constexpr int32_t kW = 160;
constexpr int32_t kH = 120;

// Small closed shapes over the target and beyond its sides: lines and
// curves, each starting where the one before it ended.
std::vector<Curve> RandomBlobs(uint32_t seed, int32_t unit, int count) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int32_t> centreX(-8 * unit, (kW + 8) * unit), centreY(-8 * unit, (kH + 8) * unit);
  std::uniform_int_distribution<int32_t> offset(-6 * unit, 6 * unit);
  std::vector<Curve> curves;
  for (int i = 0; i < count; ++i) {
    const Point centre{centreX(random), centreY(random)};
    auto near = [&] { return Point{centre.x + offset(random), centre.y + offset(random)}; };
    const Point first = near();
    Point from = first;
    for (int k = 0; k < 4; ++k) {
      const Point to = k == 3 ? first : near();
      Curve c;
      if (k % 2)
        Curve::SetLine(from, to, c);
      else
        Curve::Set(from, near(), to, c);
      curves.push_back(c);
      from = to;
    }
  }
  return curves;
}

// strokes strokes of pieces curves each, wandering over the target.
StrokeBatch RandomStrokes(uint32_t seed, int32_t unit, int strokes, int pieces) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int32_t> x(0, kW * unit), y(0, kH * unit), step(-5 * unit, 5 * unit);
  StrokeBatch batch;
  for (int s = 0; s < strokes; ++s) {
    Point from{x(random), y(random)};
    for (int k = 0; k < pieces; ++k) {
      const Point to{from.x + step(random), from.y + step(random)};
      Curve c;
      if (k % 3 == 1)
        Curve::SetLine(from, to, c);
      else
        Curve::Set(from, {from.x + step(random), from.y + step(random)}, to, c);
      batch.curves.push_back(c);
      from = to;
    }
    batch.ends.push_back(static_cast<uint32_t>(batch.curves.size()));
  }
  return batch;
}

struct Painted {
  Target32 target{kW, kH};
  uint64_t writes = 0;
};

// A fill under the batch and one over it, so the batch's pass counts.
void Paint(bool antiAlias, int threads, const std::function<void(CScanConverter&)>& batch, Painted& out) {
  CScanConverter sc(BoxOf(kW, kH), antiAlias, &out.target.dib);
  if (antiAlias) sc.SetMatrix(QuarterScale(), nullptr);
  sc.renderThreads = threads;
  const int32_t unit = antiAlias ? 4 : 1;
  FillShape(sc, Rectangle(10 * unit, 10 * unit, 90 * unit, 70 * unit), kGreen);
  sc.AdvancePass();
  batch(sc);
  FillShape(sc, Rectangle(100 * unit, 60 * unit, 150 * unit, 110 * unit), kRed);
  sc.Render();
  out.writes = sc.pixelWrites;
}

void ExpectSamePicture(bool antiAlias, const std::function<void(CScanConverter&)>& oneByOne,
                       const std::function<void(CScanConverter&)>& batch, const char* what) {
  Painted reference, without;
  Paint(antiAlias, 1, oneByOne, reference);
  Paint(antiAlias, 1, [](CScanConverter&) {}, without);
  ASSERT_NE(reference.target.pixels, without.target.pixels) << what << " paint";
  for (int threads : {1, 2, 5, 16}) {
    Painted many;
    Paint(antiAlias, threads, batch, many);
    EXPECT_EQ(many.target.pixels, reference.target.pixels)
        << what << (antiAlias ? ", anti-aliased, " : ", aliased, ") << threads << " threads";
    EXPECT_EQ(many.writes, reference.writes);
  }
}

TEST(ScanMany, ShapesFilledAtOnceOnSeveralThreadsPaintWhatOneChainPaints) {
  const FillStyle fill = SolidFill(kBlue);
  for (bool antiAlias : {false, true}) {
    const std::vector<Curve> curves = RandomBlobs(antiAlias ? 7 : 3, antiAlias ? 4 : 1, 1500);
    auto chain = [&](CScanConverter& sc) {
      if (!sc.BeginFill(&fill, nullptr, curves[0].start, EdgeKind::NonZero)) return;
      for (const Curve& c : curves) {
        sc.MoveTo(c.start);
        if (c.isLine)
          sc.LineTo(c.end);
        else
          sc.CurveTo(c.control, c.end);
      }
    };
    ExpectSamePicture(antiAlias, chain, [&](CScanConverter& sc) { sc.FillMany(fill, curves); }, "blobs");
  }
}

TEST(ScanMany, ChainsBetweenTwoFillsBuiltAtOnceOnSeveralThreadsPaintWhatOneByOnePaints) {
  // Rings of blobs between fills of a few colours and none, as a
  // gradient's band edges are.
  const FillStyle fills[] = {SolidFill(kBlue), SolidFill(kRed), SolidFill(Colour(200, 120, 40))};
  auto sideOf = [&](size_t k) -> const FillStyle* { return k % 4 == 3 ? nullptr : &fills[k % 4]; };
  for (bool antiAlias : {false, true}) {
    const std::vector<Curve> curves = RandomBlobs(antiAlias ? 11 : 5, antiAlias ? 4 : 1, 600);
    auto oneByOne = [&](CScanConverter& sc) {
      for (size_t k = 0; k < curves.size(); ++k) {
        const Curve& c = curves[k];
        if (!sc.BeginFill(sideOf(k / 4), sideOf(k / 4 + 1), c.start, EdgeKind::TwoSided)) continue;
        if (c.isLine)
          sc.LineTo(c.end);
        else
          sc.CurveTo(c.control, c.end);
      }
    };
    auto atOnce = [&](CScanConverter& sc) {
      std::vector<SidedCurve> chains;
      for (size_t k = 0; k < curves.size(); ++k) {
        SidedCurve chain;
        chain.curve = curves[k];
        if (sc.FillSides(sideOf(k / 4), sideOf(k / 4 + 1), EdgeKind::TwoSided, chain)) chains.push_back(chain);
      }
      sc.FillSidedCurves(chains);
    };
    ExpectSamePicture(antiAlias, oneByOne, atOnce, "rings");
  }
}

TEST(ScanMany, StrokesStrokedAtOnceOnSeveralThreadsPaintWhatOneByOnePaints) {
  const struct {
    int strokes, pieces;
    int16_t width;  // target units
    const char* what;
  } cases[] = {
      {3000, 1, 1, "short thin strokes"},
      {12, 300, 2, "long thin strokes"},
      {6, 400, 9, "long wide strokes"},
  };
  for (bool antiAlias : {false, true}) {
    for (const auto& c : cases) {
      const int32_t unit = antiAlias ? 4 : 1;
      const StrokeBatch batch = RandomStrokes(static_cast<uint32_t>(c.strokes), unit, c.strokes, c.pieces);
      const LineStyle line = SolidLine(kBlack, static_cast<int16_t>(c.width * unit));
      auto oneByOne = [&](CScanConverter& sc) {
        uint32_t begin = 0;
        for (uint32_t end : batch.ends) {
          if (sc.BeginStroke(&line, batch.curves[begin].start)) {
            for (uint32_t i = begin; i < end; ++i) {
              const Curve& piece = batch.curves[i];
              if (piece.isLine)
                sc.StrokeLineTo(piece.end);
              else
                sc.StrokeCurveTo(piece.control, piece.end);
            }
            sc.EndStroke();
          }
          begin = end;
        }
      };
      ExpectSamePicture(antiAlias, oneByOne, [&](CScanConverter& sc) { sc.StrokeMany(line, batch); }, c.what);
    }
  }
}

}  // namespace
}  // namespace penmoor::scantest
