// The drawing toolbar's dock window: docked at the top it lies, floating
// its caption's buttons turn and hide it, and its stored place brings it
// back where and as it was.
#include <gtest/gtest.h>

#include <QToolButton>

#include "editing/toolbox/tool_set.h"
#include "platform/ui/command_ids.h"
#include "platform/ui/mdi_frame.h"
#include "shell/frames/dock_frame.h"
#include "shell/frames/main_toolbars.h"
#include "shell/frames/tablo_tool_bar.h"

namespace penmoor {
namespace {

// The tests put the drawing toolbar into a real main window from a plan, press the buttons of its
// floating caption and read back its placement. Each host made is kept until the test ends, so one
// test can compare several. A stored placement passes through text, parsing and planning before it
// makes the second bar, the path a restart would take.
class MainToolbarsTest : public testing::Test {
 protected:
  MainToolbars& Host(BarPlan plan) {
    // The vector holds pointers, so a reference returned earlier stays valid when another host is
    // added.
    auto& host = hosts_.emplace_back(std::make_unique<MainToolbars>(tools_));
    host->Attach(frame_);
    EXPECT_TRUE(host->CreateBar(Toolbar::kDrawing, plan, true));
    return *host;
  }
  static CMyDockFrameWnd& Title(MainToolbars& host) {
    // The cast is unchecked and holds only while the dock's title bar is this type.
    return *static_cast<CMyDockFrameWnd*>(host.DrawingDock()->titleBarWidget());
  }

  // Members are destroyed in reverse order, so the hosts go before the frame they are attached to
  // and the tools they use.
  ToolSet tools_;
  MdiFrame frame_;
  std::vector<std::unique_ptr<MainToolbars>> hosts_;
};

TEST_F(MainToolbarsTest, DockedAtTheTopTheBarLiesAndAtTheLeftItStands) {
  frame_.show();
  BarPlan top;
  top.dockBarId = kDockBarTop;
  MainToolbars& lying = Host(top);
  EXPECT_FALSE(lying.DrawingBar()->IsVertical());
  EXPECT_EQ(lying.CurrentPlacement(Toolbar::kDrawing)->dockBarOrOrientation, kDockBarTop);
  BarPlan left;
  left.dockBarId = kDockBarLeft;
  EXPECT_TRUE(Host(left).DrawingBar()->IsVertical());
}

TEST_F(MainToolbarsTest, FloatingItsCaptionTurnsAndHidesTheBarAndItsPlaceRoundTrips) {
  frame_.show();
  BarPlan floating;
  floating.dock = false;
  floating.left = 40;
  floating.top = 60;
  floating.orientation = kBarVertical;
  MainToolbars& host = Host(floating);
  ASSERT_TRUE(host.DrawingDock()->isFloating());
  EXPECT_TRUE(host.DrawingBar()->IsVertical());
  ASSERT_TRUE(Title(host).TurnButton()->isVisibleTo(&Title(host)));

  Title(host).TurnButton()->click();
  EXPECT_FALSE(host.DrawingBar()->IsVertical()) << "turned into one row";
  EXPECT_EQ(host.DrawingDock()->pos(), QPoint(40, 60)) << "at the same corner";
  // Taken after the turn but before closing, so the stored place is that of a visible, horizontal
  // bar.
  const BarPlacement stored = *host.CurrentPlacement(Toolbar::kDrawing);
  EXPECT_FALSE(stored.docked);
  EXPECT_EQ(stored.dockBarOrOrientation, kBarHorizontal);

  Title(host).CloseButton()->click();
  EXPECT_FALSE(host.DrawingDock()->isVisible()) << "closing hides";
  EXPECT_NE(host.DrawingDock(), nullptr);

  const std::optional<BarPlacement> parsed = ParseBarPlacement(FormatBarPlacement(stored));
  ASSERT_TRUE(parsed.has_value());
  MainToolbars& again = Host(PlanDrawingBar(parsed, true, 1280, 800));
  EXPECT_TRUE(again.DrawingDock()->isFloating());
  EXPECT_FALSE(again.DrawingBar()->IsVertical());
}

}  // namespace
}  // namespace penmoor
