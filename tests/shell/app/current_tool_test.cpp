// Tool selection by command: the current tool, its selection code, its
// cursor through the cache, the panels and the update handlers.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "editing/tools/tool_ids.h"
#include "platform/ui/command_target.h"
#include "shell/app/current_tool.h"
#include "shell/app/current_tool_commands.h"
#include "shell/app/current_tool_host.h"
#include "shell/colours/color_list.h"
#include "shell/frames/editor_commands.h"
#include "tests/editing/toolbox/tool_fakes.h"
#include "tests/platform/input/tablet_event_fixtures.h"
#include "tests/shell/app/cursor_fakes.h"

namespace penmoor {
namespace {

// Re-exports MessageMap so the fixture can hand the map to AddToolCommands. Commands then run
// against app_ through the same ExecuteCommand path as any other target.
class ToolCommandTarget : public CommandTarget {
 public:
  using CommandTarget::MessageMap;
};

// Answers for the colour dialog without a window: it notes the colour it was offered, hands back
// the chosen one and reports that the user confirmed.
class FakeColorsDialog : public ColorsDialog {
 public:
  bool EditColor(uint32_t& colour) override {
    // The parameter is both input and result, so the offered colour has to be saved before it is
    // overwritten.
    offered = colour;
    colour = chosen;
    return true;
  }
  uint32_t offered = 0;
  uint32_t chosen = 0xFF00FF00;
};

class CurrentToolTest : public testing::Test {
 protected:
  // The body runs once the members below are built, so main_, current_ and colors_ exist when they
  // are handed to the host and the command map.
  CurrentToolTest() {
    host_.Install();
    host_.SetMainWindow(&main_);
    host_.SetCurrentMainWindow(&main_);
    host_.AddFrame(main_);
    AddToolCommands(app_.MessageMap(), current_, &colors_);
  }

  bool Run(uint32_t command) { return ExecuteCommand(app_, command); }
  int Check(uint32_t command) {
    // Asks the update handler with a fresh state, so the result comes from the tool's present
    // state and not from an earlier question. A disabled command fails the test here.
    CommandState state(command);
    UpdateCommandUI(app_, state);
    EXPECT_TRUE(state.enabled);
    return state.check;
  }
  // The cursor the current tool shows, as a resource id.
  int32_t CurrentCursor() {
    // UpdateCursor makes the tool show its cursor on the fake display, and the last one shown is
    // traced back to the id it was loaded for. Something must have been shown by then, since
    // back() needs a non-empty list.
    current_.UpdateCursor(nullptr, {0, 0});
    return resources_.IdOf(display_.shown.back());
  }

