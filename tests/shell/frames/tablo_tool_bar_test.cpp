// The drawing toolbar as a real widget: its buttons in two columns or one
// row, the divider after them, each tool's panel shown in turn, the
// colour of the shown panel, and sizes that follow the frame's choice.
#include <gtest/gtest.h>

#include <QImage>

#include "editing/toolbox/tool_set.h"
#include "editing/tools/tool_ids.h"
#include "platform/ui/mdi_frame.h"
#include "platform/ui/menu_builder.h"
#include "platform/ui/system_colors.h"
#include "shell/controls/panel_strings.h"
#include "shell/frames/tablo_tool_bar.h"
#include "tests/editing/toolbox/tool_fakes.h"

namespace penmoor {
namespace {

// Drives the real drawing toolbar over a real set of tools and reads back button rectangles,
// painted pixels and the state of its panel controls. SelectOptionPanel decides which tool's
// controls are shown, and the panel's colour and fill calls then act on the shown panel's colour
// button, if it has one. Values move from tool to control through UpdatePanelControls and from
// control to tool through OnControlCommand. The expected positions assume the large buttons chosen
// in SetUp, except where a test switches to small ones.
constexpr uint32_t kToolOrder[] = {kCmdArrow,  kCmdTextTool,    kCmdPencil, kCmdInkBottle, kCmdBrush,
                                   kCmdPaintBucket, kCmdEraser, kCmdDropper, kCmdMagnifier, kCmdLasso};

// Shows the bar standing, with large buttons and its panels attached; tests turn or shrink it from
// there.
class TabloToolBarTest : public testing::Test {
 protected:
  void SetUp() override {
    RegisterPanelStrings();
    bar.SetBarSizes(true, true);
    bar.AttachPanels();
    bar.show();
  }
  // False both for a control that is hidden and for a key the bar does not know.
  bool Shown(const CTool& tool, uint32_t key) {
    PanelControl* control = bar.FindControl(tool, key);
    return control != nullptr && control->IsVisible();
  }

