// A Pencil release repaints the view in a few parts along the stroke and
// the edges it split; the picture must be the one a repaint of the whole
// view gives, fills of the faces between the parts and wide lines near
// them included.
#include <QImage>
#include <string>
#include <vector>

#include "editing/tools/pencil_modes.h"
#include "editing/view/offscreen_view.h"
#include "tests/editing/toolbox/tool_view_fixture.h"
#include "tests/support/assistant_fixtures.h"
#include "tests/support/planar_fixtures.h"
#include "tests/support/stroke_samples.h"

namespace penmoor {
namespace {

constexpr Point kGridOrigin{800, 800};
constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kBlue = 0x0000FF;
constexpr uint32_t kBlack = 0x000000;
constexpr int kGridCells = 14;
constexpr int32_t kGridSpacing = 300;

// A rough rectangle over the grid's middle, crossing a few dozen of its
// edges and enclosing whole squares.
std::vector<StrokePoint> RoughRectangle(int32_t inset) {
  const int32_t lo = kGridOrigin.x + inset;
  const int32_t hi = kGridOrigin.x + kGridCells * kGridSpacing - inset;
  PointBuffer samples;
  Jitter jitter(7, 12);
  SamplePolyline(samples, {{lo, lo}, {hi, lo + 10}, {hi - 10, hi}, {lo + 10, hi - 10}, {lo, lo}}, 160, jitter);
  return {samples.points, samples.points + samples.count};
}

class PencilReleaseRepaintTest : public ToolViewTest {
 protected:
  // A checkerboard of two fills under black grid lines of the given width.
  void DrawGrid(int16_t lineTwips) {
    Change([&] {
      PlanarMap& map = Group().map;
      ASSERT_EQ(LinkGridEdges(map, kGridCells, kGridSpacing, kGridOrigin, SolidFill(map, kRed),
                              SolidFill(map, kBlue)),
                0);
      // Lines of the width across the grid, one along a row of squares
      // and one across every row, so the stroke crosses and splits them.
      const uint16_t line = SolidLine(map, lineTwips, kBlack);
      const int32_t far = kGridOrigin.x + kGridCells * kGridSpacing;
      const int32_t row = kGridOrigin.y + kGridSpacing * 5 / 2;
      const int32_t column = kGridOrigin.x + kGridSpacing * 7 / 2;
      auto segment = [](int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
        return std::to_string(x0) + "," + std::to_string(y0) + " " + std::to_string(x1) + "," + std::to_string(y1);
      };
      for (const std::string& path : {segment(kGridOrigin.x, row, far, row + 200),
                                      segment(column, kGridOrigin.y, column + 300, far)}) {
        ASSERT_EQ(AddStroke(map, path, {line, 0, 0}), 0);
      }
    });
    view.InvalidateDrawing(nullptr);
    ASSERT_TRUE(view.PaintOffscreen());
  }

  // The release and its undo each repaint the view in parts, and the
  // image is then what a repaint of the whole view gives.
  void ExpectPiecewiseRepaintLikeWhole(uint8_t mode, int32_t inset) {
    tools.pencil.SetMode(mode);
    const uint32_t edges = Group().map.edgeCount;
    Stroke(RoughRectangle(inset));
    ASSERT_GT(Group().map.edgeCount, edges);
    ExpectRepaintInPartsLikeWhole("the release");
    Page().Undo();
    ExpectRepaintInPartsLikeWhole("its undo");
  }

  void ExpectRepaintInPartsLikeWhole(const char* what) {
    SCOPED_TRACE(what);
    EXPECT_GT(view.DirtyRegion().rectCount(), 1);
    ASSERT_TRUE(view.PaintOffscreen());
    const QImage parts = view.Buffer().Image().copy();
    view.InvalidateDrawing(nullptr);
    ASSERT_TRUE(view.PaintOffscreen());
    EXPECT_TRUE(parts == view.Buffer().Image());
  }

  NormalAssistant assistant_;
};

TEST_F(PencilReleaseRepaintTest, EveryModeRepaintsInPartsAsTheWholeViewWould) {
  struct Case {
    const char* what;
    uint8_t mode;
    int16_t gridLine;  // twips
    int32_t inset;     // of the stroke from the grid's sides
  };
  const Case cases[] = {
      {"straighten, thin lines", kPencilStraighten, 10, 1000},
      {"smooth, thin lines", kPencilSmooth, 10, 1000},
      {"ink, thin lines", kPencilInk, 10, 1000},
      {"ink, lines wider than the repaint margin", kPencilInk, 240, 1000},
      {"wide ink around the grid, crossing nothing", kPencilInk, 240, -400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DrawGrid(c.gridLine);
    LineStyle pen = tools.pencil.Line();
    pen.width = c.gridLine;
    tools.pencil.SetLine(pen);
    ExpectPiecewiseRepaintLikeWhole(c.mode, c.inset);
    Page().Undo();  // the grid
  }
}

}  // namespace
}  // namespace penmoor
