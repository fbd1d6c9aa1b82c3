/*
 * Tests the two sources of pointer input: one plays a list of timed steps on a virtual clock, the
 * other notes the mouse events that Qt delivers. Both are asked through the same calls, a wait
 * followed by questions about button, cursor and modifiers. In the scripted source waiting and
 * polling the button move the clock, so the order of those calls decides which step is in force.
 * Steps of a pen or eraser can also be sent to a target object as tablet events. The tests that
 * need events, windows or timers share a fixture that holds a Qt application.
 */
#include "platform/input/input_source.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QMouseEvent>
#include <QTabletEvent>
#include <QTimer>
#include <QWindow>
#include <vector>

#include "platform/input/live_input_source.h"
#include "platform/input/scripted_input_source.h"
#include "tests/platform/input/tablet_event_fixtures.h"

namespace penmoor {
namespace {

constexpr Qt::MouseButtons kLeft = Qt::LeftButton;

// A press at 100 ms, a move at 300 ms with Shift, a release at 450 ms.
std::vector<InputStep> PressMoveRelease() {
  // Each step gives the whole state from its time on, until the next one replaces it. The release
  // names no modifiers, so Shift ends there too.
  return {{100, {10, 20}, kLeft},
          {300, {40, 20}, kLeft, Qt::ShiftModifier},
          {450, {40, 25}, Qt::NoButton}};
}

// What a scripted source reports after some waits from its start and
// then one poll of the button.
struct PlayCase {
  const char* what;
  // Where the virtual clock stands when the source is made.
  uint32_t startTime;
  int waits;
  // One more than the time the waits reach, because the poll itself takes a millisecond: one wait
  // from 0 ends at 10, and the poll makes it 11.
  uint32_t now;
  QPoint cursor;
  bool down;
  Qt::KeyboardModifiers modifiers;
};

// A wait lasts 10 ms or until the next step, whichever comes first. From 295 it stops at the step
// at 300, and the poll reads 301; from 460, past the last step, it runs the full 10 ms to 470.
const PlayCase kPlayCases[] = {
    {"before the first step: at its place, nothing held", 0, 0, 1, {10, 20}, false, {}},
    {"a wait with no step near ends at the wake-up time", 0, 1, 11, {10, 20}, false, {}},
    {"ten waits reach the first step", 0, 10, 101, {10, 20}, true, {}},
    {"a wait ends at a step sooner than the wake-up", 295, 1, 301, {40, 20}, true,
     Qt::ShiftModifier},
    {"the release", 445, 1, 451, {40, 25}, false, {}},
    {"past the last step a wait is a wake-up", 460, 1, 471, {40, 25}, false, {}},
    {"a start inside the script skips what is past", 350, 0, 351, {40, 20}, true,
     Qt::ShiftModifier},
    {"a poll that reaches a step's time reads that step", 299, 0, 300, {40, 20}, true,
     Qt::ShiftModifier},
};

TEST(ScriptedInputSourceTest, PlaysItsStepsOnTheVirtualClock) {
  for (const PlayCase& c : kPlayCases) {
    ScriptedInputSource source(PressMoveRelease(), c.startTime);
    for (int i = 0; i < c.waits; ++i) source.WaitForInput();
    // The poll has to come first, because it moves the clock and may bring in a new step. The
    // time, cursor and modifiers checked after it belong to that moment.
    EXPECT_EQ(source.PrimaryButtonDown(), c.down) << c.what;
    EXPECT_EQ(source.TickCount(), c.now) << c.what;
    EXPECT_EQ(source.CursorPos(), c.cursor) << c.what;
    EXPECT_EQ(source.Modifiers(), c.modifiers) << c.what;
  }
}

TEST(ScriptedInputSourceTest, AButtonPollSeesThePressAndReleaseInOrder) {
  ScriptedInputSource source(PressMoveRelease(), 99);
  std::vector<uint32_t> changes;
  bool down = false;
  // Nothing here waits: the polls alone carry the clock forward, a millisecond each, so the loop
  // ends and the changes are seen at their exact times.
  while (source.TickCount() < 1000) {
    if (source.PrimaryButtonDown() != down) {
      down = !down;
      changes.push_back(source.TickCount());
    }
  }
  EXPECT_EQ(changes, (std::vector<uint32_t>{100, 450}));
}

TEST(ScriptedInputSourceTest, TheClockWrapsLikeATickCount) {
  // The step at 5 is 21 ms ahead of the start, across the wrap. One poll and two waits of 10 ms
  // cover just that, so times must be compared by their difference and not by size.
  ScriptedInputSource source({{5, {1, 1}, kLeft}}, 0xFFFFFFF0u);
  EXPECT_FALSE(source.PrimaryButtonDown()) << "5 comes after the wrap";
  source.WaitForInput();  // 0xFFFFFFFB
  source.WaitForInput();  // 5: the wake-up and the step fall together
  EXPECT_EQ(source.TickCount(), 5u);
  EXPECT_TRUE(source.PrimaryButtonDown());
}

// Records the tablet events a window receives.
class TabletRecorder : public QObject {
 public:
  // Holds copies of the values, because the event does not outlive its delivery.
  struct Seen {
    QEvent::Type type;
    QPointingDevice::PointerType pointer;
    QPointF global;
    double pressure;
    Qt::MouseButtons buttons;
    ulong time;
  };
  std::vector<Seen> seen;

