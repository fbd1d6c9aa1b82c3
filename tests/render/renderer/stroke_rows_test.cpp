// Rows of strokes laid out on several threads paint, byte for byte, what
// one thread laying them out row after row paints: rows of strokes of
// their own (stroked where they are laid out), rows whose strokes run on
// into the next row (joined, so adopted first), and rows added after a
// stroke already open.
#include <gtest/gtest.h>

#include <vector>

#include "model/geometry/units.h"
#include "render/renderer/hatch_fill.h"
#include "render/renderer/segment_stroker.h"
#include "render/raster/dib_section.h"
#include "render/raster/scan_converter.h"
#include "tests/render/renderer/dib_canvas.h"
#include "tests/render/renderer/recording_renderer.h"

namespace penmoor {
namespace {

constexpr int32_t kSide = 200;  // pixels, one twip each
constexpr int32_t kRows = 60;
constexpr int32_t kRowHeight = kSide / kRows * 2;

int32_t RowY(int32_t k) { return (k * kRowHeight) % (kSide - 8) + 4; }

// A zigzag of curves across the target; a joined row runs back to the
// left edge at the next row's height, where the next row starts.
void AddRow(int32_t k, bool joined, SegmentStroker& part) {
  const int32_t y = RowY(k);
  const int32_t steps = 12 + k % 5;
  Point from{joined ? 0 : 3 + k % 7, y};
  for (int32_t i = 1; i <= steps; ++i) {
    const Point to{i * (kSide - 8) / steps, y + (i % 2 ? 5 : -3)};
    Curve c;
    Curve::Set(from, {(from.x + to.x) / 2, from.y - 6}, to, c);
    part.AddCurve(c);
    from = to;
  }
  if (!joined) return;
  Curve back;
  Curve::SetLine(from, {0, RowY(k + 1)}, back);
  part.AddCurve(back);
}

struct Case {
  bool joined;     // rows run on into the next
  bool openFirst;  // a stroke is open before the rows
  const char* what;
};

std::vector<uint32_t> Paint(const Case& c, bool antiAlias, int threads, uint64_t& writes) {
  std::vector<uint32_t> pixels(size_t(kSide) * kSide, kDibWhite);
  DibSection dib{reinterpret_cast<uint8_t*>(pixels.data()), kSide, kSide, kSide * 4, 32, nullptr, nullptr};
  CScanConverter converter(RECT{0, 0, kSide, kSide}, antiAlias, &dib);
  converter.renderThreads = threads;
  RecordingRenderer renderer;
  renderer.scanConverter = &converter;
  LineStyle line{};
  line.kind = kLineSolid;
  line.colour = 0xFF000000;
  line.width = 1;
  {
    SegmentStroker stroker(renderer, line);
    if (c.openFirst) {
      Curve lead;
      Curve::SetLine({2, 2}, {0, 4}, lead);
      stroker.AddCurve(lead);
    }
    StrokeRows(&converter, kRows, stroker, [&](int32_t k, SegmentStroker& part) { AddRow(k, c.joined, part); });
  }
  renderer.FlushRaster();
  writes = converter.pixelWrites;
  return pixels;
}

TEST(StrokeRowsTest, RowsOnSeveralThreadsPaintWhatOneThreadPaints) {
  const Case cases[] = {
      {false, false, "rows of their own"},
      {true, false, "rows joined to the next"},
      {false, true, "rows after an open stroke"},
  };
  for (const Case& c : cases) {
    for (bool antiAlias : {false, true}) {
      uint64_t oneWrites = 0;
      const std::vector<uint32_t> one = Paint(c, antiAlias, 1, oneWrites);
      int painted = 0;
      for (uint32_t p : one) painted += (p & 0xFFFFFF) != kDibWhite;
      ASSERT_GT(painted, kSide * 4) << c.what << ": the rows paint";
      for (int threads : {2, 5, 16}) {
        uint64_t writes = 0;
        EXPECT_EQ(Paint(c, antiAlias, threads, writes), one)
            << c.what << (antiAlias ? ", anti-aliased, " : ", aliased, ") << threads << " threads";
        EXPECT_EQ(writes, oneWrites) << c.what;
      }
    }
  }
}

}  // namespace
}  // namespace penmoor
