// The nested wait cursor and its suspension during modal drags.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "shell/app/wait_state.h"
#include "tests/platform/input/tablet_event_fixtures.h"
#include "tests/shell/app/cursor_fakes.h"

namespace penmoor {
namespace {

using cursortest::FakeDisplay;

// The order of the members matters: a QCursor needs a running QGuiApplication, so app_ is built
// first and destroyed last. wait_ is given display_ and therefore comes after it.
class WaitStateTest : public testing::Test {
 protected:
  std::unique_ptr<QGuiApplication> app_ = tablettest::MakeOffscreenApplication<QGuiApplication>();
  FakeDisplay display_;
  WaitState wait_{display_};
};

TEST_F(WaitStateTest, LevelsNestAndTheLastEndRestoresTheEarlierCursor) {
  // Shown before the first level begins, so there is a cursor for the last EndWait to restore.
  display_.Show(QCursor(Qt::CrossCursor));
  wait_.BeginWait();
  EXPECT_EQ(display_.LastShape(), Qt::WaitCursor);
  wait_.BeginWait();
  wait_.EndWait();
  EXPECT_EQ(wait_.Depth(), 1);
  EXPECT_EQ(display_.LastShape(), Qt::WaitCursor) << "still waiting";
  wait_.EndWait();
  EXPECT_EQ(wait_.Depth(), 0);
  EXPECT_EQ(display_.LastShape(), Qt::CrossCursor);
}

TEST_F(WaitStateTest, WithoutAnEarlierCursorTheArrowReturns) {
  wait_.BeginWait();
  wait_.EndWait();
  EXPECT_EQ(display_.LastShape(), Qt::ArrowCursor);
}

TEST_F(WaitStateTest, UnbalancedCallsLeaveTheStateSound) {
  wait_.EndWait();
  EXPECT_EQ(wait_.Depth(), 0);
  // An empty record proves more than a depth of 0: the extra call did not even show the arrow
  // again.
  EXPECT_TRUE(display_.shown.empty()) << "an EndWait without a level shows nothing";
  wait_.ResumeWait();
  EXPECT_EQ(wait_.Depth(), 0) << "a resume without a suspension brings nothing back";
}

TEST_F(WaitStateTest, SuspensionDropsAllLevelsAndBringsBackExactlyThose) {
  display_.Show(QCursor(Qt::CrossCursor));
  wait_.BeginWait();
  wait_.BeginWait();
  // Drops both levels at once, yet they have to be remembered for the resume.
  wait_.SuspendWait();
  EXPECT_EQ(wait_.Depth(), 0);
  EXPECT_EQ(display_.LastShape(), Qt::CrossCursor) << "the normal cursor for the drag";

  // The number of cursors shown is compared, not the last shape, so a change that was undone at
  // once would be noticed too.
  const size_t shownBefore = display_.shown.size();
  wait_.BeginWait();
  wait_.EndWait();
  wait_.SuspendWait();  // a second suspension must not lose the levels
  EXPECT_EQ(display_.shown.size(), shownBefore) << "nothing changes while suspended";

  wait_.ResumeWait();
  // The two levels from before the suspension are back. The balanced pair begun and ended during
  // it adds nothing.
  EXPECT_EQ(wait_.Depth(), 2);
  EXPECT_FALSE(wait_.IsSuspended());
  EXPECT_EQ(display_.LastShape(), Qt::WaitCursor);
  wait_.EndWait();
  wait_.EndWait();
  EXPECT_EQ(display_.LastShape(), Qt::CrossCursor);
}

TEST_F(WaitStateTest, ResetClearsLevelsAndSuspension) {
  wait_.BeginWait();
  // Depth is already 0 after this call, so for the first reset the check of IsSuspended is the one
  // that matters.
  wait_.SuspendWait();
  wait_.Reset();
  EXPECT_EQ(wait_.Depth(), 0);
  EXPECT_FALSE(wait_.IsSuspended());

  // A reset during a wait brings back the cursor from before it.
  display_.Show(QCursor(Qt::CrossCursor));
  wait_.BeginWait();
  wait_.BeginWait();
  wait_.Reset();
  EXPECT_EQ(wait_.Depth(), 0);
  EXPECT_EQ(display_.LastShape(), Qt::CrossCursor);
}

TEST_F(WaitStateTest, InstalledItServesTheDocumentModelsWaitScopes) {
  wait_.Install();
  {
    // The scopes take no argument and find the wait state through the installed global. Each adds
    // a level, and both are gone at the end of the block.
    WaitScope outer;
    WaitScope inner;
    EXPECT_EQ(wait_.Depth(), 2);
  }
  EXPECT_EQ(wait_.Depth(), 0);
  {
    // Takes the place of wait_ as the installed state. When it is destroyed the global becomes
    // null; wait_ is not put back, although it still exists.
    WaitState other(display_);
    other.Install();
  }
  EXPECT_EQ(g_waitCursor, nullptr) << "a destroyed state uninstalls itself";
}

}  // namespace
}  // namespace penmoor