  // The application comes first because Qt's cursors and bitmaps need a running QGuiApplication,
  // and being first it is also destroyed last. The members after it follow the same rule: cache_
  // is built from the two fakes, host_ from cache_, current_ from tools_.
  std::unique_ptr<QGuiApplication> qt_ = tablettest::MakeOffscreenApplication<QGuiApplication>();
  cursortest::FakeCursors resources_;
  cursortest::FakeDisplay display_;
  CursorCache cache_{resources_, display_};
  CurrentToolHost host_{cache_};
  tooltest::FakeFrame main_;
  ToolSet tools_;
  CurrentTool current_{tools_};
  FakeColorsDialog colors_;
  ToolCommandTarget app_;
};

TEST_F(CurrentToolTest, EveryToolCommandMakesItsToolCurrentWithItsCursor) {
  struct Case {
    uint32_t command;
    CTool* tool;
    int32_t code;
    int32_t panel;
    int32_t cursor;
  };
  // Pencil and Ink Bottle, like Brush and Paint Bucket, name the same tool object and panel and
  // differ only in code and cursor. Arrow stands last because it is current from the start:
  // choosing it first would change no panel and leave shownPanels empty for back().
  const Case cases[] = {
      {kCmdPencil, &tools_.pencil, 3, kPencilPanel, kCursorPencil},
      {kCmdInkBottle, &tools_.pencil, 2, kPencilPanel, kCursorInkBottle},
      {kCmdBrush, &tools_.brush, 5, kBrushPanel, kCursorPressureBrush},
      {kCmdPaintBucket, &tools_.brush, 4, kBrushPanel, kCursorPaintBucket},
      {kCmdEraser, &tools_.eraser, 7, kEraserPanel, kCursorPressureEraser},
      {kCmdTextTool, &tools_.text, 1, kTextPanel, kCursorText},
      {kCmdLasso, &tools_.lasso, 8, kLassoPanel, kCursorLasso},
      {kCmdMagnifier, &tools_.magnifier, 9, kMagnifierPanel, kCursorEnlarge},
      {kCmdDropper, &tools_.dropper, 6, kDropperPanel, kCursorDropperNothing},
      {kCmdArrow, &tools_.arrow, 0, kArrowPanel, kCursorArrowNothing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    ASSERT_TRUE(Run(c.command));
    EXPECT_EQ(&current_.Tool(), c.tool);
    EXPECT_EQ(current_.SelectionCode(), c.code);
    EXPECT_EQ(Check(c.command), kChecked);
    EXPECT_EQ(main_.shownPanels.back(), c.panel);
    EXPECT_EQ(CurrentCursor(), c.cursor);
  }
  // Ten different cursors were shown, one load each, though the cache holds only eight.
  EXPECT_EQ(resources_.loads.size(), 10u);
  // The arrow's cursor was the last one shown, so it is still among the eight entries and the
  // count stays at 10.
  EXPECT_EQ(CurrentCursor(), kCursorArrowNothing);
  EXPECT_EQ(resources_.loads.size(), 10u) << "a cursor still cached is not loaded again";
}

TEST_F(CurrentToolTest, ChoosingTheCurrentToolAgainChangesNothing) {
  // Arrow is already current in a new CurrentTool, so the command finds nothing to change.
  Run(kCmdArrow);
  EXPECT_TRUE(main_.shownPanels.empty()) << "no deactivation, no panel change";
  Run(kCmdPencil);
  const size_t panelChanges = main_.shownPanels.size();
  Run(kCmdPencil);
  EXPECT_EQ(main_.shownPanels.size(), panelChanges);
  // The check also holds below the command level: 3 is the code kCmdPencil selects, so tool and
  // code both match and SelectTool leaves the panel alone.
  current_.SelectTool(tools_.pencil, true, kPencilPanel, 3);
  EXPECT_EQ(main_.shownPanels.size(), panelChanges) << "same tool, same code";
}

TEST_F(CurrentToolTest, SwitchingDeactivatesTheOldToolFirst) {
  Run(kCmdLasso);
  // kNoPanel comes from the arrow being deactivated, the second entry from the lasso. In the
  // opposite order the frame would end up with no panel.
  EXPECT_EQ(main_.shownPanels, (std::vector<int32_t>{kNoPanel, kLassoPanel}));
}

TEST_F(CurrentToolTest, PencilAndInkBottleShareThePencilAndItsModes) {
  Run(kCmdPencil);
  // The Ink Bottle puts its own mode into this same pencil object, so the smooth mode has to be
  // remembered elsewhere to come back below.
  tools_.pencil.SetMode(kPencilSmooth);
  Run(kCmdInkBottle);
  EXPECT_EQ(tools_.pencil.Mode(), kPencilInkBottle);
  EXPECT_EQ(current_.SelectionCode(), 2);
  // Both commands lead to the same tool, so the check mark must follow the selection code (2 or
  // 3); comparing the tool alone would check both.
  EXPECT_EQ(Check(kCmdPencil), kUnchecked);
  EXPECT_EQ(Check(kCmdInkBottle), kChecked);

  Run(kCmdPencil);
  EXPECT_EQ(tools_.pencil.Mode(), kPencilSmooth) << "the mode it had before the Ink Bottle";
  EXPECT_EQ(current_.SelectionCode(), 3);
  EXPECT_EQ(Check(kCmdPencil), kChecked);
  EXPECT_EQ(Check(kCmdInkBottle), kUnchecked);
}

TEST_F(CurrentToolTest, FaucetSetsTheErasersModeWithoutSelectingIt) {
  Run(kCmdFaucet);
  EXPECT_EQ(tools_.eraser.Mode(), kBrushBucketMode);
  EXPECT_TRUE(current_.IsCurrent(tools_.arrow));
  // The second run shows that the command sets the mode and does not toggle it.
  Run(kCmdFaucet);
  EXPECT_EQ(tools_.eraser.Mode(), kBrushBucketMode);
  EXPECT_TRUE(current_.IsCurrent(tools_.arrow));
  Run(kCmdEraser);
  EXPECT_EQ(tools_.eraser.Mode(), 0) << "the Eraser command gives back the ordinary mode";
}

TEST_F(CurrentToolTest, ToolSettingCommands) {
  Run(kCmdReduce);
  EXPECT_FALSE(tools_.magnifier.Enlarges());
  EXPECT_EQ(Check(kCmdReduce), kChecked);
  EXPECT_EQ(Check(kCmdEnlarge), kUnchecked);
  Run(kCmdEnlarge);
  EXPECT_TRUE(tools_.magnifier.Enlarges());

  Run(kCmdUsePressure);
  EXPECT_TRUE(tools_.brush.UsesPressure());
  EXPECT_EQ(Check(kCmdUsePressure), kChecked);
  // Running the command again turns pressure off, so this one is a toggle.
  Run(kCmdUsePressure);
  EXPECT_FALSE(tools_.brush.UsesPressure());
}

TEST_F(CurrentToolTest, ColorsEditsTheCurrentToolsColour) {
  Run(kCmdBrush);
  ASSERT_TRUE(Run(kCmdColors));
  // The dialog must start from the colour the brush has now, red, and the answer must reach the
  // brush itself.
  EXPECT_EQ(colors_.offered, kRed);
  uint32_t colour = 0;
  EXPECT_EQ(tools_.brush.GetColor(colour), 0xFF00FF00u);
}

TEST_F(CurrentToolTest, TheActiveToolBarIsTheColourPopupsOnceThenTheCurrentWindows) {
  tooltest::FakeFrame other;
  host_.AddFrame(other);
  host_.SetColorPopupFrame(&other);
  // The popup's frame is used up by this first call, so the same question right after it falls
  // back to the current main window.
  EXPECT_EQ(host_.GetActiveToolBar(1), &other.toolbar);
  EXPECT_EQ(host_.GetActiveToolBar(1), &main_.toolbar) << "the popup's frame is forgotten";
  EXPECT_EQ(host_.GetActiveToolBar(2), nullptr) << "only the drawing toolbar hosts panels";

  host_.SetColorPopupFrame(&other);
  // Removing a frame must clear each pointer the host holds to it, the popup's and the main
  // window's alike. Otherwise the host would later hand out the toolbar of a destroyed frame;
  // here, other is a local that dies before host_.
  host_.RemoveFrame(other);
  host_.RemoveFrame(main_);
  EXPECT_EQ(host_.GetActiveToolBar(1), nullptr) << "closed frames are forgotten";
  EXPECT_EQ(host_.MainWindow(), nullptr);
}

TEST_F(CurrentToolTest, ToolsStartFromTheColourListsFirstColour) {
  EXPECT_EQ(host_.FirstListColor(), kBlack) << "no list yet";
  // The list is a global that outlives the test, hence FreeColorList at the end, so that no later
  // test in this process finds these colours.
  g_colorList = new CColorList;
  EXPECT_EQ(host_.FirstListColor(), kBlack) << "an empty list";
  g_colorList->AddColor(0xFF336699, {});
  g_colorList->AddColor(0xFF000001, {});
  EXPECT_EQ(host_.FirstListColor(), 0xFF336699u);
  FreeColorList();
}

TEST(ToolButtonIndex, SelectionCodesOfTheToolNumbers) {
  // The position is the tool number and the entry its selection code: number 1 gives 3, number 8
  // gives 9 and number 9 gives 8. Numbers outside 0 to 9 give 0, the arrow's code.
  const int32_t codes[] = {0, 3, 5, 7, 1, 6, 4, 2, 9, 8};
  for (int32_t number = 0; number < 10; ++number) EXPECT_EQ(ToolButtonIndex(number), codes[number]);
  EXPECT_EQ(ToolButtonIndex(10), 0);
  EXPECT_EQ(ToolButtonIndex(-1), 0);
}

}  // namespace
}  // namespace penmoor
