// The brush-shaped cursor: the footprint at screen size as a checkerboard
// around the hot spot, shown in place of the application's cursor unless
// the brush follows pressure; any change of the brush makes it anew.
#include <gtest/gtest.h>

#include <QBitmap>
#include <QGuiApplication>
#include <QImage>

#include "editing/toolbox/brush_cursor.h"
#include "editing/toolbox/tool_set.h"
#include "editing/tools/tool_ids.h"
#include "tests/editing/toolbox/tool_fakes.h"

namespace penmoor {
namespace {

// The covered pixels of a cursor's row and column through the hot spot.
struct Extent {
  // Each number is a count of covered pixels along one line, not a distance between outer edges,
  // so a gap in the footprint would lower it.
  int across;
  int down;
};

bool Covers(const QImage& mask, int x, int y) { return mask.pixelIndex(x, y) == 1; }

Extent CoveredThroughHotSpot(const QCursor& cursor) {
  // Converted to one bit per pixel so that pixelIndex gives 0 or 1 for Covers.
  const QImage mask = cursor.mask().toImage().convertToFormat(QImage::Format_Mono);
  Extent extent{0, 0};
  for (int i = 0; i < kBrushCursorSize; ++i) {
    extent.across += Covers(mask, i, kBrushCursorHotSpot) ? 1 : 0;
    extent.down += Covers(mask, kBrushCursorHotSpot, i) ? 1 : 0;
  }
  return extent;
}

TEST(BrushCursor, IsTheFootprintAtScreenSizeAroundTheHotSpot) {
  struct Case {
    const char* what;
    BrushShape shape;
    int32_t factor;
    Extent extent;
  } cases[] = {
      {"a 20-pixel ellipse", kInitialBrushShape, kFixedOne, {20, 20}},
      {"at half pressure", kInitialBrushShape, kFixedHalf, {10, 10}},
      {"a 10 by 6 rectangle", {kBrushRectangle, 0, kFixedOne, 10, 6, 0}, kFixedOne, {10, 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QCursor cursor = MakeBrushCursor(c.shape, c.factor);
    EXPECT_EQ(cursor.hotSpot(), QPoint(kBrushCursorHotSpot, kBrushCursorHotSpot));
    const Extent extent = CoveredThroughHotSpot(cursor);
    // One pixel of slack lets an edge fall on either side of a pixel boundary.
    EXPECT_NEAR(extent.across, c.extent.across, 1);
    EXPECT_NEAR(extent.down, c.extent.down, 1);
  }
}

TEST(BrushCursor, ShowsBlackAndWhiteInTurnInsideAndNothingOutside) {
  const QCursor cursor = MakeBrushCursor(kInitialBrushShape, kFixedOne);
  const QImage mask = cursor.mask().toImage().convertToFormat(QImage::Format_Mono);
  const QImage bits = cursor.bitmap().toImage().convertToFormat(QImage::Format_Mono);
  const int c = kBrushCursorHotSpot;
  EXPECT_FALSE(Covers(mask, 0, 0));
  // With Qt's cursors a bitmap bit of 0 under a mask bit of 0 is transparent. A set bit there
  // would not be, so both images are checked.
  EXPECT_EQ(bits.pixelIndex(0, 0), 0) << "transparent";
  // Neighbours across and down must differ and the diagonal one must match, which makes a
  // checkerboard. The pixels are compared with each other, so the test does not fix which colour
  // the hot spot has.
  EXPECT_NE(bits.pixelIndex(c, c), bits.pixelIndex(c + 1, c));
  EXPECT_NE(bits.pixelIndex(c, c), bits.pixelIndex(c, c + 1));
  EXPECT_EQ(bits.pixelIndex(c, c), bits.pixelIndex(c + 1, c + 1));
}

class BrushCursorRequest : public testing::Test {
 protected:
  // Puts a known cursor on Qt's override stack; without one, overrideCursor returns null and
  // Request would read through it. TearDown takes off just one, so a tool must replace the top
  // cursor and not add another.
  void SetUp() override { QGuiApplication::setOverrideCursor(Qt::ArrowCursor); }
  void TearDown() override { QGuiApplication::restoreOverrideCursor(); }

  // What OnSetCursor asked the cache for and what the screen then shows.
  Qt::CursorShape Request(CBrushTool& tool) {
    // Emptied first, so that the list holds only what this one request asked for.
    host_.cursors.clear();
    EXPECT_TRUE(tool.OnSetCursor(nullptr, {0, 0}));
    return QGuiApplication::overrideCursor()->shape();
  }

  tooltest::FakeHost host_;
  ToolSet tools_;
};

TEST_F(BrushCursorRequest, TheBrushShowsItsShapeUnlessItFollowsPressure) {
  EXPECT_EQ(Request(tools_.brush), Qt::BitmapCursor);
  // The same cursor is asked for with and without pressure, so only the shape on the screen tells
  // the two apart.
  EXPECT_EQ(host_.cursors, std::vector<int32_t>{kCursorPressureBrush});

  tools_.brush.SetUsePressure(true);
  // The request before left the brush's bitmap on the screen. Setting the arrow again lets the
  // next check show that no new bitmap was put there.
  QGuiApplication::changeOverrideCursor(Qt::ArrowCursor);
  EXPECT_EQ(Request(tools_.brush), Qt::ArrowCursor) << "the fixed pressure cursor of the cache";
  EXPECT_EQ(host_.cursors, std::vector<int32_t>{kCursorPressureBrush});

  Request(tools_.stylusEraser);
  EXPECT_EQ(host_.cursors, std::vector<int32_t>{kCursorPressureEraser});
}

TEST_F(BrushCursorRequest, AChangedBrushGetsANewCursor) {
  Request(tools_.eraser);
  // The eraser starts with the 20-pixel shape. Asking for its cursor before the change matters: a
  // cursor kept from this request would still measure 20 afterwards, not 8.
  EXPECT_EQ(CoveredThroughHotSpot(*QGuiApplication::overrideCursor()).across, 20);
  tools_.eraser.SetShape({kBrushRectangle, 0, kFixedOne, 8, 8, 0});
  Request(tools_.eraser);
  EXPECT_EQ(CoveredThroughHotSpot(*QGuiApplication::overrideCursor()).across, 8);
}

}  // namespace
}  // namespace penmoor
