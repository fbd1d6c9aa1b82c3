// Numbered timers: expiry, restart, kill, and a handler that kills its
// own timer.
#include "platform/ui/window_timers.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <vector>

namespace penmoor {
namespace {

// Zero-interval timers expire on the next pass of the event loop, so a
// test sees them fire without waiting.
void RunPendingTimers() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

TEST(WindowTimersTest, ARunningTimerCallsTheHandlerWithItsIdUntilKilled) {
  std::vector<uint32_t> fired;
  WindowTimers timers([&](uint32_t id) { fired.push_back(id); });
  EXPECT_TRUE(timers.SetTimer(47, 0));
  EXPECT_TRUE(timers.SetTimer(9, 3000));
  RunPendingTimers();
  RunPendingTimers();
  EXPECT_EQ(fired, (std::vector<uint32_t>{47, 47}));
  EXPECT_EQ(timers.Interval(9), 3000u);

  timers.KillTimer(47);
  fired.clear();
  RunPendingTimers();
  EXPECT_TRUE(fired.empty());
  EXPECT_FALSE(timers.IsRunning(47));
  EXPECT_EQ(timers.Interval(47), 0u);
  timers.KillTimer(5);  // never set: nothing happens
}

TEST(WindowTimersTest, SettingARunningIdRestartsItWithTheNewInterval) {
  int fired = 0;
  WindowTimers timers([&](uint32_t) { ++fired; });
  timers.SetTimer(47, 3000);
  timers.SetTimer(47, 0);
  EXPECT_EQ(timers.Interval(47), 0u);
  EXPECT_TRUE(timers.IsRunning(47));
  RunPendingTimers();
  EXPECT_EQ(fired, 1);
}

TEST(WindowTimersTest, AHandlerMayKillTheTimerThatCalledIt) {
  int fired = 0;
  WindowTimers* self = nullptr;
  WindowTimers timers([&](uint32_t id) {
    ++fired;
    self->KillTimer(id);
  });
  self = &timers;
  timers.SetTimer(47, 0);
  RunPendingTimers();
  RunPendingTimers();
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(timers.IsRunning(47));
}

}  // namespace
}  // namespace penmoor
