/*
 * Tests the waiting and polling a view does while a tool tracks the mouse, and the choice between
 * pen tip and eraser end on a tablet. Time and pointer come from a scripted source installed
 * globally for one test, while one test runs on the live source with real Qt events. The tablet
 * tests put plain functions behind the library loader; these reach the running test's queue and
 * settings through a static pointer, which the fixture sets before a context opens and clears at
 * the end. The last fixture sends a scripted pen through the platform's own tablet layer instead.
 */
#include "editing/view/view_tracking.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <cstring>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "editing/tools/tablet_binding.h"
#include "model/geometry/units.h"
#include "platform/input/input_source.h"
#include "platform/input/scripted_input_source.h"
#include "tests/platform/input/tablet_event_fixtures.h"

namespace penmoor {
namespace {

constexpr Qt::MouseButtons kLeft = Qt::LeftButton;

// A widget that counts the input its handlers get.
class CountingWidget : public QWidget {
 public:
  // The handlers count and do nothing else, so an event dropped on its way to the widget shows as
  // a counter that stays put.
  int keys = 0;
  int mouseEvents = 0;

 protected:
  void keyPressEvent(QKeyEvent*) override { ++keys; }
  void mousePressEvent(QMouseEvent*) override { ++mouseEvents; }
  void mouseReleaseEvent(QMouseEvent*) override { ++mouseEvents; }
};

// A view of 15 twips to the pixel (1440 twips an inch at 96 pixels), so a
// hundredth of an inch is 14 twips and a drag starts beyond 56 twips,
// 3.7 pixels.
class FakeView final : public TrackedView {
 public:
  FakeView() {
    // The widget sits away from the screen origin so that screen and client points differ. With
    // the client area at (100, 50), a screen point of (200, 150) is client (100, 100) and document
    // (1500, 1500).
    widget.setGeometry(100, 50, 400, 300);
    Matrix::SetScale(15 * kFixedOne, 15 * kFixedOne, clientToDoc);
  }

  Matrix ClientToDocMatrix() const override { return clientToDoc; }
  QWidget& TrackedWindow() override { return widget; }
  int32_t UnitsPerHundredth() const override { return 14; }
  ViewTabletState& Tablet() override { return tablet; }

  // The document point of a screen point.
  Point DocOf(QPoint global) {
    // Asking the widget for its offset, not assuming 100 and 50, keeps the expected points right
    // if the window system places the window elsewhere.
    const QPoint client = widget.mapFromGlobal(global);
    Point doc;
    Matrix::TransformPoint(clientToDoc, {client.x(), client.y()}, doc);
    return doc;
  }

