// Off-screen painting: what each paint redraws into the image, that the
// window shows the same pixels as a full redraw, and when the image is
// made, dropped or refused.
#include "editing/view/offscreen_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/gdi/device_context.h"

namespace penmoor {
namespace {

constexpr QSize kTotal(400, 300);
constexpr int kCell = 10;

// Draws a checkerboard of coloured cells fixed to device coordinates and
// records the clip box (device pixels of the content) of every OnDraw.
class RecordingView : public COffscreenView, public DocumentView {
 public:
  RecordingView() {
    resize(200, 150);
    SetScrollSizes(kTotal, {}, {});
    show();
  }
  DocumentView& AsDocumentView() override { return *this; }
  void OnUpdate(DocumentView*, intptr_t) override {}

  void OnDraw(DeviceContext& dc) override {
    const QRect clip = ToQRect(dc.GetClipBox());
    draws.push_back(clip);
    for (int y = clip.top() / kCell * kCell; y <= clip.bottom(); y += kCell) {
      for (int x = clip.left() / kCell * kCell; x <= clip.right(); x += kCell) {
        const auto shade = static_cast<uint8_t>((x * 7 + y * 13) & 0xFF);
        dc.FillRect({x, y, x + kCell, y + kCell}, RGB(shade, uint8_t(255 - shade), uint8_t(x ^ y)));
      }
    }
  }
  int32_t ScreenBitsPerPixel() const override { return screenBits; }

  // The client area as the window shows it.
  QImage Shown() { return grab(ClientRect()).toImage().convertToFormat(QImage::Format_RGB32); }
  // Client rectangle r in the content's device pixels.
  QRect Content(const QRect& r) const { return r.translated(GetDeviceScrollPosition()); }

