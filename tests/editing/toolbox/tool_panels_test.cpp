// The tools' option panels: what their accessors answer before and after
// a toolbar hosts them, and how the controls are laid out.
#include <gtest/gtest.h>

#include "editing/tools/option_panel.h"
#include "editing/toolbox/tool_set.h"
#include "tests/editing/toolbox/tool_fakes.h"

namespace penmoor {
namespace {

using tooltest::FakeToolBar;

// The tests attach tools to option panels or lay them out on a fake toolbar, then read values by
// control id or compare rectangles with the bar's fixed sizes. A panel without a toolbar answers
// from the tool's own state. One with a toolbar answers from the hosted control, which follows the
// tool only when refreshed. LayoutPanel returns the far edge of the last control, 0 when the tool
// has none, or -1 when one cannot be made. The last test checks the item lists behind the combo
// boxes.
struct PanelDefault {
  const char* what;
  CTool* tool;
  uint32_t key;
  int32_t expected;
};

TEST(ToolPanels, AccessorsAnswerTheToolsDefaultsWithoutAToolBar) {
  ToolSet tools;
  const PanelDefault cases[] = {
      {"pencil mode Straighten", &tools.pencil, 32977, 0},
      {"pencil line colour black", &tools.pencil, 32967, static_cast<int32_t>(0xFF000000)},
      {"first thickness item", &tools.pencil, 32965, 0},
      {"first line style item", &tools.pencil, 32966, 0},
      {"brush mode Paint Normal", &tools.brush, 32972, 0},
      {"brush fill colour red", &tools.brush, 32968, static_cast<int32_t>(0xFF0000FF)},
      {"brush size item 3/4", &tools.brush, 32969, 5},
      {"brush shape item 1", &tools.brush, 32970, 1},
      {"use pressure off (id 0, named by its code)", &tools.brush, 32915, 0},
      {"gap size 8", &tools.brush, 32973, 8},
      {"eraser shape item 2", &tools.eraser, 32974, 2},
      {"faucet off", &tools.eraser, 32853, 0},
      {"eraser mode Erase Normal", &tools.eraser, 32980, 0},
      {"enlarge on", &tools.magnifier, 32871, 1},
      {"reduce off", &tools.magnifier, 32872, 0},
      {"arrow snap off", &tools.arrow, 32935, 0},
      {"brush controls are not the eraser's", &tools.eraser, 32969, 0},
  };
  for (const PanelDefault& c : cases) {
    // A new panel for each row, so no answer can come from the tool attached before.
    OptionPanel panel;
    // The same panel number serves every tool here, so the answers must come from the tool and not
    // from the number.
    c.tool->AttachPanel(panel, kPencilPanel);
    EXPECT_EQ(panel.Value(c.key), c.expected) << c.what;
  }
}

TEST(ToolPanels, AccessorsFollowToolStateAndThenTheHostedControls) {
  ToolSet tools;
  FakeToolBar bar(true);
  OptionPanel unhosted;
  OptionPanel hosted(&bar);
  tools.magnifier.AttachPanel(unhosted, kMagnifierPanel);
  tools.magnifier.AttachPanel(hosted, kMagnifierPanel);

  // The command changes the tool, and the unhosted panel shows it at once because it reads the
  // tool directly.
  unhosted.OnCommand(120);  // Reduce
  EXPECT_FALSE(unhosted.IsChecked(32871));
  EXPECT_TRUE(unhosted.IsChecked(32872));

  // Set by hand against the tool, which is on Reduce by now, so the answer tells which of the two
  // the panel reads.
  bar.Control(tools.magnifier, 32871).SetValue(1);
  EXPECT_TRUE(hosted.IsChecked(32871)) << "the hosted control answers, not the tool";
  // The refresh overwrites the 1 set by hand with the tool's state, and Enlarge is unchecked
  // again.
  tools.magnifier.UpdatePanelControls(bar, 0);
  EXPECT_FALSE(hosted.IsChecked(32871)) << "a refresh shows the tool's state";
}

TEST(ToolPanels, AToolWithoutControlsLaysOutNothing) {
  ToolSet tools;
  FakeToolBar bar(true);
  // 0 means nothing to place and is no failure; a control that cannot be made gives -1 instead.
  EXPECT_EQ(tools.lasso.LayoutPanel(bar, true), 0);
  EXPECT_EQ(tools.dropper.LayoutPanel(bar, true), 0);
  EXPECT_EQ(tools.stylusEraser.LayoutPanel(bar, true), 0);
  EXPECT_EQ(bar.created, 0);
}

TEST(ToolPanels, HorizontalBarPlacesControlsLeftToRightAfterTheBarsOwn) {
  ToolSet tools;
  FakeToolBar bar(true);
  // With the fake bar's sizes the four controls start at 300, 328, 356 and 460, and the returned
  // edge is 460 + 100 = 560.
  const int edge = tools.pencil.LayoutPanel(bar, true);
  const QRect mode = bar.Control(tools.pencil, 32977).rect;
  const QRect colour = bar.Control(tools.pencil, 32967).rect;
  const QRect thickness = bar.Control(tools.pencil, 32965).rect;
  const QRect style = bar.Control(tools.pencil, 32966).rect;
  EXPECT_EQ(mode.x(), 300);
  EXPECT_EQ(mode.size(), QSize(24, 22));
  EXPECT_EQ(colour.x(), mode.x() + 24 + 4);
  EXPECT_EQ(thickness.x(), colour.x() + 24 + 4);
  EXPECT_EQ(thickness.width(), 100);
  EXPECT_EQ(style.x(), thickness.x() + 100 + 4);
  EXPECT_EQ(style.width(), 100);
  EXPECT_EQ(edge, style.x() + style.width());
}

TEST(ToolPanels, VerticalBarStacksControlsAndPairsShareARow) {
  ToolSet tools;
  FakeToolBar bar(false);
  const int edge = tools.arrow.LayoutPanel(bar, true);
  const QRect snap = bar.Control(tools.arrow, 32935).rect;
  const QRect smooth = bar.Control(tools.arrow, 32773).rect;
  const QRect straighten = bar.Control(tools.arrow, 32774).rect;
  const QRect rotate = bar.Control(tools.arrow, 32776).rect;
  const QRect scale = bar.Control(tools.arrow, 32775).rect;
  // Rows are 22 + 4 = 26 apart. With snap at y, the smooth and straighten pair is at y + 26,
  // rotate and scale at y + 52, and the edge at y + 74.
  EXPECT_EQ(smooth.y(), snap.y() + 22 + 4);
  EXPECT_EQ(straighten.y(), smooth.y());
  EXPECT_GT(straighten.x(), smooth.x());
  EXPECT_EQ(rotate.y(), smooth.y() + 22 + 4);
  EXPECT_EQ(scale.y(), rotate.y());
  EXPECT_EQ(edge, scale.y() + scale.height());

  // The pencil's controls join the arrow's on the same bar, which works because the bar keeps them
  // by owner.
  tools.pencil.LayoutPanel(bar, true);
  // The breadth of 60 less 4 leaves 56, in place of the fixed 100 that a horizontal bar gives.
  EXPECT_EQ(bar.Control(tools.pencil, 32965).rect.width(), 60 - 4) << "combo spans the bar";
}

TEST(ToolPanels, RelayoutMovesControlsAndRecreateRebuildsOnlyTheComboBoxes) {
  ToolSet tools;
  FakeToolBar bar(true);
  tools.brush.LayoutPanel(bar, true);
  EXPECT_EQ(bar.created, 6);
  // With false the existing controls are only placed again, so both counts stay as they were.
  tools.brush.LayoutPanel(bar, false);
  EXPECT_EQ(bar.created, 6);
  EXPECT_EQ(bar.destroyed, 0);
  // With true on a bar that already has the controls, two are destroyed and made anew, taking
  // `created` from 6 to 8, while the other four are kept.
  tools.brush.LayoutPanel(bar, true);
  EXPECT_EQ(bar.destroyed, 2) << "the size and shape boxes";
  EXPECT_EQ(bar.created, 8);
  EXPECT_TRUE(bar.Control(tools.brush, 32973).desc.hidden) << "gap size starts hidden";
}

TEST(ToolPanels, FailingToMakeAControlAnswersMinusOne) {
  ToolSet tools;
  FakeToolBar bar(true);
  bar.failCreation = true;
  EXPECT_EQ(tools.eraser.LayoutPanel(bar, true), -1);
}

TEST(ToolPanels, PencilRecordsTheInkBottleArrangement) {
  ToolSet tools;
  FakeToolBar horizontal(true);
  // Set before the layout, since the arrangement is recorded while the controls are being placed.
  horizontal.metrics.newShellLook = true;
  tools.pencil.LayoutPanel(horizontal, true);
  const QRect mode = horizontal.Control(tools.pencil, 32977).rect;
  const auto& ink = tools.pencil.InkBottleArrangement();
  // The first rectangle starts 2 left of and 1 above the mode button; on the vertical bar below it
  // is 2 left and level with it.
  EXPECT_EQ(ink[0].topLeft(), mode.topLeft() - QPoint(2, 1));
  EXPECT_EQ(ink[1].x(), ink[0].x() + ink[0].width() + 4);
  EXPECT_EQ(ink[2].x(), ink[1].x() + 100 + 4);

  // The pencil keeps the arrangement of the bar laid out last, so the horizontal one had to be
  // checked before this second layout.
  FakeToolBar vertical(false);
  tools.pencil.LayoutPanel(vertical, true);
  const auto& stacked = tools.pencil.InkBottleArrangement();
  EXPECT_EQ(stacked[0].topLeft(), vertical.Control(tools.pencil, 32977).rect.topLeft() - QPoint(2, 0));
  // The second and third rectangles start where the colour button and the thickness box stand on
  // this bar.
  EXPECT_EQ(stacked[1].topLeft(), vertical.Control(tools.pencil, 32967).rect.topLeft());
  EXPECT_EQ(stacked[2].topLeft(), vertical.Control(tools.pencil, 32965).rect.topLeft());
}

TEST(ToolPanels, ItemListsOfTheBoxes) {
  std::vector<int> widths;
  for (const ComboItem& item : LineThicknessItems()) widths.push_back(item.line.width);
  // The order matters as much as the widths, because a box's value is the index of its item. The
  // list is not sorted: 30 comes after 160.
  EXPECT_EQ(widths, (std::vector<int>{1, 10, 20, 40, 80, 160, 30, -1}));
  EXPECT_EQ(LineThicknessItems()[0].shortTextId, 61403);

  const auto styles = LineStyleItems();
  // Stops the test here if the list is short, as the checks below index up to 6.
  ASSERT_EQ(styles.size(), 7u);
  EXPECT_EQ(styles[1].line.kind, kLineDashed);
  EXPECT_EQ(styles[1].line.params[1], 120);
  EXPECT_EQ(styles[6].line.width, -1);

  const auto sizes = BrushSizeItems();
  ASSERT_EQ(sizes.size(), 10u);
  EXPECT_EQ(sizes[0].brush.factor, 0x2000);
  EXPECT_EQ(sizes[7].brush.factor, 0x10000);
  EXPECT_EQ(sizes[9].brush.factor, 0x18000);

  const auto shapes = BrushShapeItems();
  ASSERT_EQ(shapes.size(), 9u);
  EXPECT_EQ(shapes[8].brush.slant, -20);
  const auto eraser = EraserShapeItems();
  ASSERT_EQ(eraser.size(), 10u);
  EXPECT_EQ(eraser[5].brush.shape, 1);
  // Item 2 is the one a new eraser starts with, as the defaults test shows.
  EXPECT_EQ(eraser[2].brush.factor, 0x10000);
}

}  // namespace
}  // namespace penmoor
