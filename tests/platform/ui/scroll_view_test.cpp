// The scroll view: sizes and clamped positions, the bars the total size
// needs, scroll bar steps through OnScrollBy, the paint sequence and the
// input hooks.
#include "platform/ui/scroll_view.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <string>
#include <vector>

#include "platform/gdi/device_context.h"

namespace penmoor {
namespace {

// Drives a 200 by 150 scroll view and checks its position, bars, painting and input through a
// subclass that records what the hooks receive. The fixture shows the view; tests then set a total
// size and act on it by direct calls, scroll bar actions or Qt events sent synchronously. Scroll
// requests, client sizes and other hook calls go to separate lists, so each can be compared in
// order. Tests that compare the event list clear it first, since showing or scrolling the view may
// already have added entries.
class RecordingScrollView : public ScrollView, public DocumentView {
 public:
  DocumentView& AsDocumentView() override { return *this; }
  void OnUpdate(DocumentView*, intptr_t) override {}

  bool OnScrollBy(QSize delta, bool doScroll) override {
    // Recorded before the decision, so a refused request is listed too. A refusal skips the base
    // class, which leaves the position as it was.
    scrollCalls.push_back(delta);
    return refuseScrolling ? false : ScrollView::OnScrollBy(delta, doScroll);
  }
  bool OnEraseBkgnd(DeviceContext&) override {
    events.push_back("erase");
    // Returning false does not stop the paint: the paint test still expects a draw after the
    // erase.
    return false;
  }
  void OnDraw(DeviceContext& dc) override {
    events.push_back("draw");
    // Clip and origin are copied out here so the test can compare them once painting is over.
    drawClip = ToQRect(dc.GetClipBox());
    drawOrigin = QPoint(dc.ViewportOrigin().x, dc.ViewportOrigin().y);
  }
  void OnSize(int32_t cx, int32_t cy) override { sizes.push_back(QSize(cx, cy)); }
  void OnLButtonDown(uint32_t flags, QPoint point) override { Note("down", flags, point); }
  void OnLButtonUp(uint32_t flags, QPoint point) override { Note("up", flags, point); }
  void OnMouseMove(uint32_t flags, QPoint point) override { Note("move", flags, point); }
  bool OnSetCursor() override {
    events.push_back("cursor");
    return true;
  }
  void OnKeyDown(int key, bool, uint32_t flags) override { Note("key " + std::to_string(key), flags, {}); }
  void OnChar(const QString& text, uint32_t flags) override { Note("char " + text.toStdString(), flags, {}); }

  // Makes one comparable line per call: "down" with flags 5 at (5, 6) becomes "down 5 5,6". Key
  // and character calls pass an empty point, which reads "0,0".
  void Note(const std::string& what, uint32_t flags, QPoint point) {
    events.push_back(what + " " + std::to_string(flags) + " " + std::to_string(point.x()) + "," +
                     std::to_string(point.y()));
  }

