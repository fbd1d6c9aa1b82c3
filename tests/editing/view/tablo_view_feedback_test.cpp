// Drag feedback: a frame shows as inverted pixels over the page, the next
// frame restores the first one's pixels, EndFeedback leaves the window as
// it was, and none of it repaints the drawing.
#include <gtest/gtest.h>

#include <QRegion>

#include "tests/editing/view/tablo_view_fixtures.h"

namespace penmoor {
namespace {

class TabloViewFeedbackTest : public SavedDrawingTest {
 protected:
  // One frame showing a solid handle at each point.
  void Frame(const std::vector<Point>& handles) {
    view.BeginFeedbackFrame();
    ASSERT_NE(view.GetFeedbackRenderer(), nullptr);
    for (const Point& p : handles) view.GetFeedbackRenderer()->DrawHandle(p, 0);
    view.EndFeedbackFrame();
    EXPECT_EQ(view.GetFeedbackRenderer(), nullptr);
  }

  // The pixels where now is before inverted; any other difference fails.
  static QRegion InvertedPixels(const QImage& before, const QImage& now) {
    QRegion inverted;
    for (int y = 0; y < now.height(); ++y) {
      for (int x = 0; x < now.width(); ++x) {
        const uint32_t was = before.pixel(x, y) & 0xFFFFFF, is = now.pixel(x, y) & 0xFFFFFF;
        if (is == was) continue;
        EXPECT_EQ(Hex(is), Hex(was ^ 0xFFFFFF)) << x << "," << y;
        inverted += QRect(x, y, 1, 1);
      }
    }
    return inverted;
  }

  // A handle is 7 pixels square around its point; allow a pixel either way.
  void ExpectHandleAt(const QRegion& inverted, Point doc) {
    const QPoint at = view.ClientOf(doc);
    const QRect core(at - QPoint(2, 2), QSize(5, 5));
    EXPECT_TRUE(inverted.contains(core)) << at.x() << "," << at.y();
  }
  void ExpectWithinHandles(const QRegion& inverted, const std::vector<Point>& docs) {
    QRegion allowed;
    for (const Point& doc : docs) allowed += QRect(view.ClientOf(doc) - QPoint(4, 4), QSize(9, 9));
    EXPECT_TRUE((inverted - allowed).isEmpty());
  }
};

TEST_F(TabloViewFeedbackTest, EachFrameInvertsItsPixelsAndRestoresThoseOfTheFrameBefore) {
  const QImage before = view.Shown();
  view.draws.clear();
  // On the white page and on the red square.
  const Point a{360, 360}, b{1440, 1440};

  view.BeginFeedback();
  EXPECT_TRUE(view.FeedbackActive());
  Frame({a});
  QRegion inverted = InvertedPixels(before, view.Shown());
  ExpectHandleAt(inverted, a);
  ExpectWithinHandles(inverted, {a});

  Frame({b});
  inverted = InvertedPixels(before, view.Shown());
  ExpectHandleAt(inverted, b);
  ExpectWithinHandles(inverted, {b});

  // Two handles at once, then a frame with nothing in it.
  Frame({a, b});
  inverted = InvertedPixels(before, view.Shown());
  ExpectHandleAt(inverted, a);
  ExpectHandleAt(inverted, b);
  Frame({});
  EXPECT_EQ(view.Shown(), before);

  Frame({a});
  view.EndFeedback();
  EXPECT_FALSE(view.FeedbackActive());
  EXPECT_EQ(view.Shown(), before);
  EXPECT_TRUE(view.draws.empty()) << "feedback never repaints the drawing";
}

TEST_F(TabloViewFeedbackTest, ADragOfEmptyFramesChangesNothingAndANewSizeGetsNewBuffers) {
  const QImage before = view.Shown();
  view.BeginFeedback();
  Frame({});
  Frame({});
  view.EndFeedback();
  EXPECT_EQ(view.Shown(), before);

  // Wider than the buffers of the first drag.
  view.resize(500, 300);
  view.SetZoom(2 * view.GetUnitZoom(), nullptr, 0);
  const QImage wide = view.Shown();
  const Point far{2800, 400};
  ASSERT_GT(view.ClientOf(far).x(), 300);
  view.BeginFeedback();
  Frame({far});
  ExpectHandleAt(InvertedPixels(wide, view.Shown()), far);
  view.EndFeedback();
  EXPECT_EQ(view.Shown(), wide);
}

}  // namespace
}  // namespace penmoor