 protected:
  // Notes tablet events and passes everything on to the base class, so the object otherwise
  // behaves as usual.
  bool event(QEvent* event) override {
    if (auto* tablet = dynamic_cast<QTabletEvent*>(event)) {
      seen.push_back({tablet->type(), tablet->pointerType(), tablet->globalPosition(),
                      tablet->pressure(), tablet->buttons(), tablet->timestamp()});
    }
    return QObject::event(event);
  }
};

class InputSourceAppTest : public testing::Test {
 protected:
  // Built anew for each test and destroyed after it, so no queued events carry over from one test
  // to the next.
  std::unique_ptr<QGuiApplication> app_ = tablettest::MakeOffscreenApplication<QGuiApplication>();
};

TEST_F(InputSourceAppTest, PenStepsReachTheTabletTargetAsTabletEvents) {
  // The eraser hovers, presses and moves. The mouse step keeps the button held, and the release
  // then comes from a pen, which shows that the event takes its pointer type from its own step.
  std::vector<InputStep> steps = {
      {10, {5, 6}, Qt::NoButton, {}, 0, PointerKind::Eraser},
      {20, {7, 8}, kLeft, {}, 0.5, PointerKind::Eraser},
      {30, {9, 9}, kLeft, {}, 0.75, PointerKind::Eraser},
      {35, {9, 9}, kLeft, {}, 0, PointerKind::Mouse},
      {40, {9, 10}, Qt::NoButton, {}, 0, PointerKind::Pen},
  };
  ScriptedInputSource source(steps);
  TabletRecorder target;
  source.SetTabletTarget(&target);
  // Counted from a clock at zero, five waits reach 10, 20, 30, 35 and 40. The sixth goes past the
  // last step and must not send anything more.
  for (int i = 0; i < 6; ++i) source.WaitForInput();

  using Pointer = QPointingDevice::PointerType;
  ASSERT_EQ(target.seen.size(), 4u) << "mouse steps send no tablet event";
  // The type follows from the change in buttons: none to none is a move, none to left a press,
  // left to left a move, and left to none a release.
  const QEvent::Type types[] = {QEvent::TabletMove, QEvent::TabletPress, QEvent::TabletMove,
                                QEvent::TabletRelease};
  const Pointer pointers[] = {Pointer::Eraser, Pointer::Eraser, Pointer::Eraser, Pointer::Pen};
  // Maps each event back to its step and leaves out index 3, the mouse step, which sends none.
  const size_t stepOf[] = {0, 1, 2, 4};
  for (size_t i = 0; i < target.seen.size(); ++i) {
    const TabletRecorder::Seen& seen = target.seen[i];
    const InputStep& step = steps[stepOf[i]];
    EXPECT_EQ(seen.type, types[i]) << i;
    EXPECT_EQ(seen.pointer, pointers[i]) << i;
    EXPECT_EQ(seen.global, QPointF(step.global)) << i;
    EXPECT_DOUBLE_EQ(seen.pressure, step.pressure) << i;
    EXPECT_EQ(seen.buttons, step.buttons) << i;
    EXPECT_EQ(seen.time, step.at) << i;
  }
}

// The pointer state comes from the step itself, so polls work the same whether or not anything
// receives tablet events.
TEST_F(InputSourceAppTest, WithoutATargetPenStepsOnlyMoveThePointer) {
  ScriptedInputSource source({{10, {5, 6}, kLeft, {}, 1, PointerKind::Pen}});
  source.WaitForInput();
  EXPECT_TRUE(source.PrimaryButtonDown());
  EXPECT_EQ(source.CursorPos(), QPoint(5, 6));
}

TEST_F(InputSourceAppTest, TheCurrentSourceIsTheInstalledOneAndNullGoesBackToLive) {
  ScriptedInputSource scripted({});
  SetInputSource(&scripted);
  EXPECT_EQ(&CurrentInputSource(), &scripted);
  // Installing a source does not hand over ownership. The scripted one is a local variable, so it
  // must be taken out before it is destroyed.
  SetInputSource(nullptr);
  EXPECT_EQ(&CurrentInputSource(), &LiveInput());
}

TEST_F(InputSourceAppTest, TheLiveSourceNotesPointerButtonsAndModifiersOfMouseEvents) {
  InputSource& live = CurrentInputSource();
  QWindow window;
  const auto send = [&](QEvent::Type type, QPoint global, Qt::MouseButton button,
                        Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
    // The local position is the same (1,1) each time and the global one changes, so the cursor
    // checks show that the global position is noted.
    QMouseEvent event(type, QPointF(1, 1), QPointF(global), button, buttons, modifiers);
    // sendEvent delivers before it returns, so the live source can be asked right after.
    QCoreApplication::sendEvent(&window, &event);
  };
  send(QEvent::MouseButtonPress, {30, 40}, Qt::LeftButton, kLeft, Qt::ControlModifier);
  EXPECT_TRUE(live.PrimaryButtonDown());
  EXPECT_EQ(live.CursorPos(), QPoint(30, 40));
  EXPECT_EQ(live.Modifiers(), Qt::ControlModifier);
  // The right button joins while the left is held; the next event then lets go of the left with
  // the right still down. The button state must follow the left one.
  send(QEvent::MouseButtonPress, {31, 40}, Qt::RightButton, kLeft | Qt::RightButton, {});
  send(QEvent::MouseButtonRelease, {32, 41}, Qt::LeftButton, Qt::RightButton, {});
  EXPECT_FALSE(live.PrimaryButtonDown()) << "only the primary button counts";
  EXPECT_EQ(live.CursorPos(), QPoint(32, 41));
  EXPECT_EQ(live.Modifiers(), Qt::NoModifier);
}

TEST_F(InputSourceAppTest, ALiveWaitDeliversWaitingEventsAndWakesWithoutAny) {
  InputSource& live = CurrentInputSource();
  bool delivered = false;
  // A timer with no delay fires when events are next processed, so the flag turns true just if the
  // wait really runs them.
  QTimer::singleShot(0, [&] { delivered = true; });
  live.WaitForInput();
  EXPECT_TRUE(delivered);
  live.WaitForInput();  // nothing waits now: the wake-up timer ends the wait
}

}  // namespace
}  // namespace penmoor