  std::vector<QSize> scrollCalls;
  std::vector<QSize> sizes;
  std::vector<std::string> events;
  QRect drawClip;
  QPoint drawOrigin;
  bool refuseScrolling = false;
};

class ScrollViewTest : public testing::Test {
 protected:
  void SetUp() override {
    view_.resize(200, 150);
    // A child widget counts as visible only while its parent is shown, so the bar checks depend on
    // this.
    view_.show();
    QCoreApplication::processEvents();
  }
  // Taken from the bar's size hint because its thickness depends on the widget style.
  int BarWidth() { return view_.VerticalBar().sizeHint().width(); }
  int BarHeight() { return view_.HorizontalBar().sizeHint().height(); }
  RecordingScrollView view_;
};

TEST_F(ScrollViewTest, ShowsTheBarsTheTotalSizeNeeds) {
  struct Case {
    QSize total;
    bool horizontal, vertical;
  };
  // The third case needs no vertical bar until the horizontal one takes
  // its height.
  const Case cases[] = {
      {{150, 100}, false, false}, {{400, 100}, true, false}, {{400, 149}, true, true},
      {{100, 300}, false, true},  {{400, 300}, true, true},  {{200, 150}, false, false},
  };
  // The cases share one view, so each starts with the bars the previous one left. The last total
  // equals the full area exactly and must remove both.
  for (const Case& c : cases) {
    view_.SetScrollSizes(c.total, {}, {});
    EXPECT_EQ(view_.HorizontalBar().isVisible(), c.horizontal) << c.total.width() << "x" << c.total.height();
    EXPECT_EQ(view_.VerticalBar().isVisible(), c.vertical) << c.total.width() << "x" << c.total.height();
    // Each bar takes space from the other direction: a total of 400x100 shows only the horizontal
    // bar, so the client keeps its width of 200 and loses the bar's height from 150.
    const QSize client(200 - (c.vertical ? BarWidth() : 0), 150 - (c.horizontal ? BarHeight() : 0));
    EXPECT_EQ(view_.ClientRect(), QRect(QPoint(0, 0), client));
    EXPECT_EQ(view_.sizes.back(), client) << "OnSize follows the client area";
  }
}

TEST_F(ScrollViewTest, PositionIsClampedToTheScrollableRange) {
  view_.SetScrollSizes({400, 300}, {100, 100}, {10, 10});
  const QSize client = view_.ClientRect().size();
  // The furthest position puts the end of the total at the client's edge. Both bars show here, so
  // the horizontal limit is 200 plus the width of the vertical bar.
  const QPoint limit(400 - client.width(), 300 - client.height());
  view_.ScrollToPosition({1000, 1000});
  EXPECT_EQ(view_.GetDeviceScrollPosition(), limit);
  EXPECT_EQ(view_.HorizontalBar().value(), limit.x());
  // The axes are clamped separately: -5 becomes 0 while 20 stays.
  view_.ScrollToPosition({-5, 20});
  EXPECT_EQ(view_.GetDeviceScrollPosition(), QPoint(0, 20));

  // From x = 0 a step of -10 clamps back to 0, and nothing moves vertically, so the answer is
  // false.
  EXPECT_FALSE(view_.OnScrollBy({-10, 0}, true)) << "already at the left edge";
  EXPECT_TRUE(view_.OnScrollBy({15, -30}, false));
  EXPECT_EQ(view_.GetDeviceScrollPosition(), QPoint(0, 20)) << "doScroll false only answers";
  // From (0, 20) the target is (15, -10), which clamps to (15, 0).
  EXPECT_TRUE(view_.OnScrollBy({15, -30}, true));
  EXPECT_EQ(view_.GetDeviceScrollPosition(), QPoint(15, 0));

  // A smaller total pulls the position back; one that fits resets it.
  view_.ScrollToPosition(limit);
  // A width of 250 still exceeds the client, so both bars stay and only the horizontal limit
  // shrinks; y keeps its old limit.
  view_.SetScrollSizes({250, 300}, {100, 100}, {10, 10});
  EXPECT_EQ(view_.GetDeviceScrollPosition(), QPoint(250 - view_.ClientRect().width(), limit.y()));
  view_.SetScrollSizes({100, 100}, {}, {});
  EXPECT_EQ(view_.GetDeviceScrollPosition(), QPoint(0, 0));
}

TEST_F(ScrollViewTest, MissingPageAndLineSizesDeriveFromTheTotal) {
  view_.SetScrollSizes({400, 300}, {}, {});
  // The page is a tenth of the total and the line a tenth of the page: 400 gives 40 and 4, 300
  // gives 30 and 3.
  EXPECT_EQ(view_.PageSize(), QSize(40, 30));
  EXPECT_EQ(view_.LineSize(), QSize(4, 3));
  EXPECT_EQ(view_.VerticalBar().pageStep(), 30);
  EXPECT_EQ(view_.VerticalBar().singleStep(), 3);
}

TEST_F(ScrollViewTest, BarArrowsAndPageClicksScrollThroughOnScrollBy) {
  view_.SetScrollSizes({400, 300}, {100, 80}, {10, 8});
  view_.VerticalBar().triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(view_.GetDeviceScrollPosition(), QPoint(0, 8));
  view_.HorizontalBar().triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(view_.GetDeviceScrollPosition(), QPoint(100, 8));
  view_.HorizontalBar().triggerAction(QAbstractSlider::SliderSingleStepSub);
  EXPECT_EQ(view_.GetDeviceScrollPosition(), QPoint(90, 8));
  // Each action asks for one axis only, by the line or page size: 8 down, 100 right, then 10 left,
  // ending at (90, 8).
  EXPECT_EQ(view_.scrollCalls, (std::vector<QSize>{{0, 8}, {100, 0}, {-10, 0}}));

  // A view that refuses keeps its position, and the bar shows it.
  view_.refuseScrolling = true;
  // Unrefused, this page step would reach 88. The action moves the slider itself, so the bar has
  // to be set back to 8 to agree with the view.
  view_.VerticalBar().triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(view_.GetDeviceScrollPosition(), QPoint(90, 8));
  EXPECT_EQ(view_.VerticalBar().value(), 8);
}

TEST_F(ScrollViewTest, AWheelNotchScrollsThreeLinesAndShiftTurnsItSideways) {
  view_.SetScrollSizes({400, 300}, {100, 80}, {10, 8});
  auto turn = [&](Qt::KeyboardModifiers modifiers) {
    // Qt gives wheel angles in eighths of a degree, so 120 is the usual 15-degree notch; a
    // negative y scrolls down. The pixel delta is left empty, so only the angle counts.
    QWheelEvent wheel(QPointF(5, 5), view_.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&view_, &wheel);
  };
  turn(Qt::NoModifier);
  // Three lines of 8 make 24; with Shift the same turn moves three columns of 10 and leaves y at
  // 24.
  EXPECT_EQ(view_.GetDeviceScrollPosition(), QPoint(0, 24));
  turn(Qt::ShiftModifier);
  EXPECT_EQ(view_.GetDeviceScrollPosition(), QPoint(30, 24));
}

TEST_F(ScrollViewTest, PaintErasesThenDrawsFromTheScrollPosition) {
  view_.SetScrollSizes({400, 300}, {}, {});
  view_.ScrollToPosition({30, 40});
  view_.events.clear();
  // repaint() paints before it returns, whereas update() would only queue the paint.
  view_.repaint();
  EXPECT_EQ(view_.events, (std::vector<std::string>{"erase", "draw"}));
  // The origin moves by the negated position, so document point (30, 40) lands in the client's top
  // left corner. The clip is in document coordinates and thus starts at (30, 40).
  EXPECT_EQ(view_.drawOrigin, QPoint(-30, -40));
  EXPECT_EQ(view_.drawClip, view_.ClientRect().translated(30, 40));
}

TEST_F(ScrollViewTest, InputArrivesInClientCoordinatesWithFlags) {
  view_.events.clear();
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 6), view_.mapToGlobal(QPointF(5, 6)), Qt::LeftButton,
                    Qt::LeftButton, Qt::ShiftModifier);
  QCoreApplication::sendEvent(&view_, &press);
  // A move changes no button, so the button is none while the held buttons still include the left
  // one; the flags come from the held state. The release below holds none and reports 0.
  QMouseEvent move(QEvent::MouseMove, QPointF(7, 8), view_.mapToGlobal(QPointF(7, 8)), Qt::NoButton,
                   Qt::LeftButton, Qt::ControlModifier);
  QCoreApplication::sendEvent(&view_, &move);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(9, 10), view_.mapToGlobal(QPointF(9, 10)),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&view_, &release);
  QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier, "A");
  QCoreApplication::sendEvent(&view_, &key);
  const std::vector<std::string> expected = {
      "down 5 5,6",  // kMouseLeft | kMouseShift
      "cursor",
      "move 9 7,8",  // kMouseLeft | kMouseControl
      "up 0 9,10",
      "key " + std::to_string(Qt::Key_A) + " 4 0,0",
      "char A 4 0,0",
  };
  EXPECT_EQ(view_.events, expected);
}

