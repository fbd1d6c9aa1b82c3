// Marks drawn over the drawing: handles, the selection frame, shading.
#include <gtest/gtest.h>

#include "model/geometry/units.h"
#include "tests/render/renderer/recording_renderer.h"
#include "tests/render/renderer/shape_fixture.h"

namespace penmoor {
namespace {

// Checks the marks painted over a drawing by reading back what reaches a RecordingDevice or the
// renderer's own call log. Handles and shading go straight to the device in pixels, so those tests
// pass a device in and set a zoom that tells drawing units from pixels. The selection frame takes
// another way: it arrives in DrawPath as an outline with a line style, and needs no device.
TEST(RendererMarksTest, HandlesTakeTheirSizeBrushAndShapeFromTheFlags) {
  struct Case {
    uint32_t flags;
    int32_t span;  // pixels across
    int32_t pen;
    HandleBrush brush;
    bool ellipse;
  };
  // The two lowest bits are read together as one value: 0x02 gives an ellipse, while 0x03 gives a
  // rectangle again.
  const Case cases[] = {
      {0x00, 7, 1, HandleBrush::Black, false},
      {0x10, 9, 1, HandleBrush::White, false},
      {0x40, 11, 2, HandleBrush::Black, false},
      {0x30, 9, 1, HandleBrush::Hollow, false},
      {0x02, 7, 1, HandleBrush::Black, true},
      {0x12, 9, 1, HandleBrush::White, true},
      {0x03, 7, 1, HandleBrush::Black, false},
  };
  for (const Case& c : cases) {
    RecordingDevice device;
    RecordingRenderer r(&device);
    Matrix zoom;
    Matrix::SetScale(2 * kFixedOne, 2 * kFixedOne, zoom);
    r.ConcatMatrix(zoom);
    r.DrawHandle({50, 50}, c.flags);
    ASSERT_EQ(device.handles.size(), 1u);
    const HandleFigure& h = device.handles[0];
    // The centre (50, 50) lands on pixel 100 at a zoom of 2. A span of 7 halves to 3, so the
    // figure runs from 97 to 103 with both ends included, hence the + 1 in the height check.
    const int32_t half = c.span / 2;
    EXPECT_EQ(h.rect.left, 100 - half) << c.flags;
    EXPECT_EQ(h.rect.right, 100 + half) << c.flags;
    EXPECT_EQ(h.rect.bottom - h.rect.top + 1, c.span) << c.flags;
    EXPECT_EQ(h.penWidth, c.pen) << c.flags;
    EXPECT_EQ(h.brush, c.brush) << c.flags;
    EXPECT_EQ(h.ellipse, c.ellipse) << c.flags;
    EXPECT_EQ(r.drawnBounds, (Rect{100 - half, 100 + half, 100 - half, 100 + half})) << c.flags;
  }
}

TEST(RendererMarksTest, WithoutADeviceNothingIsPaintedDirectly) {
  RecordingRenderer r;
  r.DrawHandle({5, 5}, 0);
  r.ShadeRect({0, 10, 0, 10});
  EXPECT_TRUE(Rect::IsEmpty(r.drawnBounds));
}

TEST(RendererMarksTest, ShadingCoversTheRectangleOnTheDevice) {
  RecordingDevice device;
  RecordingRenderer r(&device);
  Matrix zoom;
  Matrix::SetScale(3 * kFixedOne, 3 * kFixedOne, zoom);
  r.ConcatMatrix(zoom);
  // Rect lists xmin, xmax, ymin, ymax, but RECT is left, top, right, bottom: x 10 to 20 becomes 30
  // to 60, y 30 to 40 becomes 90 to 120.
  r.ShadeRect({10, 20, 30, 40});
  ASSERT_EQ(device.shaded.size(), 1u);
  EXPECT_EQ(device.shaded[0].left, 30);
  EXPECT_EQ(device.shaded[0].top, 90);
  EXPECT_EQ(device.shaded[0].right, 60);
  EXPECT_EQ(device.shaded[0].bottom, 120);
}

TEST(RendererMarksTest, TheSelectionFrameIsATwoPixelLineInTheSelectionPattern) {
  RecordingRenderer full;
  full.DrawSelectionFrame({0, 100, 0, 50});
  EXPECT_EQ(full.calls, std::vector<std::string>{"path line -2 #FF000000 mode 3"});
  EXPECT_EQ(full.paths[0], "0,0 100,0 100,50 0,50 0,0");

  RecordingRenderer outline;
  // Clears the FullDrawing flag that the recording renderer's constructor sets, which turns the
  // frame's mode from 3 to 0.
  outline.flagsA = 0;
  outline.DrawSelectionFrame({0, 100, 0, 50});
  EXPECT_EQ(outline.calls, std::vector<std::string>{"path line -2 #FF000000 mode 0"});
}

}  // namespace
}  // namespace penmoor
