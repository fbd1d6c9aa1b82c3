// The editor's tablet calls over the platform, fed with synthetic tablet
// events from fake pens, delivered the way Qt delivers them to a view:
// through the top-level window to the view widget inside it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <vector>

#include "editing/tools/tablet_binding.h"
#include "tests/platform/input/tablet_event_fixtures.h"

namespace penmoor {
namespace {

using tablettest::PenSample;
using tablettest::SendProximity;

class TabletPacketsTest : public testing::Test {
 protected:
  TabletPacketsTest() {
    frame_.resize(400, 300);
    view_->setGeometry(50, 40, 200, 100);
    frame_.show();
  }
  ~TabletPacketsTest() override { UnloadWintab(); }

  // The start-up probe finds no tablet yet but loads the layer, which
  // then learns of the tablet when the pen comes near.
  void StartUpThenBringNear(const QPointingDevice& device) {
    EXPECT_EQ(WTInfoA(kTabletProbe, 0, nullptr), 0u);
    SendProximity(QEvent::TabletEnterProximity, device, 990);
    EXPECT_NE(WTInfoA(kTabletProbe, 0, nullptr), 0u);
  }

  // A context as the view opens one on activation.
  TabletContext OpenViewContext() {
    LOGCONTEXTA context;
    if (WTInfoA(WTI_DEFSYSCTX, 0, &context) == 0) return kNoTabletContext;
    std::snprintf(context.lcName, sizeof context.lcName, "Penmoor %li",
                  reinterpret_cast<long>(view_));
    context.lcPktData = kTabletPacketData;
    context.lcPktMode = 0;
    context.lcBtnUpMask = context.lcBtnDnMask;
    return WTOpenA(view_, &context, true);
  }

  // A pen sample at a point of the view, sent to the frame's window.
  void Send(QEvent::Type type, const QPointingDevice& device, QPoint inView, qreal pressure,
            Qt::MouseButtons buttons, ulong time) {
    const PenSample sample{view_->mapTo(&frame_, inView), view_->mapToGlobal(QPointF(inView)),
                           pressure, buttons, time};
    tablettest::SendTabletEvent(frame_.windowHandle(), type, device, sample);
  }

  // Where a packet puts the pen in the view, by the context's mapping.
  QPointF InView(TabletContext context, const TabletPacket& p) {
    LOGCONTEXTA c;
    EXPECT_TRUE(WTGetA(context, &c));
    const QPointF screen(
        c.lcSysOrgX + double(p.x - c.lcOutOrgX) * c.lcSysExtX / c.lcOutExtX,
        c.lcSysOrgY + c.lcSysExtY - double(p.y - c.lcOutOrgY) * c.lcSysExtY / c.lcOutExtY);
    return view_->mapFromGlobal(screen);
  }

  std::unique_ptr<QApplication> app_ = tablettest::MakeOffscreenApplication<QApplication>();
  tablettest::FakeStylus stylus_;
  QWidget frame_;
  QWidget* view_ = new QWidget(&frame_);
};

TEST_F(TabletPacketsTest, WithoutATabletTheCallsAnswerNothingAndTheMouseAloneWorks) {
  EXPECT_EQ(WTInfoA(kTabletProbe, 0, nullptr), 0u);
  EXPECT_FALSE(TabletHasPressure());
  EXPECT_EQ(OpenViewContext(), kNoTabletContext);
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), view_->mapToGlobal(QPointF(5, 5)),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(view_, &press);
  EXPECT_EQ(WTPacketsGet(kNoTabletContext, 32000, nullptr), 0);
  EXPECT_EQ(WTPacketsPeek(kNoTabletContext, 32000, nullptr), 0);
}

TEST_F(TabletPacketsTest, PenAndEraserStrokesOverTheViewComeOutAsPackets) {
  StartUpThenBringNear(stylus_.pen);
  EXPECT_TRUE(TabletHasPressure());
  const TabletContext context = OpenViewContext();
  ASSERT_NE(context, kNoTabletContext);

  struct Sample {
    QEvent::Type type;
    const QPointingDevice* device;
    QPoint inView;
    qreal pressure;
    Qt::MouseButtons buttons;
    uint32_t cursor;
    uint32_t normalPressure;
  };
  const Sample samples[] = {
      {QEvent::TabletPress, &stylus_.pen, {10, 10}, 0.5, Qt::LeftButton, kPenCursor, 512},
      {QEvent::TabletMove, &stylus_.pen, {20, 15}, 0.75, Qt::LeftButton, kPenCursor, 767},
      {QEvent::TabletRelease, &stylus_.pen, {25, 18}, 0, Qt::NoButton, kPenCursor, 0},
      {QEvent::TabletMove, &stylus_.eraser, {30, 30}, 0, Qt::NoButton, kEraserCursor, 0},
      {QEvent::TabletPress, &stylus_.eraser, {30, 30}, 1, Qt::LeftButton, kEraserCursor, 1023},
      {QEvent::TabletRelease, &stylus_.eraser, {31, 30}, 0, Qt::NoButton, kEraserCursor, 0},
  };
  ulong time = 1000;
  for (const Sample& s : samples) Send(s.type, *s.device, s.inView, s.pressure, s.buttons, time++);

  // The eraser test's look: every packet, none removed.
  TabletPacket run[255];
  const int count = WTPacketsPeek(context, 255, run);
  ASSERT_EQ(count, int(std::size(samples))) << "one packet per pen sample";
  EXPECT_EQ(WTPacketsPeek(context, 32000, nullptr), count);
  for (int i = 0; i < count; ++i) {
    SCOPED_TRACE(i);
    const Sample& s = samples[i];
    EXPECT_EQ(run[i].time, 1000u + i);
    EXPECT_EQ(run[i].cursor, s.cursor);
    EXPECT_EQ(run[i].buttons, uint32_t(s.buttons.toInt()));
    EXPECT_EQ(run[i].normalPressure, s.normalPressure);
    EXPECT_EQ(run[i].altitude < 0, s.cursor == kEraserCursor);
    const QPointF inView = InView(context, run[i]);
    EXPECT_NEAR(inView.x(), s.inView.x(), 0.1);
    EXPECT_NEAR(inView.y(), s.inView.y(), 0.1);
  }

  // Discard the oldest two, then take the next one.
  EXPECT_EQ(WTPacketsGet(context, 2, nullptr), 2);
  TabletPacket next;
  ASSERT_EQ(WTPacketsGet(context, 1, &next), 1);
  EXPECT_EQ(next.time, 1002u);

  SendProximity(QEvent::TabletLeaveProximity, stylus_.eraser, 1100);
  TabletPacket rest[32];
  ASSERT_EQ(WTPacketsGet(context, 32, rest), 4);
  EXPECT_EQ(rest[3].status & TPS_PROXIMITY, TPS_PROXIMITY);
  EXPECT_EQ(rest[3].buttons, 0u);

  EXPECT_TRUE(WTClose(context));
  Send(QEvent::TabletMove, stylus_.pen, {1, 1}, 0.5, Qt::LeftButton, 1200);
  EXPECT_EQ(WTPacketsGet(context, 32000, nullptr), 0);
}

TEST_F(TabletPacketsTest, APenWithoutPressureIsATabletWithoutPressure) {
  StartUpThenBringNear(stylus_.pressureless);
  EXPECT_FALSE(TabletHasPressure());
}

}  // namespace
}  // namespace penmoor
