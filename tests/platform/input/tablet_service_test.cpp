/*
 * Drives the tablet service from end to end with synthetic Qt events and reads the results back as
 * packets. A proximity event makes the tablet known, a default context is then fetched and opened
 * on a window, and events sent to that window become packets queued for the context. The tests
 * cover the values in the packets, which events a context receives, the life of a context handle,
 * what opening refuses and what the information queries report. Service, window and context record
 * are shared through the fixture and made afresh for each test.
 */
#include "platform/input/tablet_service.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>
#include <cstring>
#include <vector>

#include "platform/input/tablet_device.h"
#include "platform/input/tablet_event_packet.h"
#include "tests/platform/input/tablet_event_fixtures.h"

namespace penmoor::input {
namespace {

using tablettest::PenSample;
using tablettest::SendProximity;
using tablettest::SendTabletEvent;

// Where a packet puts the pen on the screen, by the context's mapping.
QPointF ScreenOf(const LOGCONTEXTA& c, const TabletPacket& p) {
  // Undoes the context's scaling to get back to screen pixels. The y axis is flipped: a packet at
  // lcOutOrgY lies on the bottom edge, lcSysOrgY + lcSysExtY, and one at lcOutOrgY + lcOutExtY on
  // the top edge. The cast to double comes before the division, so fractions of a pixel survive.
  return {c.lcSysOrgX + double(p.x - c.lcOutOrgX) * c.lcSysExtX / c.lcOutExtX,
          c.lcSysOrgY + c.lcSysExtY - double(p.y - c.lcOutOrgY) * c.lcSysExtY / c.lcOutExtY};
}

class TabletServiceTest : public testing::Test {
 protected:
  // Attaching comes before the first event, since the service learns of the tablet from events
  // that Qt addresses to the application.
  void SetUp() override { service_.Attach(app_.get()); }

  // The pen comes near, so the tablet is known, and a context of the
  // default kind opens on the window.
  TabletContext OpenOnWindow(bool enable = true) {
    // Must come before the query: with no tablet known, Info answers 0 and leaves no context to
    // open.
    SendProximity(QEvent::TabletEnterProximity, stylus_.pen, 1);
    EXPECT_NE(service_.Info(WTI_DEFSYSCTX, 0, &context_), 0u);
    return service_.Open(&window_, &context_, enable);
  }

  std::vector<TabletPacket> TakeAll(TabletContext context) {
    std::vector<TabletPacket> packets(TabletPacketQueue::kCapacity);
    // Offers room for a full queue, then shrinks the vector to the count delivered, so its size is
    // the number of packets.
    packets.resize(service_.PacketsGet(context, int(packets.size()), packets.data()));
    return packets;
  }