// Alt and Meta make window keys, not characters; an input method's
// commit is typed; Tab stays in the view.
TEST_F(ScrollViewTest, CharactersComeFromPlainKeysAndInputMethods) {
  view_.events.clear();
  // The event carries the text "x", so it is the modifier, not missing text, that must hold back
  // the character. Neither Alt nor Meta shows in the flags.
  QKeyEvent alt(QEvent::KeyPress, Qt::Key_X, Qt::AltModifier, "x");
  QCoreApplication::sendEvent(&view_, &alt);
  QKeyEvent meta(QEvent::KeyPress, Qt::Key_X, Qt::MetaModifier, "x");
  QCoreApplication::sendEvent(&view_, &meta);
  QInputMethodEvent commit;
  // The committed string arrives in a single OnChar call, with no key call before it.
  commit.setCommitString(QString::fromUtf8("\u00e9t\u00e9"));
  QCoreApplication::sendEvent(&view_, &commit);
  // Qt normally uses Tab to move the focus; here both the key and its character must reach the
  // view.
  QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, "\t");
  QCoreApplication::sendEvent(&view_, &tab);
  const std::string key = "key " + std::to_string(Qt::Key_X);
  EXPECT_EQ(view_.events, (std::vector<std::string>{key + " 0 0,0", key + " 0 0,0", "char \u00e9t\u00e9 0 0,0",
                                                     "key " + std::to_string(Qt::Key_Tab) + " 0 0,0",
                                                     "char \t 0 0,0"}));
}

}  // namespace
}  // namespace penmoor