  // The bar is built on the tools and the frame, so they are declared before it and outlive it.
  ToolSet tools;
  MdiFrame frame;
  CTabloToolBar bar{tools, frame};
};

TEST_F(TabloToolBarTest, StandingTheToolsFillFiveRowsOfTwo) {
  ASSERT_EQ(bar.EntryCount(), 10);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(CommandIdOf(*bar.EntryAction(i)), kToolOrder[i]) << i;
    // Large buttons are 32 x 30 with a border of 2, and neighbours share a one-pixel edge, hence
    // steps of 31 and 29. The Lasso, index 9, is in column 1 of row 4 and starts at (33, 118).
    EXPECT_EQ(bar.GetItemRect(i).topLeft(), QPoint(2 + (i % 2) * 31, 2 + (i / 2) * 29)) << i;
  }
  // Two buttons of 32 less the shared pixel, plus a border of 2 on each side: 67.
  EXPECT_EQ(bar.sizeHint().width(), 2 * 32 - 1 + 4);
  EXPECT_EQ(bar.GetPanelAnchor(), bar.GetItemRect(9)) << "the Lasso";
}

TEST_F(TabloToolBarTest, LyingTheToolsFillOneRowAndTheArrowPanelGoes) {
  EXPECT_TRUE(Shown(tools.arrow, 32935));
  bar.SetOrientation(false);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(bar.GetItemRect(i).topLeft(), QPoint(2 + i * 31, 2)) << i;
  EXPECT_EQ(bar.sizeHint().height(), 30 + 4);
  EXPECT_FALSE(Shown(tools.arrow, 32935)) << "the Arrow's buttons stand only in a vertical bar";
}

TEST_F(TabloToolBarTest, SmallButtonsShrinkTheBarAndItsPanels) {
  bar.SelectOptionPanel(kPencilPanel, true);
  // The large layout is measured before the switch, because the control is moved in place.
  const QRect largeMode = bar.FindControl(tools.pencil, 32977)->Geometry();
  bar.SetBarSizes(false, true);
  // Small buttons are 24 x 22 and overlap by a pixel too, so the second one starts at 2 + 23 = 25.
  EXPECT_EQ(bar.GetItemRect(1), QRect(25, 2, 24, 22));
  EXPECT_EQ(bar.sizeHint().width(), 2 * 24 - 1 + 4);
  const QRect smallMode = bar.FindControl(tools.pencil, 32977)->Geometry();
  EXPECT_EQ(smallMode.size(), QSize(24, 22));
  // The five rows above are now shorter, so the panel below them has to move up as well as shrink.
  EXPECT_LT(smallMode.top(), largeMode.top());
}

TEST_F(TabloToolBarTest, TheDividerLiesBelowTheLastRowOrBesideTheLasso) {
  // grab paints the widget at its current size, so the bar is first given the size its layout asks
  // for.
  bar.resize(bar.sizeHint());
  QImage standing = bar.grab().toImage();
  const QRgb frameColour = GetSysColor(SysColor::kWindowFrame, bar.palette()).rgb();
  // The last row starts at 2 + 4 x 29 = 118 and is 30 high, so it ends at 148 and the line lies at
  // 154. Both ends are tested because the line runs across the bar's full width.
  const int lineY = 2 + 4 * 29 + 30 + 2 + 4;  // 6 pixels below the last row with large buttons
  EXPECT_EQ(standing.pixel(0, lineY), frameColour);
  EXPECT_EQ(standing.pixel(standing.width() - 1, lineY), frameColour);
  standing.save(PENMOOR_SCREENSHOT_DIR "/drawing_bar_standing.png");

  bar.SetOrientation(false);
  bar.SelectOptionPanel(kPencilPanel, true);
  bar.resize(bar.sizeHint());
  QImage lying = bar.grab().toImage();
  lying.save(PENMOOR_SCREENSHOT_DIR "/drawing_bar_lying.png");
  const QRect lasso = bar.GetItemRect(9);
  // The Lasso starts at 2 + 9 x 31 = 281 and is 32 wide, so the groove begins at 323. It is six
  // pixels wide: frame colour on the outside, highlight inside the left edge and shadow inside the
  // right.
  const int grooveX = lasso.x() + lasso.width() + 10;
  EXPECT_EQ(lying.pixel(grooveX, 10), frameColour);
  EXPECT_EQ(lying.pixel(grooveX + 5, 10), frameColour);
  EXPECT_EQ(lying.pixel(grooveX + 1, 10), GetSysColor(SysColor::kBtnHighlight, bar.palette()).rgb());
  EXPECT_EQ(lying.pixel(grooveX + 4, 10), GetSysColor(SysColor::kBtnShadow, bar.palette()).rgb());
}

TEST_F(TabloToolBarTest, EachPanelShowsOnlyItsOwnControls) {
  struct Case {
    int32_t panel;
    const CTool* tool;
    uint32_t key;
  };
  // One control stands for each panel. All pairs are checked, so a panel that leaves another's
  // control visible fails too.
  const Case cases[] = {
      {kArrowPanel, &tools.arrow, 32935},     {kPencilPanel, &tools.pencil, 32965},
      {kBrushPanel, &tools.brush, 32969},     {kEraserPanel, &tools.eraser, 32974},
      {kTextPanel, &tools.text, 32975},       {kMagnifierPanel, &tools.magnifier, 32871},
  };
  for (const Case& shown : cases) {
    bar.SelectOptionPanel(shown.panel, true);
    for (const Case& c : cases) EXPECT_EQ(Shown(*c.tool, c.key), c.tool == shown.tool) << shown.panel << " " << c.key;
  }
  bar.SelectOptionPanel(kLassoPanel, true);
  for (const Case& c : cases) EXPECT_FALSE(Shown(*c.tool, c.key)) << "the Lasso's panel is empty";
  bar.SelectOptionPanel(kBrushPanel, false);
  // The Lasso's panel was the last one activated, so it must still be the shown one after the call
  // with false.
  EXPECT_EQ(bar.ShownPanel(), kLassoPanel) << "nothing happens without activate";
}

TEST_F(TabloToolBarTest, PanelColourIsTheShownColourButtonsOrNone) {
  bar.SelectOptionPanel(kBrushPanel, true);
  EXPECT_EQ(bar.GetPanelColor(), tools.brush.Fill().colour);
  bar.SetPanelColor(0xFFFF0000);
  EXPECT_EQ(bar.GetPanelColor(), 0xFFFF0000u);
  for (int32_t panel : {kArrowPanel, kEraserPanel, kMagnifierPanel, kLassoPanel, kDropperPanel}) {
    bar.SelectOptionPanel(panel, true);
    // Opaque black is the answer for a panel without a colour button, so it cannot be told from a
    // button that really is black.
    EXPECT_EQ(bar.GetPanelColor(), 0xFF000000u) << panel;
    // Green is offered to each of these panels, and the Brush must still be red afterwards; a
    // stray write to the last colour button would show there.
    bar.SetPanelColor(0xFF00FF00);
  }
  bar.SelectOptionPanel(kBrushPanel, true);
  EXPECT_EQ(bar.GetPanelColor(), 0xFFFF0000u) << "a panel without a colour button changes nothing";
}

// The Brush's gradient reaches the shown colour button whole; a panel
// without a colour button answers none and takes nothing.
TEST_F(TabloToolBarTest, PanelFillIsTheShownColourButtonsWholeFill) {
  FillStyle gradient{};
  gradient.kind = kFillLinearGradient;
  gradient.colour = 0xFF0000FF;
  gradient.secondColour = 0xFFFF0000;
  Matrix::SetTranslation(40, 80, gradient.matrix);
  tools.brush.SetFill(gradient);
  bar.SelectOptionPanel(kBrushPanel, true);
  // SetFill changes only the tool; this call carries the fill on to the button that the bar reads.
  tools.brush.UpdatePanelControls(bar, 0);
  FillStyle shown{};
  bar.GetPanelFillStyle(shown);
  EXPECT_EQ(shown.kind, kFillLinearGradient);
  EXPECT_EQ(shown.secondColour, 0xFFFF0000u);
  EXPECT_EQ(shown.matrix, gradient.matrix);
  EXPECT_EQ(bar.GetPanelColor(), 0xFF0000FFu);

  // A marker fill unlike any the bar holds. GetPanelFillStyle must leave the caller's record alone
  // when there is no colour button, so the marker has to come back as it went in.
  FillStyle untouched{};
  untouched.kind = kFillRadialGradient;
  untouched.colour = 0xFF00FF00;
  FillStyle other{};
  other.colour = 0xFF00FFFF;
  for (int32_t panel : {kArrowPanel, kEraserPanel, kMagnifierPanel, kLassoPanel, kDropperPanel}) {
    bar.SelectOptionPanel(panel, true);
    EXPECT_EQ(bar.GetPanelColor(), 0xFF000000u) << panel;
    FillStyle record = untouched;
    bar.GetPanelFillStyle(record);
    EXPECT_EQ(record.kind, untouched.kind) << panel;
    EXPECT_EQ(record.colour, untouched.colour) << panel;
    bar.SetPanelColor(0xFF00FF00);
    bar.ChangePanelFillStyle(other);
  }
  bar.SelectOptionPanel(kBrushPanel, true);
  bar.GetPanelFillStyle(shown);
  EXPECT_EQ(shown.kind, kFillLinearGradient) << "a panel without a colour button changes nothing";
  EXPECT_EQ(shown.matrix, gradient.matrix);

  // Setting a plain colour replaces the whole fill, so the gradient's kind is gone and not just
  // its first colour.
  bar.SetPanelColor(0xFF00FF00);
  bar.GetPanelFillStyle(shown);
  EXPECT_EQ(shown.kind, kFillSolid) << "a colour shown is a solid fill";
  EXPECT_EQ(shown.colour, 0xFF00FF00u);
}

TEST_F(TabloToolBarTest, TheInkBottleTakesTheModePopupsPlace) {
  bar.SelectOptionPanel(kPencilPanel, true);
  const QRect modePlace = bar.FindControl(tools.pencil, 32977)->Geometry();
  tools.pencil.SetMode(kPencilInkBottle);
  // The same panel is selected again because the controls are arranged on selection; the new mode
  // alone is not relied on to move them.
  bar.SelectOptionPanel(kPencilPanel, true);
  EXPECT_FALSE(Shown(tools.pencil, 32977));
  // The ink bottle control stands two pixels to the left of where the mode popup was, at the first
  // rectangle of the tool's own arrangement for this mode.
  EXPECT_EQ(bar.FindControl(tools.pencil, 32967)->Geometry().topLeft(), modePlace.topLeft() - QPoint(2, 0));
  EXPECT_EQ(bar.FindControl(tools.pencil, 32967)->Geometry(), tools.pencil.InkBottleArrangement()[0]);
  tools.pencil.SetMode(kPencilSmooth);
  bar.SelectOptionPanel(kPencilPanel, true);
  EXPECT_TRUE(Shown(tools.pencil, 32977));
  // Back in another mode the popup returns and the control leaves the ink bottle arrangement, so
  // the change works both ways.
  EXPECT_NE(bar.FindControl(tools.pencil, 32967)->Geometry(), tools.pencil.InkBottleArrangement()[0]);
}

TEST_F(TabloToolBarTest, ABrushBoxChoiceReachesTheBrushThroughTheBar) {
  tooltest::FakeHost host;
  tooltest::FakeFrame active;
  host.main = host.current = &active;
  // A frame that hands out the real bar as its drawing toolbar. With it as the host's current
  // frame, the Brush finds the control whose value it has to read.
  struct Bar : tooltest::FakeFrame {
    explicit Bar(CTabloToolBar& b) : real(b) {}
    PanelToolBar* DrawingToolBar() override { return &real; }
    CTabloToolBar& real;
  } hosting(bar);
  host.main = host.current = &hosting;
  bar.SelectOptionPanel(kBrushPanel, true);
  PanelControl* size = bar.FindControl(tools.brush, 32969);
  ASSERT_NE(size, nullptr);
  size->SetValue(9);
  EXPECT_EQ(tools.brush.Shape().scale, 0x10000) << "setting a value tells no one";
  // The command makes the bar tell the tool, which then takes the box's value: the scale goes from
  // 0x10000 to 0x18000, one and a half times as large.
  bar.OnControlCommand(32969);
  EXPECT_EQ(tools.brush.Shape().scale, 0x18000);
}

}  // namespace
}  // namespace penmoor