  CountingWidget widget;
  Matrix clientToDoc;
  ViewTabletState tablet;
};

// Installs a source for one test and goes back to the live one after.
class SourceScope {
 public:
  // Keeps a plain pointer to the source, so the source must outlive the scope. The tests declare
  // the source first; the scope is then destroyed first and the pointer is gone before the source
  // is.
  explicit SourceScope(InputSource& source) { SetInputSource(&source); }
  ~SourceScope() { SetInputSource(nullptr); }
};

// ---- Press, drag, hold, release ----

const QPoint kPress{200, 150};

// One script and the answer WaitDragOrHold must give for it. The press itself is not in the
// script; the test puts it in front at time 0.
struct DragCase {
  const char* what;
  // Each step gives a time in milliseconds, a screen position and the buttons held from then on.
  std::vector<InputStep> afterPress;
  int expected;
};

// At 15 twips a pixel, 4 pixels are 60 twips and pass the limit of 56, while 3 pixels are 45 and
// do not. The move by (3, 3) covers about 64 twips along the diagonal and still counts as held, so
// the limit applies to each axis by itself. For the hold, 500 ms is still too early and 600 ms is
// late enough, even if the pointer has moved by then.
const DragCase kDragCases[] = {
    {"a move of 4 pixels across is a drag, even early", {{100, kPress + QPoint(4, 0), kLeft}},
     kDragged},
    {"a move of 4 pixels up is a drag", {{100, kPress + QPoint(0, -4), kLeft}}, kDragged},
    {"3 pixels is within 4/100 inch: held", {{100, kPress + QPoint(3, 3), kLeft}}, kHeld},
    {"held past 500 ms, then moved: a hold", {{600, kPress + QPoint(10, 0), kLeft}}, kHeld},
    {"released at 500 ms, before the hold counts", {{500, kPress, Qt::NoButton}}, kReleased},
    {"a move after the release counts for nothing",
     {{50, kPress, Qt::NoButton}, {100, kPress + QPoint(10, 0), Qt::NoButton}}, kReleased},
};

TEST(WaitDragOrHoldTest, TellsADragAHoldAndAReleaseApart) {
  for (const DragCase& c : kDragCases) {
    FakeView view;
    // The wait is entered with the button already down, so each script begins with the press at
    // time 0.
    std::vector<InputStep> steps = {{0, kPress, kLeft}};
    steps.insert(steps.end(), c.afterPress.begin(), c.afterPress.end());
    ScriptedInputSource source(steps);
    SourceScope scope(source);
    EXPECT_EQ(WaitDragOrHold(view, view.DocOf(kPress)), c.expected) << c.what;
    // After a release the button must also read as up for the caller's next poll, or a tool would
    // go on tracking a finished click.
    if (c.expected == kReleased) {
      EXPECT_FALSE(StillDown(view)) << c.what;
    }
    // The bound is loose on purpose: a loop that sleeps between steps stays far below it, and one
    // that polls without waiting passes it.
    EXPECT_LT(source.PollCount(), 200u) << c.what << ": the loop waits, it does not spin";
  }
}

TEST(TrackingTest, TheMouseComesInDocumentTwips) {
  FakeView view;
  // With the client area at (100, 50) this screen point is client (10, 10), hence document (150,
  // 150).
  ScriptedInputSource source({{0, {110, 60}, kLeft}});
  SourceScope scope(source);
  Point doc;
  GetMousePos(view, doc);
  const QPoint client = view.widget.mapFromGlobal(QPoint(110, 60));
  EXPECT_EQ(doc, (Point{15 * client.x(), 15 * client.y()}));
}

// ---- Input to the view while a tool tracks (live) ----

TEST(TrackingTest, KeysAndMouseEventsForTheViewReachNoHandlerWhileTheButtonIsDown) {
  // sendEvent runs the handler at once, while postEvent queues the event until something
  // dispatches the queue. The posted events below are therefore delivered, or dropped, inside
  // StillDown, WaitForInput or processEvents, which is where the test looks.
  FakeView view;
  CountingWidget other;
  view.widget.show();
  other.show();
  CurrentInputSource();  // the live source reads the events from here on
  // sendEvent leaves the event with its caller, so it can live on the stack. The events posted
  // below are allocated with new because the queue takes them over and deletes them.
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(kPress), Qt::LeftButton,
                    kLeft, Qt::NoModifier);
  QCoreApplication::sendEvent(&view.widget, &press);
  ASSERT_EQ(view.widget.mouseEvents, 1) << "the press itself starts the tracking";

