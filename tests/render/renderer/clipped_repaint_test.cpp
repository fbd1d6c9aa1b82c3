// A repaint of part of the view reads only the edges near that part; it
// must still paint there exactly what a repaint of the whole view paints,
// wide lines and faces just outside the part included, at any zoom.
#include <gtest/gtest.h>

#include <string>

#include "model/geometry/fixed.h"
#include "model/geometry/matrix.h"
#include "model/geometry/units.h"
#include "render/renderer/renderer.h"
#include "tests/render/renderer/dib_canvas.h"
#include "tests/render/renderer/shape_fixture.h"

namespace penmoor {
namespace {

constexpr int32_t kCanvas = 96;

struct ZoomCase {
  const char* name;
  int32_t scale;  // 16.16, twips to pixels
};

class ClippedRepaintTest : public ShapeFixture, public ::testing::WithParamInterface<ZoomCase> {
 protected:
  // Lines of several widths across and around faces of two fills.
  void DrawScene() {
    const uint16_t red = SolidFill(map, kRed);
    const uint16_t blue = SolidFill(map, kBlue);
    Square(0, 0, 200, 200, SolidLine(map, 1, kBlack), red);
    Stroke(ClockwiseSquare(60, 60, 140, 140), {SolidLine(map, 9, kGreen), red, blue});
    Stroke("0,100 200,100", {SolidLine(map, 24, kBlack), red, red});
    Stroke("100,-30 100,230", {SolidLine(map, 40, kGreen), red, red});
    Stroke("-40,-40 240,240", {SolidLine(map, 3, kBlue), red, red});
  }

  // The canvas a renderer on device clip paints at the case's zoom.
  void Paint(DibCanvas& canvas, const RECT& clip) {
    CRenderer renderer(nullptr, &clip);
    renderer.flagsA = RenderFlagsA::FullDrawing;
    renderer.scanConverter = canvas.converter.get();
    Matrix zoom;
    Matrix::SetScale(GetParam().scale, GetParam().scale, zoom);
    renderer.ConcatMatrix(zoom);
    renderer.DrawShape(map);
    renderer.FlushRaster();
  }
};

TEST_P(ClippedRepaintTest, APartPaintsAsTheWholeDoes) {
  DrawScene();
  DibCanvas whole(kCanvas, kCanvas);
  Paint(whole, RECT{0, 0, kCanvas, kCanvas});
  // Parts of several sizes swept over the view, so some edge lies just
  // outside each side of some part.
  for (int32_t size : {3, 10, 29}) {
    for (int32_t y = 0; y + size <= kCanvas; y += 7) {
      for (int32_t x = 0; x + size <= kCanvas; x += 7) {
        DibCanvas part(kCanvas, kCanvas);
        const RECT clip{x, y, x + size, y + size};
        Paint(part, clip);
        for (int32_t py = y; py < y + size; ++py) {
          for (int32_t px = x; px < x + size; ++px) {
            ASSERT_EQ(part.At(px, py), whole.At(px, py))
                << GetParam().name << " part " << x << "," << y << " size " << size << " pixel " << px << ","
                << py;
          }
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Zooms, ClippedRepaintTest,
                         ::testing::Values(ZoomCase{"actual", kFixedOne}, ZoomCase{"out", kFixedOne / 3},
                                           ZoomCase{"in", kFixedOne * 5 / 2}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace penmoor