  // First, since windows need the application.
  std::unique_ptr<QGuiApplication> app_ = tablettest::MakeOffscreenApplication<QGuiApplication>();
  // Declared after the application and before the window, so on teardown the window goes first,
  // then the service, and the application last.
  TabletService service_;
  tablettest::FakeStylus stylus_;
  QWindow window_;
  LOGCONTEXTA context_;
};

TEST_F(TabletServiceTest, WithoutATabletNothingAnswersAndNoContextOpens) {
  EXPECT_EQ(service_.Info(kTabletProbe, 0, nullptr), 0u);
  LOGCONTEXTA context;
  EXPECT_EQ(service_.Info(WTI_DEFSYSCTX, 0, &context), 0u);
  // Fills a valid context without asking the service, so the refusal below comes from the missing
  // tablet and not from a bad context.
  ASSERT_TRUE(DefaultSystemContext(context));
  EXPECT_EQ(service_.Open(&window_, &context, true), kNoTabletContext);
}

TEST_F(TabletServiceTest, APenStrokeGivesOnePacketPerEventWithPressureButtonsAndPosition) {
  const TabletContext context = OpenOnWindow();
  ASSERT_NE(context, kNoTabletContext);
  const std::vector<PenSample> stroke = {
      {{10, 20}, {110.5, 220.25}, 0.5, Qt::LeftButton, 1000},
      {{30, 25}, {130.0, 225.0}, 1.0, Qt::LeftButton, 1008},
      {{31, 26}, {131.0, 226.0}, 0.0, Qt::NoButton, 1016},
  };
  SendTabletEvent(&window_, QEvent::TabletPress, stylus_.pen, stroke[0]);
  SendTabletEvent(&window_, QEvent::TabletMove, stylus_.pen, stroke[1]);
  SendTabletEvent(&window_, QEvent::TabletRelease, stylus_.pen, stroke[2]);

  const std::vector<TabletPacket> packets = TakeAll(context);
  ASSERT_EQ(packets.size(), stroke.size());
  // Half pressure is 512 counts, full pressure is the top of the axis, and the lifted pen is 0.
  const uint32_t pressures[] = {512, uint32_t(kMaxNormalPressure), 0};
  for (size_t i = 0; i < packets.size(); ++i) {
    SCOPED_TRACE(i);
    const TabletPacket& packet = packets[i];
    EXPECT_EQ(packet.status, 0u);
    EXPECT_EQ(packet.time, stroke[i].time);
    EXPECT_EQ(packet.cursor, kPenCursor);
    EXPECT_EQ(packet.buttons, uint32_t(stroke[i].buttons.toInt()));
    EXPECT_EQ(packet.normalPressure, pressures[i]);
    EXPECT_GT(packet.altitude, 0);
    const QPointF screen = ScreenOf(context_, packet);
    // The output area has kOutputCountsPerPixel counts to a pixel, so the tolerance is one count.
    // That is how the half and quarter pixels of the first sample are checked.
    EXPECT_NEAR(screen.x(), stroke[i].global.x(), 1.0 / kOutputCountsPerPixel);
    EXPECT_NEAR(screen.y(), stroke[i].global.y(), 1.0 / kOutputCountsPerPixel);
  }
  // The tablet's y grows upward: lower on the screen is a smaller y.
  EXPECT_LT(packets[1].y, packets[0].y);
}

TEST_F(TabletServiceTest, TheEraserEndIsItsOwnCursorAndTurnsTheAltitudeNegative) {
  const TabletContext context = OpenOnWindow();
  SendTabletEvent(&window_, QEvent::TabletPress, stylus_.eraser,
                  {{5, 5}, {5, 5}, 0.25, Qt::LeftButton, 40});
  TabletPacket packet;
  ASSERT_EQ(service_.PacketsGet(context, 1, &packet), 1);
  EXPECT_EQ(packet.cursor, kEraserCursor);
  // The sign of the altitude tells the ends apart: the pen's is positive in the stroke test, the
  // eraser's negative here.
  EXPECT_LT(packet.altitude, 0);
  EXPECT_EQ(packet.buttons, 1u);  // the eraser touching acts as the left button
  EXPECT_EQ(packet.normalPressure, 256u);
}

TEST_F(TabletServiceTest, TiltsAndRotationBecomeAzimuthAltitudeAndTwist) {
  // Inputs are in degrees, expected values in tenths of a degree. Azimuth runs clockwise from the
  // top of the screen: right is 900, towards the user 1800, left 2700. Altitude is 900 when
  // upright, so a 45 degree tilt gives 450. Twist is brought into one turn: 370 degrees becomes
  // 10, or 100 tenths, and -90 becomes 270, or 2700.
  struct Case {
    float xTilt, yTilt;
    qreal rotation;
    int32_t azimuth, altitude, twist;
  };
  const Case cases[] = {
      {0, 0, 0, 0, 900, 0},        // upright
      {45, 0, 0, 900, 450, 0},     // leaning right
      {0, 45, 0, 1800, 450, 0},    // leaning towards the user
      {0, -45, 0, 0, 450, 0},      // leaning away: screen-up
      {-45, 0, 0, 2700, 450, 0},   // leaning left
      {0, 0, 370, 0, 900, 100},    // a twist past a full turn wraps
      {0, 0, -90, 0, 900, 2700},
  };
  const TabletContext context = OpenOnWindow();
  for (const Case& c : cases) {
    PenSample sample{{1, 1}, {1, 1}, 0.5, Qt::NoButton, 0, c.xTilt, c.yTilt, c.rotation};
    SendTabletEvent(&window_, QEvent::TabletMove, stylus_.pen, sample);
    TabletPacket packet;
    // Taking the packet in each round empties the queue, so the next round reads its own packet
    // and not this one.
    ASSERT_EQ(service_.PacketsGet(context, 1, &packet), 1);
    SCOPED_TRACE(testing::Message() << c.xTilt << ", " << c.yTilt << ", " << c.rotation);
    EXPECT_EQ(packet.azimuth, c.azimuth);
    EXPECT_EQ(packet.altitude, c.altitude);
    EXPECT_EQ(packet.twist, c.twist);
  }
}

TEST_F(TabletServiceTest, LeavingProximityQueuesAProximityPacketWhereThePenWasLast) {
  const TabletContext context = OpenOnWindow();
  SendTabletEvent(&window_, QEvent::TabletMove, stylus_.pen,
                  {{7, 8}, {70, 80}, 0.5, Qt::LeftButton, 500});
  // The proximity event itself carries position (0, 0) and no buttons. The packet must therefore
  // take its place from the move before it, while the left button held in that move must not carry
  // over.
  SendProximity(QEvent::TabletLeaveProximity, stylus_.pen, 520);
  const std::vector<TabletPacket> packets = TakeAll(context);
  ASSERT_EQ(packets.size(), 2u);
  EXPECT_EQ(packets[1].status & TPS_PROXIMITY, TPS_PROXIMITY);
  EXPECT_EQ(packets[1].buttons, 0u);
  EXPECT_EQ(packets[1].time, 520u);
  EXPECT_EQ(packets[1].x, packets[0].x);
  EXPECT_EQ(packets[1].y, packets[0].y);
}

TEST_F(TabletServiceTest, AContextQueuesOnlyTabletEventsOfItsOwnWindowWhileEnabled) {
  const TabletContext enabled = OpenOnWindow(true);
  QWindow other;
  const TabletContext onOther = service_.Open(&other, &context_, true);
  // Shares the window with the first context, so that being disabled is the one thing that can
  // keep its queue empty.
  const TabletContext disabled = service_.Open(&window_, &context_, false);
  SendTabletEvent(&window_, QEvent::TabletMove, stylus_.pen, {{1, 1}, {1, 1}, 0.5});
  QMouseEvent click(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  // A mouse press on the same window must add nothing: the enabled context still counts 1, from
  // the tablet move.
  QCoreApplication::sendEvent(&window_, &click);
  EXPECT_EQ(service_.PacketsPeek(enabled, 32000, nullptr), 1);
  EXPECT_EQ(service_.PacketsPeek(onOther, 32000, nullptr), 0);
  EXPECT_EQ(service_.PacketsPeek(disabled, 32000, nullptr), 0);
}

TEST_F(TabletServiceTest, AClosedContextAnswersNothingAndItsHandleIsNotReused) {
  const TabletContext context = OpenOnWindow();
  SendTabletEvent(&window_, QEvent::TabletMove, stylus_.pen, {{1, 1}, {1, 1}, 0.5});
  EXPECT_TRUE(service_.Close(context));
  // The first close ends the handle, so a second one reports failure. The queued packet goes with
  // the context, and both packet calls answer 0.
  EXPECT_FALSE(service_.Close(context));
  LOGCONTEXTA out;
  EXPECT_FALSE(service_.Get(context, &out));
  EXPECT_EQ(service_.PacketsPeek(context, 32000, nullptr), 0);
  EXPECT_EQ(service_.PacketsGet(context, 32000, nullptr), 0);
  const TabletContext next = service_.Open(&window_, &context_, true);
  EXPECT_NE(next, kNoTabletContext);
  // A caller that kept the old handle must not reach the new context by accident.
  EXPECT_NE(next, context);
}

TEST_F(TabletServiceTest, GetGivesTheContextAsOpened) {
  SendProximity(QEvent::TabletEnterProximity, stylus_.pen, 1);
  ASSERT_NE(service_.Info(WTI_DEFSYSCTX, 0, &context_), 0u);
  std::strcpy(context_.lcName, "Penmoor 42");
  const TabletContext context = service_.Open(&window_, &context_, true);
  LOGCONTEXTA out;
  ASSERT_TRUE(service_.Get(context, &out));
  EXPECT_STREQ(out.lcName, "Penmoor 42");
  // The string comparison stops at the terminator; this one covers every byte of the record,
  // including what strcpy left behind the shorter name.
  EXPECT_EQ(std::memcmp(&out, &context_, sizeof out), 0);
}

TEST_F(TabletServiceTest, OpenRefusesWhatTheLayerCannotDeliver) {
  SendProximity(QEvent::TabletEnterProximity, stylus_.pen, 1);
  // Starts from a context that opens in the other tests, so each refusal below can be put down to
  // the one change made.
  ASSERT_NE(service_.Info(WTI_DEFSYSCTX, 0, &context_), 0u);
  struct Case {
    const char* what;
    void (*spoil)(LOGCONTEXTA&);
  };
  const Case cases[] = {
      {"fewer packet fields", [](LOGCONTEXTA& c) { c.lcPktData &= ~PK_ORIENTATION; }},
      {"relative positions", [](LOGCONTEXTA& c) { c.lcPktMode = PK_X | PK_Y; }},
      {"another device", [](LOGCONTEXTA& c) { c.lcDevice = 1; }},
      {"an empty output area", [](LOGCONTEXTA& c) { c.lcOutExtX = 0; }},
      {"an empty screen area", [](LOGCONTEXTA& c) { c.lcSysExtY = 0; }},
  };
  for (const Case& c : cases) {
    // Works on a fresh copy, otherwise the faults would pile up from case to case and hide which
    // one was refused.
    LOGCONTEXTA spoilt = context_;
    c.spoil(spoilt);
    EXPECT_EQ(service_.Open(&window_, &spoilt, true), kNoTabletContext) << c.what;
  }
  EXPECT_EQ(service_.Open(nullptr, &context_, true), kNoTabletContext);
  EXPECT_EQ(service_.Open(&window_, nullptr, true), kNoTabletContext);
}

TEST_F(TabletServiceTest, InformationOfAKnownTablet) {
  SendProximity(QEvent::TabletEnterProximity, stylus_.pen, 1);
  EXPECT_NE(service_.Info(kTabletProbe, 0, nullptr), 0u);

  LOGCONTEXTA context;
  // A successful query returns the number of bytes it wrote, so the size check also guards against
  // a partly filled record.
  ASSERT_EQ(service_.Info(WTI_DEFSYSCTX, 0, &context), sizeof context);
  EXPECT_EQ(context.lcPktData, kTabletPacketData);
  const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
  EXPECT_EQ(context.lcSysExtX, desktop.width());
  EXPECT_EQ(context.lcSysExtY, desktop.height());
  // The output area is the whole desktop in finer steps, which gives packets their resolution
  // below a pixel.
  EXPECT_EQ(context.lcOutExtX, desktop.width() * kOutputCountsPerPixel);
  EXPECT_EQ(context.lcOutExtY, desktop.height() * kOutputCountsPerPixel);

  uint32_t always = 0, someCursors = 0;
  ASSERT_EQ(service_.Info(WTI_DEVICES, DVC_PKTDATA, &always), sizeof always);
  ASSERT_EQ(service_.Info(WTI_DEVICES, DVC_CSRDATA, &someCursors), sizeof someCursors);
  // Fields are reported in two masks, those always present and those that depend on the cursor.
  // Together they must make up the packet layout exactly.
  EXPECT_EQ(always | someCursors, kTabletPacketData);
  AXIS pressure;
  ASSERT_EQ(service_.Info(WTI_DEVICES, DVC_NPRESSURE, &pressure), sizeof pressure);
  EXPECT_EQ(pressure.axMin, 0);
  EXPECT_EQ(pressure.axMax, kMaxNormalPressure);
  // One device is offered, at index 0, so the next index answers 0 bytes.
  EXPECT_EQ(service_.Info(WTI_DEVICES + 1, DVC_PKTDATA, &always), 0u);

  for (uint32_t cursor : {kPenCursor, kEraserCursor, kPuckCursor}) {
    uint8_t map[kTabletButtonCount];
    ASSERT_EQ(service_.Info(WTI_CURSORS + cursor, CSR_SYSBTNMAP, map), sizeof map) << cursor;
    // Bit 0 of an entry stands for the left button. Of the first three entries just the first may
    // carry it, for each of the three cursors.
    EXPECT_EQ(map[0] & 1, 1) << "the tip is the left button";
    EXPECT_EQ(map[1] & 1, 0);
    EXPECT_EQ(map[2] & 1, 0);
  }
  uint8_t map[kTabletButtonCount];
  // Cursor indexes end at kTabletCursorCount - 1, and the first one past that answers 0.
  EXPECT_EQ(service_.Info(WTI_CURSORS + kTabletCursorCount, CSR_SYSBTNMAP, map), 0u);
}

TEST_F(TabletServiceTest, APenWithoutPressureReportsNoPressureField) {
  SendProximity(QEvent::TabletEnterProximity, stylus_.pressureless, 1);
  uint32_t always = 0, someCursors = 0;
  service_.Info(WTI_DEVICES, DVC_PKTDATA, &always);
  service_.Info(WTI_DEVICES, DVC_CSRDATA, &someCursors);
  // The pressure bit must be in neither mask. Orientation stays in the always mask although this
  // device reports position alone.
  EXPECT_EQ((always | someCursors) & PK_NORMAL_PRESSURE, 0u);
  EXPECT_NE(always & PK_ORIENTATION, 0u);
}

}  // namespace
}  // namespace penmoor::input