  QCoreApplication::postEvent(&view.widget,
                              new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
  QCoreApplication::postEvent(&other,
                              new QKeyEvent(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, "b"));
  // This poll dispatches both queued keys. The second widget shows that they really were
  // delivered, so the zero for the view means its key was dropped and not that it is still
  // waiting.
  EXPECT_TRUE(StillDown(view));
  EXPECT_EQ(view.widget.keys, 0) << "a key typed during the drag is dropped";
  EXPECT_EQ(other.keys, 1) << "other widgets still get theirs";

  QCoreApplication::postEvent(&view.widget,
                              new QKeyEvent(QEvent::KeyPress, Qt::Key_C, Qt::NoModifier, "c"));
  CurrentInputSource().WaitForInput();
  EXPECT_EQ(view.widget.keys, 0) << "dropped between polls too";

  // The first button argument is the one that changed and the second is the set still held, so a
  // release of the left button carries LeftButton and then NoButton.
  QCoreApplication::postEvent(
      &view.widget, new QMouseEvent(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(kPress),
                                    Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
  EXPECT_FALSE(StillDown(view));
  EXPECT_EQ(view.widget.mouseEvents, 1) << "the release ends the drag without reaching the view";

  QCoreApplication::postEvent(&view.widget,
                              new QKeyEvent(QEvent::KeyPress, Qt::Key_D, Qt::NoModifier, "d"));
  // With the tracking over, an ordinary dispatch must reach the handler, which proves that the
  // dropping ends with the release.
  QCoreApplication::processEvents();
  EXPECT_EQ(view.widget.keys, 1) << "after the release the view gets its keys again";
}

// ---- The tablet, through a fake library ----

// A tablet whose queue, capabilities and button maps a test sets, and
// which records the context opened on it.
struct FakeTablet {
  // Neither orientation nor pressure is reported at first; a test that needs them adds the bits
  // before it activates the tablet.
  uint32_t packetData = PK_STATUS | PK_TIME | PK_CURSOR | PK_BUTTONS | PK_X | PK_Y;
  uint32_t cursorData = 0;
  LOGCONTEXTA defaultContext;
  std::map<uint32_t, std::vector<uint8_t>> buttonMaps;  // by cursor
  // Lets a test see whether a button map is kept after its first read or asked for again with each
  // packet.
  int buttonMapReads = 0;
  std::deque<TabletPacket> queue;
  int opens = 0;
  int closes = 0;
  // A copy of the context from the latest open. Another open overwrites it, so a test must save
  // what it wants to compare later.
  LOGCONTEXTA opened;
  QObject* openedWindow = nullptr;
  bool openedEnabled = false;
  // Raised before it is handed out: the first context is 41, the next 42, so each open has a
  // handle of its own.
  TabletContext lastHandle = 40;

  // The library calls are plain functions without room for an object, so they find the tablet of
  // the running test here. It must be set before any of them is called.
  static inline FakeTablet* current = nullptr;
};

// Follows the library's way of answering: the size is returned in any case and the value is copied
// only if there is a buffer, so a null buffer asks for the size alone.
template <typename T>
uint32_t Answer(const T& value, void* out) {
  if (out != nullptr) std::memcpy(out, &value, sizeof value);
  return sizeof value;
}

uint32_t FakeInfo(uint32_t category, uint32_t index, void* out) {
  FakeTablet& t = *FakeTablet::current;
  if (category == WTI_DEFSYSCTX) return Answer(t.defaultContext, out);
  if (category == WTI_DEVICES && index == DVC_PKTDATA) return Answer(t.packetData, out);
  if (category == WTI_DEVICES && index == DVC_CSRDATA) return Answer(t.cursorData, out);
  // Each cursor has its own category, counted up from WTI_CURSORS, so the difference is the
  // cursor's number and the key of its map.
  if (category >= WTI_CURSORS && index == CSR_SYSBTNMAP) {
    ++t.buttonMapReads;
    // Works on a copy that is padded with zeros to the full button count, so tests can list just
    // the first buttons. A cursor without a map answers all zeros.
    std::vector<uint8_t> map = t.buttonMaps[category - WTI_CURSORS];
    map.resize(kTabletButtonCount);
    if (out != nullptr) std::memcpy(out, map.data(), map.size());
    return uint32_t(map.size());
  }
  return 0;
}
TabletContext FakeOpen(QObject* window, const LOGCONTEXTA* context, bool enable) {
  FakeTablet& t = *FakeTablet::current;
  ++t.opens;
  t.opened = *context;
  t.openedWindow = window;
  t.openedEnabled = enable;
  return ++t.lastHandle;
}
bool FakeClose(TabletContext) { return ++FakeTablet::current->closes, true; }
// Takes packets from the front, oldest first, and removes them. A null buffer removes them just
// the same, which discards them; the result is the number taken.
int FakePacketsGet(TabletContext, int maxPackets, TabletPacket* packets) {
  std::deque<TabletPacket>& queue = FakeTablet::current->queue;
  int n = 0;
  for (; n < maxPackets && !queue.empty(); ++n) {
    if (packets != nullptr) packets[n] = queue.front();
    queue.pop_front();
  }
  return n;
}
// Gives back the context as it was opened, whatever the handle, so later changes to defaultContext
// do not show here.
bool FakeGet(TabletContext, LOGCONTEXTA* out) { return *out = FakeTablet::current->opened, true; }
// Unlike FakePacketsGet it leaves the queue as it is. With a null buffer it just counts, up to
// maxPackets.
int FakePacketsPeek(TabletContext, int maxPackets, TabletPacket* packets) {
  const std::deque<TabletPacket>& queue = FakeTablet::current->queue;
  const int n = std::min(maxPackets, int(queue.size()));
  if (packets != nullptr) std::copy(queue.begin(), queue.begin() + n, packets);
  return n;
}

class FakeTabletLoader final : public TabletLibraryLoader {
 public:
  // The library only has to be a pointer that is not null. The address of a member serves for
  // that, and the loader's own methods do not look behind it.
  input::TabletLibrary* Load() override { return reinterpret_cast<input::TabletLibrary*>(&handle_); }
  TabletProc Find(input::TabletLibrary*, const TabletEntryName& entry) override {
    // Entries are found by ordinal. Each function must have exactly the signature its caller casts
    // back to, since the cast to TabletProc hides a mismatch from the compiler.
    const std::map<uint16_t, TabletProc> calls = {
        {kWTInfoAEntry.ordinal, reinterpret_cast<TabletProc>(&FakeInfo)},
        {kWTOpenAEntry.ordinal, reinterpret_cast<TabletProc>(&FakeOpen)},
        {kWTCloseEntry.ordinal, reinterpret_cast<TabletProc>(&FakeClose)},
        {kWTPacketsGetEntry.ordinal, reinterpret_cast<TabletProc>(&FakePacketsGet)},
        {kWTGetAEntry.ordinal, reinterpret_cast<TabletProc>(&FakeGet)},
        {kWTPacketsPeekEntry.ordinal, reinterpret_cast<TabletProc>(&FakePacketsPeek)},
    };
    // An ordinal that is not in the table throws, so a library call newly used by the binding
    // fails loudly until it is added here.
    return calls.at(entry.ordinal);
  }
  void Free(input::TabletLibrary*) override {}

 private:
  char handle_ = 0;
};

// Packets of the pen (altitude up) and of the eraser end (altitude down),
// hovering or touching.
TabletPacket Packet(int32_t altitude, uint32_t buttons, uint32_t cursor = kPenCursor) {
  TabletPacket p;
  p.cursor = cursor;
  p.buttons = buttons;
  p.altitude = altitude;
  return p;
}
// Buttons is a bit set: 1 is the first button, which the fixture maps to the left mouse button for
// both pen and eraser. A touch therefore counts as a left click and a hover does not.
const TabletPacket kPenHover = Packet(450, 0);
const TabletPacket kPenTouch = Packet(450, 1);
const TabletPacket kEraserHover = Packet(-450, 0, kEraserCursor);
const TabletPacket kEraserTouch = Packet(-450, 1, kEraserCursor);

class TabletTrackingTest : public testing::Test {
 protected:
  TabletTrackingTest() {
    FakeTablet::current = &tablet_;
    UseTabletLibraryLoader(loader_);
    SetTabletFound(true);
    tablet_.buttonMaps[kPenCursor] = {kSystemButtonLeft, kSystemButtonRight};
    tablet_.buttonMaps[kEraserCursor] = {kSystemButtonLeft};
    // The two masks differ so that a test can tell that the mask for releases is replaced by the
    // one for presses.
    tablet_.defaultContext.lcBtnDnMask = 0x5;
    tablet_.defaultContext.lcBtnUpMask = 0x3;
    // Both axes have 16 tablet units to a screen pixel: 12800 / 800 and 9600 / 600.
    tablet_.defaultContext.lcOutExtX = 12800;
    tablet_.defaultContext.lcOutExtY = 9600;
    tablet_.defaultContext.lcSysExtX = 800;
    tablet_.defaultContext.lcSysExtY = 600;
  }
  // The body runs before the members are destroyed, so the global pointers let go of the clock,
  // the loader and the tablet while these still exist.
  ~TabletTrackingTest() override {
    SetInputSource(nullptr);
    SetTabletFound(false);
    UseTabletLibraryLoader(PlatformTabletLoader());
    FakeTablet::current = nullptr;
  }

  // A tablet whose packets tell the eraser end, and a view holding a
  // context on it.
  void OpenWithOrientation() {
    // The bit has to be there before the activation, which is when the view's capabilities are
    // read.
    tablet_.packetData |= PK_ORIENTATION;
    ActivateTablet(view_, true);
    ASSERT_NE(view_.tablet.context, kNoTabletContext);
  }

  // A clock that reads 1000 ms at first; waits land on each of the times.
  void UseClock(std::vector<uint32_t> times) {
    std::vector<InputStep> steps;
    for (uint32_t t : times) steps.push_back({t, kPress, Qt::NoButton});
    // The steps hold no button and keep one position, so they move nothing but the time. The
    // member keeps the source alive after this call returns.
    clock_ = std::make_unique<ScriptedInputSource>(steps, 1000);
    SetInputSource(clock_.get());
  }
  // Waits for an exact match, so the time must be one given to UseClock that has not passed yet;
  // otherwise the loop does not end.
  void WaitUntil(uint32_t time) {
    while (clock_->TickCount() != time) clock_->WaitForInput();
  }

  FakeTablet tablet_;
  FakeTabletLoader loader_;
  FakeView view_;
  std::unique_ptr<ScriptedInputSource> clock_;
};

TEST_F(TabletTrackingTest, ActivationOpensAContextOfTheEditorsKindOnTheViewsWindow) {
  tablet_.cursorData = PK_NORMAL_PRESSURE;
  OpenWithOrientation();
  EXPECT_EQ(tablet_.opens, 1);
  EXPECT_EQ(tablet_.openedWindow, &view_.widget);
  EXPECT_TRUE(tablet_.openedEnabled);
  const LOGCONTEXTA& c = tablet_.opened;
  EXPECT_EQ(c.lcPktData, 0x15E6u);
  EXPECT_EQ(c.lcPktMode, 0u);
  EXPECT_EQ(c.lcBtnDnMask, 0x5u);
  EXPECT_EQ(c.lcBtnUpMask, 0x5u) << "releases are reported for the buttons whose presses are";
  EXPECT_EQ(c.lcOutExtX, 12800) << "the rest comes from the default context";
  // Copied into a string because c refers to the tablet's record, which the second view's
  // activation overwrites.
  const std::string name = c.lcName;
  // rfind with position 0 can match only at the start, which makes this a test for the prefix.
  EXPECT_EQ(name.rfind("Penmoor ", 0), 0u) << name;
  EXPECT_EQ(view_.tablet.hasPressure, 1);
  EXPECT_EQ(view_.tablet.hasOrientation, 1);

  FakeView other;
  ActivateTablet(other, true);
  EXPECT_NE(tablet_.opened.lcName, name) << "each view names its own context";

  ActivateTablet(view_, true);
  EXPECT_EQ(tablet_.opens, 2) << "an open context stays";
  ActivateTablet(view_, false);
  EXPECT_EQ(tablet_.closes, 1);
  EXPECT_EQ(view_.tablet.context, kNoTabletContext);
  ActivateTablet(view_, false);
  EXPECT_EQ(tablet_.closes, 1) << "nothing more to close";
}

TEST_F(TabletTrackingTest, CapabilitiesComeFromBothDeviceAnswers) {
  struct Case {
    uint32_t packetData, cursorData;
    int32_t pressure, orientation;
  };
  // Pressure and orientation may each be named by the device's packet data or by its cursor data;
  // either answer is enough.
  const Case cases[] = {{0, 0, 0, 0},
                        {PK_NORMAL_PRESSURE, 0, 1, 0},
                        {0, PK_NORMAL_PRESSURE | PK_ORIENTATION, 1, 1},
                        {PK_ORIENTATION, 0, 0, 1}};
  for (const Case& c : cases) {
    tablet_.packetData = c.packetData;
    tablet_.cursorData = c.cursorData;
    // A fresh view for each case: one with an open context would keep it, and the new answers
    // would not be read.
    FakeView view;
    ActivateTablet(view, true);
    EXPECT_EQ(view.tablet.hasPressure, c.pressure) << c.packetData << " " << c.cursorData;
    EXPECT_EQ(view.tablet.hasOrientation, c.orientation) << c.packetData << " " << c.cursorData;
  }
}

TEST_F(TabletTrackingTest, WithoutATabletNothingOpensNothingIsFlushedAndThePenIsNeverInverted) {
  SetTabletFound(false);
  tablet_.packetData |= PK_ORIENTATION;
  // With a tablet these packets would mean the eraser. All three must still be there at the end,
  // since without a tablet no call may touch the queue.
  tablet_.queue = {kEraserHover, kEraserTouch, kEraserTouch};
  ActivateTablet(view_, true);
  EXPECT_EQ(tablet_.opens, 0);
  EXPECT_FALSE(IsPenInverted(view_));
  FlushTabletQueue(view_.tablet.context);
  UpkeepEraserMemory(view_);
  EXPECT_EQ(tablet_.queue.size(), 3u);
}

TEST_F(TabletTrackingTest, AFlushEmptiesTheQueue) {
  OpenWithOrientation();
  // A large number, so that a flush which stopped after a first batch would leave some behind.
  tablet_.queue.assign(300, kPenTouch);
  FlushTabletQueue(view_.tablet.context);
  EXPECT_TRUE(tablet_.queue.empty());
}

TEST_F(TabletTrackingTest, ALeftClickIsAButtonMappedToTheLeftButtonAndTheMapIsReadOncePerCursor) {
  // Bit n of the packet's buttons belongs to entry n of the map. Buttons 2 is entry 1, which
  // includes the left button; 8 is entry 3, left again; 5 is entries 0 and 2, right and middle, so
  // no left click.
  tablet_.buttonMaps[kPuckCursor] = {kSystemButtonRight, kSystemButtonLeft | kSystemButtonRight,
                                     kSystemButtonMiddle, kSystemButtonLeft};
  struct Case {
    uint32_t buttons;
    bool leftClick;
  };
  const Case cases[] = {{0, false}, {1, false}, {2, true}, {4, false}, {8, true}, {5, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(IsLeftClickPacket(Packet(0, c.buttons, kPuckCursor)), c.leftClick) << c.buttons;
  }
  EXPECT_EQ(tablet_.buttonMapReads, 1);
  EXPECT_TRUE(IsLeftClickPacket(kPenTouch));
  EXPECT_EQ(tablet_.buttonMapReads, 2) << "another cursor, another map";
}

// What the press decides from the queued packets.
struct InvertedCase {
  const char* what;
  bool remembered;  // the eraser was seen just before
  std::vector<TabletPacket> queue;
  bool inverted;
  size_t kept;  // packets left for the tool
};

// Packets ahead of the press are dropped except for the last one. In the first case the press is
// the third of four packets, so one hover goes and three packets stay. A packet after the press
// tells which end it is; if the press is the newest, its own altitude does not count and the
// memory answers. Without a left click just the newest packet stays.
const InvertedCase kInvertedCases[] = {
    {"the eraser end touches and moves", false,
     {kEraserHover, kEraserHover, kEraserTouch, kEraserTouch}, true, 3},
    {"the pen tip touches and moves", true, {kPenHover, kPenTouch, kPenTouch}, false, 3},
    {"the pen turned over after touching", false, {kPenTouch, kEraserTouch}, true, 2},
    {"the press packet is the newest: the memory answers", true, {kPenHover, kPenTouch}, true, 2},
    {"... and without memory", false, {kEraserHover, kEraserTouch}, false, 2},
    {"no left click at all: the memory answers", true, {kEraserHover, kPenHover}, true, 1},
    {"an empty queue: the memory answers", false, {}, false, 0},
};

TEST_F(TabletTrackingTest, APressFindsTheEraserEndInThePacketsAfterThePressPacket) {
  OpenWithOrientation();
  for (const InvertedCase& c : kInvertedCases) {
    // One hover sets or clears the memory, so no round inherits the answer of the round before.
    tablet_.queue = {c.remembered ? kEraserHover : kPenHover};
    UpkeepEraserMemory(view_);
    tablet_.queue.assign(c.queue.begin(), c.queue.end());
    EXPECT_EQ(IsPenInverted(view_), c.inverted) << c.what;
    EXPECT_EQ(tablet_.queue.size(), c.kept) << c.what << ": the queue keeps the packet before the press";
  }
}

TEST_F(TabletTrackingTest, ADeviceWithoutOrientationNeverSelectsTheEraser) {
  ActivateTablet(view_, true);
  ASSERT_NE(view_.tablet.context, kNoTabletContext);
  // The altitudes say eraser, but a device that does not report orientation must not have them
  // believed.
  tablet_.queue = {kEraserHover, kEraserTouch, kEraserTouch};
  EXPECT_FALSE(IsPenInverted(view_));
  UpkeepEraserMemory(view_);
  EXPECT_TRUE(tablet_.queue.empty()) << "pointer moves drop its packets";
  tablet_.queue = {kEraserTouch};
  EXPECT_FALSE(IsPenInverted(view_));
}

TEST_F(TabletTrackingTest, ThePointerMovesKeepTheEraserInMemoryFor200MsAfterItsPackets) {
  OpenWithOrientation();
  // The eraser is seen at 1000, where the clock starts. At 1200 exactly 200 ms have passed and it
  // still counts; at 1201 it is forgotten.
  UseClock({1150, 1200, 1201});
  tablet_.queue = {kPenHover, kEraserHover};
  UpkeepEraserMemory(view_);
  EXPECT_TRUE(tablet_.queue.empty()) << "the newest packet is read, the others dropped";
  // The flush at the end is needed because IsPenInverted leaves the press in the queue. The next
  // upkeep would read it as a pen packet and clear the memory under test.
  const auto pressAnswer = [&] {
    tablet_.queue = {kPenTouch};  // a press with nothing after it
    const bool inverted = IsPenInverted(view_);
    FlushTabletQueue(view_.tablet.context);
    return inverted;
  };
  EXPECT_TRUE(pressAnswer());
  WaitUntil(1150);
  // The queue is empty here. An upkeep without packets must not renew the time of the last
  // sighting, or the memory would outlast 1200.
  UpkeepEraserMemory(view_);
  WaitUntil(1200);
  UpkeepEraserMemory(view_);
  EXPECT_TRUE(pressAnswer()) << "200 ms is still within the memory";
  WaitUntil(1201);
  UpkeepEraserMemory(view_);
  EXPECT_FALSE(pressAnswer()) << "forgotten after 200 ms without packets";

  tablet_.queue = {kEraserHover};
  UpkeepEraserMemory(view_);
  EXPECT_TRUE(pressAnswer()) << "the eraser seen again";
  tablet_.queue = {kEraserHover, kPenHover};
  UpkeepEraserMemory(view_);
  EXPECT_FALSE(pressAnswer()) << "the pen turned back clears the memory at once";
}

TEST_F(TabletTrackingTest, TheTabletMappingTakesTheOutputCornersToTheScreenCorners) {
  // The origins must be set before the context opens, since the mapping is to follow the context
  // as it was opened.
  LOGCONTEXTA& c = tablet_.defaultContext;
  c.lcOutOrgX = 160;
  c.lcOutOrgY = 320;
  c.lcSysOrgX = 10;
  c.lcSysOrgY = 20;
  OpenWithOrientation();
  const Matrix toDoc = GetTabletToDocMatrix(view_);
  struct Corner {
    Point tablet;
    QPoint screen;
  };
  // Screen x is 10 + (x - 160) / 16 and screen y is 620 - (y - 320) / 16. So x = 12960 gives 810,
  // and y = 9920 gives 20, the top of the screen.
  const Corner corners[] = {
      {{160, 320}, {10, 620}},             // bottom left: the tablet's y grows upward
      {{160 + 12800, 320}, {810, 620}},    // bottom right
      {{160, 320 + 9600}, {10, 20}},       // top left
      {{160 + 12800, 320 + 9600}, {810, 20}},
  };
  for (const Corner& corner : corners) {
    Point doc;
    Matrix::TransformPoint(toDoc, corner.tablet, doc);
    EXPECT_EQ(doc, view_.DocOf(corner.screen)) << corner.tablet.x << "," << corner.tablet.y;
  }
}

TEST_F(TabletTrackingTest, WithoutAContextTheMappingTakesScreenPixels) {
  // No activation came before, so there is no context to take a scale from and the point passes
  // through as screen pixels.
  const Matrix toDoc = GetTabletToDocMatrix(view_);
  Point doc;
  Matrix::TransformPoint(toDoc, {300, 200}, doc);
  EXPECT_EQ(doc, view_.DocOf({300, 200}));
}

// ---- A scripted pen through the running tablet layer ----

class ScriptedPenTest : public testing::Test {
 protected:
  ScriptedPenTest() {
    UseTabletLibraryLoader(PlatformTabletLoader());
    SetTabletFound(true);
    // The layer starts reading events; the pen comes near, so it knows a
    // tablet is there.
    WTInfoA(kTabletProbe, 0, nullptr);
    // The activation below must come after this, once the layer has a device to open a context on.
    tablettest::SendProximity(QEvent::TabletEnterProximity, stylus_.pen, 1);
    ActivateTablet(view_, true);
  }
  ~ScriptedPenTest() override {
    // Closes the context while the view and its widget still exist.
    ActivateTablet(view_, false);
    SetInputSource(nullptr);
    SetTabletFound(false);
  }

  // Plays the script of a pen end hovering, touching and drawing.
  bool PressWith(PointerKind end) {
    // The third step matters: it puts a packet after the press. Without it the memory of earlier
    // packets would answer, not the end that touches.
    ScriptedInputSource source({{10, kPress, Qt::NoButton, {}, 0, end},
                                {20, kPress, kLeft, {}, 0.5, end},
                                {30, kPress + QPoint(2, 0), kLeft, {}, 0.6, end}});
    source.SetTabletTarget(&view_.widget);
    SourceScope scope(source);
    // One wait for each step, so all the packets are queued before the press is judged.
    for (int i = 0; i < 3; ++i) source.WaitForInput();
    return IsPenInverted(view_);
  }

  tablettest::FakeStylus stylus_;
  FakeView view_;
};

TEST_F(ScriptedPenTest, TheEraserEndOfAScriptedPenSelectsTheEraserAndTheTipDoesNot) {
  ASSERT_NE(view_.tablet.context, kNoTabletContext);
  EXPECT_EQ(view_.tablet.hasOrientation, 1);
  EXPECT_TRUE(PressWith(PointerKind::Eraser));
  // The judged packets stay in the queue, so they must go before the tip plays its script, or its
  // press would be judged by the eraser's packets.
  FlushTabletQueue(view_.tablet.context);
  EXPECT_FALSE(PressWith(PointerKind::Pen));
  FlushTabletQueue(view_.tablet.context);
  EXPECT_EQ(WTPacketsPeek(view_.tablet.context, 10, nullptr), 0);
}

}  // namespace
}  // namespace penmoor