  std::vector<QRect> draws;
  int32_t screenBits = 32;
};

class FakeSettings : public OffscreenSettings {
 public:
  bool offscreen = true;
  bool sixteenBit = true;
  bool OffscreenEnabled() const override { return offscreen; }
  bool SixteenBitOffscreen() const override { return sixteenBit; }
};

class OffscreenViewTest : public testing::Test {
 protected:
  void SetUp() override { SetOffscreenSettings(&settings_); }
  void TearDown() override { SetOffscreenSettings(nullptr); }
  FakeSettings settings_;
};

TEST_F(OffscreenViewTest, FirstPaintDrawsTheWholeClientOnce) {
  RecordingView view;
  const QImage first = view.Shown();
  ASSERT_TRUE(view.Buffer().HasBitmap());
  EXPECT_EQ(view.Buffer().BitsPerPixel(), 32);
  EXPECT_EQ(view.Buffer().Image().size(), view.ClientRect().size());
  EXPECT_EQ(view.draws, (std::vector<QRect>{view.Content(view.ClientRect())}));
  view.draws.clear();
  EXPECT_EQ(view.Shown(), first);
  EXPECT_TRUE(view.draws.empty()) << "a clean image is only copied";
}

TEST_F(OffscreenViewTest, InvalidatedRectsRedrawOnTheirOwnUnlessTheirBoxCostsLess) {
  RecordingView view;
  view.ScrollToPosition({20, 30});
  view.Shown();
  view.draws.clear();
  const RECT a{10, 20, 50, 60}, b{70, 5, 90, 25};
  view.InvalidateDrawing(&a);
  view.Shown();
  EXPECT_EQ(view.draws, (std::vector<QRect>{view.Content(QRect(10, 20, 40, 40))}));

  view.draws.clear();
  view.InvalidateDrawing(&a);
  view.InvalidateDrawing(&b);
  view.Shown();
  EXPECT_EQ(view.draws, (std::vector<QRect>{view.Content(QRect(70, 5, 20, 20)), view.Content(QRect(10, 20, 40, 40))}));

  // Rects so near that a pass saved outweighs the pixels between them.
  view.draws.clear();
  const RECT near{52, 20, 60, 60};
  view.InvalidateDrawing(&a);
  view.InvalidateDrawing(&near);
  view.Shown();
  EXPECT_EQ(view.draws, (std::vector<QRect>{view.Content(QRect(10, 20, 50, 40))}));

  // Past the client area only the image's part is drawn.
  view.draws.clear();
  const RECT beyond{-20, -20, 30, 30};
  view.InvalidateDrawing(&beyond);
  view.Shown();
  EXPECT_EQ(view.draws, (std::vector<QRect>{view.Content(QRect(0, 0, 30, 30))}));
}

TEST_F(OffscreenViewTest, ScrollingRedrawsOnlyTheUncoveredStrip) {
  struct Case {
    QSize delta;
    // The strips, in client pixels of a w x h client area.
    std::vector<QRect> (*strips)(int w, int h);
  };
  const Case cases[] = {
      {{0, 10}, [](int w, int h) { return std::vector<QRect>{QRect(0, h - 10, w, 10)}; }},
      {{0, -10}, [](int w, int) { return std::vector<QRect>{QRect(0, 0, w, 10)}; }},
      {{10, 0}, [](int w, int h) { return std::vector<QRect>{QRect(w - 10, 0, 10, h)}; }},
      {{-10, 0}, [](int, int h) { return std::vector<QRect>{QRect(0, 0, 10, h)}; }},
      // An L-shaped strip is redrawn as its two arms, not its box.
      {{7, -5}, [](int w, int h) { return std::vector<QRect>{QRect(0, 0, w, 5), QRect(w - 7, 5, 7, h - 5)}; }},
  };
  for (const Case& c : cases) {
    RecordingView view;
    view.ScrollToPosition({50, 50});
    view.Shown();
    view.draws.clear();
    ASSERT_TRUE(view.OnScrollBy(c.delta, true));
    view.Shown();
    const QSize client = view.ClientRect().size();
    std::vector<QRect> strips = c.strips(client.width(), client.height());
    for (QRect& strip : strips) strip = view.Content(strip);
    EXPECT_EQ(view.draws, strips)
        << c.delta.width() << "," << c.delta.height();

    RecordingView fresh;
    fresh.ScrollToPosition(view.GetDeviceScrollPosition());
    EXPECT_EQ(view.Shown(), fresh.Shown()) << c.delta.width() << "," << c.delta.height();
  }
}

TEST_F(OffscreenViewTest, ResizeDropsTheImageAndTheNextPaintMakesOneOfTheNewSize) {
  RecordingView view;
  view.Shown();
  ASSERT_TRUE(view.Buffer().HasBitmap());
  view.resize(260, 190);
  EXPECT_FALSE(view.Buffer().HasBitmap());
  view.draws.clear();
  view.Shown();
  EXPECT_EQ(view.Buffer().Image().size(), view.ClientRect().size());
  EXPECT_EQ(view.draws, (std::vector<QRect>{view.Content(view.ClientRect())}));
}

TEST_F(OffscreenViewTest, OffscreenOffPaintsDirectlyWithTheSamePixels) {
  RecordingView buffered;
  const QImage expected = buffered.Shown();
  settings_.offscreen = false;
  RecordingView direct;
  EXPECT_EQ(direct.Shown(), expected);
  EXPECT_FALSE(direct.Buffer().HasBitmap());
  EXPECT_EQ(direct.draws.back(), direct.Content(direct.ClientRect()));
}

TEST_F(OffscreenViewTest, ImageDepthFollowsTheScreenAndTheSixteenBitSetting) {
  struct Case {
    int32_t screenBits;
    bool sixteenBit;
    int32_t imageBits;  // 0: no image, the view paints directly
  };
  const Case cases[] = {
      {32, true, 32}, {24, true, 32}, {16, true, 16}, {16, false, 32},
      {8, true, 0},  // a palette screen without an application palette
  };
  for (const Case& c : cases) {
    settings_.sixteenBit = c.sixteenBit;
    RecordingView view;
    view.screenBits = c.screenBits;
    view.Shown();
    EXPECT_EQ(view.Buffer().BitsPerPixel(), c.imageBits) << c.screenBits << " " << c.sixteenBit;
    EXPECT_EQ(view.Enabled(), c.imageBits != 0) << c.screenBits;
    EXPECT_FALSE(view.draws.empty()) << "the client is drawn either way";
  }
}

TEST_F(OffscreenViewTest, ResetFreesEveryViewAndEnablesOffscreenPaintingAgain) {
  RecordingView first;
  RecordingView refused;
  first.Shown();
  refused.screenBits = 8;
  refused.Shown();
  ASSERT_TRUE(first.Buffer().HasBitmap());
  ASSERT_FALSE(refused.Enabled());

  refused.screenBits = 32;  // the display changed mode
  COffscreenView::ResetOffscreenBuffers();
  EXPECT_FALSE(first.Buffer().HasBitmap());
  EXPECT_TRUE(first.DirtyRegion().isEmpty());
  EXPECT_TRUE(refused.Enabled());
  refused.Shown();
  EXPECT_EQ(refused.Buffer().BitsPerPixel(), 32);
}

}  // namespace
}  // namespace penmoor
