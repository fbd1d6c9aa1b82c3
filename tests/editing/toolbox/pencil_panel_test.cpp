// The Pencil's option panel: which controls a refresh sets from the tool,
// and what the tool takes from the thickness, style, colour and mode
// controls, with the two "Custom..." dialogs answered by the test.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "editing/toolbox/line_style_prompt.h"
#include "editing/toolbox/line_thickness_dialog.h"
#include "editing/toolbox/pencil_tool.h"
#include "model/planar/colours.h"
#include "tests/editing/toolbox/tool_fakes.h"

namespace penmoor {
namespace {

using tooltest::FakeControl;
using tooltest::FakeFrame;
using tooltest::FakeHost;
using tooltest::FakeToolBar;

// A real Pencil tool works with fake frames, whose bars keep their controls as plain values.
// Choose() puts a value into the active bar's control, as the user would, and sends the command;
// the tool reads the control, takes the value and refreshes the bars. The tests then compare the
// tool's line and mode with the controls of both bars. The thickness and style dialogs are
// replaced by prompts that record what they are given and return a prepared answer. The keys below
// serve as control keys, as command codes and as refresh flags.
constexpr uint32_t kMode = 32977;
constexpr uint32_t kColour = 32967;
constexpr uint32_t kThickness = 32965;
constexpr uint32_t kStyle = 32966;
// A command without a control of its own: the tool takes the colour from the kColour control, and
// as a refresh flag this code refreshes none of the four controls.
constexpr uint32_t kColorChanged = 32978;
// Thickness items: hairline, 0.5, 1, 2, 4, 8 pt, the custom item, "Custom...".
constexpr int32_t kOnePoint = 2;
// Widths are kept in twips, 20 to the point, so this item gives 80 and the one-point item 20.
constexpr int32_t kFourPoints = 4;
// This item holds a width of its own, at first 30 twips, and choosing it applies that width. The
// item after it opens the dialog.
constexpr int32_t kCustomItem = 6;
constexpr int32_t kCustomThickness = 7;
// Style items: solid, dashed, dotted, ragged, stipple, hatched, "Custom...".
constexpr int32_t kDashed = 1;
constexpr int32_t kRagged = 3;
constexpr int32_t kStipple = 4;
constexpr int32_t kCustomStyle = 6;
constexpr uint32_t kGreen = 0xFF00FF00;

// Answers in place of the dialog for as long as the object lives. The destructor takes the pointer
// back, so no later test can reach a destroyed prompt.
class AnsweringThicknessPrompt : public LineThicknessPrompt {
 public:
  AnsweringThicknessPrompt() { SetLineThicknessPrompt(this); }
  ~AnsweringThicknessPrompt() { SetLineThicknessPrompt(nullptr); }
  std::optional<double> EditThickness(double points) override {
    asked.push_back(points);
    return answer;
  }

  // Empty means Cancel, and that is the answer until a test sets another.
  std::optional<double> answer;
  std::vector<double> asked;
};

// Works like the thickness prompt but is not part of the fixture: a test that needs it makes one,
// and otherwise the default prompt cancels.
class AnsweringStylePrompt : public LineStylePrompt {
 public:
  AnsweringStylePrompt() { SetLineStylePrompt(this); }
  ~AnsweringStylePrompt() { SetLineStylePrompt(nullptr); }
  std::optional<LineStyle> EditLineStyle(const LineStyle& style) override {
    asked.push_back(style);
    return answer;
  }

  std::optional<LineStyle> answer;
  std::vector<LineStyle> asked;
};

// The Pencil's panel in the active frame's bar, where the user chooses,
// and in a second frame's bar, which follows.
class PencilPanelTest : public testing::Test {
 protected:
  void SetUp() override {
    host.main = host.current = &active;
    host.frames = {&active, &other};
    pencil.LayoutPanel(active.toolbar, true);
    pencil.LayoutPanel(other.toolbar, true);
  }

  // The value must be in the control before the command is sent, because the command carries only
  // the key and the tool reads the rest from the active bar.
  void Choose(uint32_t key, int32_t value) {
    active.toolbar.Control(pencil, key).SetValue(value);
    pencil.OnPanelCommand(key);
  }
  static FakeControl& Shown(FakeToolBar& bar, const CTool& tool, uint32_t key) { return bar.Control(tool, key); }
  FakeControl& Active(uint32_t key) { return Shown(active.toolbar, pencil, key); }
  FakeControl& Other(uint32_t key) { return Shown(other.toolbar, pencil, key); }

  FakeHost host;
  FakeFrame active;
  FakeFrame other;
  CPencilTool pencil;
  AnsweringThicknessPrompt thicknessPrompt;
};

int32_t CustomItemWidth(const FakeControl& box) { return box.desc.items[kCustomItem].line.width; }

void ExpectSameStyle(const LineStyle& actual, const LineStyle& expected) {
  EXPECT_TRUE(LineStylesEqual(actual, expected));
  EXPECT_EQ(actual.width, expected.width);
  EXPECT_EQ(actual.colour, expected.colour);
}

TEST_F(PencilPanelTest, EachFlagRefreshesItsControlAndZeroRefreshesAll) {
  Choose(kThickness, kFourPoints);
  Choose(kStyle, kDashed);
  pencil.SetColor(kRed);
  pencil.SetMode(kPencilSmooth);

  struct Case {
    int32_t flag;
    bool colour, thickness, style, mode;  // refreshed
  };
  const Case cases[] = {
      {0, true, true, true, true},           {32967, true, false, false, false},
      {32965, false, true, false, false},    {32966, false, false, true, false},
      {32977, false, false, false, true},    {32978, false, false, false, false},
  };
  for (const Case& c : cases) {
    // This bar belongs to none of the host's frames, so only the direct call below refreshes it.
    FakeToolBar bar(true);
    pencil.LayoutPanel(bar, true);
    // The four controls get values that differ from the tool's, black against red or item 0
    // against item 4, so a refreshed control can be told from one left alone.
    Shown(bar, pencil, kColour).SetValue(static_cast<int32_t>(kBlack));
    Shown(bar, pencil, kThickness).SetValue(0);
    Shown(bar, pencil, kStyle).SetValue(0);
    Shown(bar, pencil, kMode).SetValue(kPencilStraighten);
    pencil.UpdatePanelControls(bar, c.flag);
    EXPECT_EQ(Shown(bar, pencil, kColour).value, static_cast<int32_t>(c.colour ? kRed : kBlack)) << c.flag;
    EXPECT_EQ(Shown(bar, pencil, kThickness).value, c.thickness ? kFourPoints : 0) << c.flag;
    EXPECT_EQ(Shown(bar, pencil, kStyle).value, c.style ? kDashed : 0) << c.flag;
    EXPECT_EQ(Shown(bar, pencil, kMode).value, c.mode ? kPencilSmooth : kPencilStraighten) << c.flag;
  }
}

TEST_F(PencilPanelTest, AWidthNoItemHasShowsInTheCustomItemInPlace) {
  thicknessPrompt.answer = 2.5;
  Choose(kThickness, kCustomThickness);
  // 2.5 points at 20 twips each; no fixed item has this width.
  ASSERT_EQ(pencil.Line().width, 50);

  FakeToolBar bar(true);
  pencil.LayoutPanel(bar, true);
  Shown(bar, pencil, kThickness).SetValue(0);
  // A copy, since the refresh makes the box anew and its old place could not be read afterwards.
  const QRect place = Shown(bar, pencil, kThickness).rect;
  pencil.UpdatePanelControls(bar, 0);
  FakeControl& box = Shown(bar, pencil, kThickness);
  EXPECT_EQ(box.value, kCustomItem);
  EXPECT_EQ(CustomItemWidth(box), 50);
  EXPECT_EQ(box.rect, place) << "the box made again stays where it was";

  const int created = bar.created;
  // The count of controls made must stand still here: with the width already shown there is no
  // reason to make the box again.
  pencil.UpdatePanelControls(bar, 0);
  EXPECT_EQ(bar.created, created) << "a box already showing the width is left alone";
}

TEST_F(PencilPanelTest, TheModePopupNeverShowsTheInkBottle) {
  pencil.SetMode(kPencilInk);
  pencil.UpdatePanelControls(active.toolbar, 0);
  // Ink is shown first so that there is something to keep. Neither the full refresh nor the one
  // for the mode alone may move the popup away from it.
  pencil.SetMode(kPencilInkBottle);
  pencil.UpdatePanelControls(active.toolbar, 0);
  pencil.UpdatePanelControls(active.toolbar, 32977);
  EXPECT_EQ(Active(kMode).value, kPencilInk);
}

TEST_F(PencilPanelTest, ItemColourAndModeCommandsReachTheToolAndTheOtherFrames) {
  Choose(kThickness, kFourPoints);
  EXPECT_EQ(pencil.Line().width, 80);
  EXPECT_EQ(Other(kThickness).value, kFourPoints);

  Choose(kColour, static_cast<int32_t>(kRed));
  EXPECT_EQ(pencil.Line().colour, kRed);
  EXPECT_EQ(Other(kColour).value, static_cast<int32_t>(kRed));

  // After the Colors dialog the colour button already shows the colour.
  Active(kColour).SetValue(static_cast<int32_t>(kGreen));
  // Choose() does not fit here, because the value goes into one control and the command has
  // another code.
  pencil.OnPanelCommand(kColorChanged);
  EXPECT_EQ(pencil.Line().colour, kGreen);

  Choose(kMode, kPencilOval);
  EXPECT_EQ(pencil.Mode(), kPencilOval);
  EXPECT_EQ(Other(kMode).value, kPencilOval);
}

TEST_F(PencilPanelTest, CustomThicknessOkKeepsWholeTwipsInTheCustomItem) {
  struct Case {
    double asked;  // the points the dialog starts from
    double answer;
    int16_t twips;
    int32_t shown;  // item
    int16_t custom;  // twips the custom item shows
  };
  // A width an item has selects that item; the custom item keeps its own.
  const Case cases[] = {
      {1.5, 2.5, 50, kCustomItem, 50}, {2.5, 0.33, 6, kCustomItem, 6}, {0.3, 4.0, 80, kFourPoints, 6}};
  for (const Case& c : cases) {
    thicknessPrompt.answer = c.answer;
    Choose(kThickness, kCustomThickness);
    ASSERT_FALSE(thicknessPrompt.asked.empty());
    EXPECT_DOUBLE_EQ(thicknessPrompt.asked.back(), c.asked) << c.answer;
    EXPECT_EQ(pencil.Line().width, c.twips) << c.answer;
    EXPECT_EQ(Active(kThickness).value, c.shown) << c.answer;
    EXPECT_EQ(Other(kThickness).value, c.shown) << c.answer;
    EXPECT_EQ(CustomItemWidth(Active(kThickness)), c.custom) << c.answer;
    EXPECT_EQ(CustomItemWidth(Other(kThickness)), c.custom) << c.answer;
  }

  thicknessPrompt.answer = std::nullopt;
  // This item opens no dialog, so the empty answer plays no part; the width goes from 80 back to
  // the 6 that the item kept.
  Choose(kThickness, kCustomItem);
  EXPECT_EQ(pencil.Line().width, 6) << "the custom item chosen gives its width";
}

TEST_F(PencilPanelTest, CustomThicknessCancelledLeavesTheWidth) {
  Choose(kThickness, kCustomThickness);
  EXPECT_EQ(thicknessPrompt.asked, std::vector<double>{1.5});
  EXPECT_EQ(pencil.Line().width, 20);
  // Choose() had left the box on "Custom...", so the tool must set it back even though its width
  // did not change.
  EXPECT_EQ(Active(kThickness).value, kOnePoint) << "the box is back on the tool's width";
  EXPECT_EQ(CustomItemWidth(Active(kThickness)), 30);
}

TEST_F(PencilPanelTest, AStyleItemKeepsTheToolsColourAndWidth) {
  pencil.SetColor(kRed);
  Choose(kThickness, kFourPoints);
  Choose(kStyle, kDashed);
  // The kind and its parameters are expected from the item, while the item's own colour and width
  // must give way to the tool's.
  LineStyle expected = LineStyleItems()[kDashed].line;
  expected.colour = kRed;
  expected.width = 80;
  ExpectSameStyle(pencil.Line(), expected);
  EXPECT_EQ(Other(kStyle).value, kDashed);
}

TEST_F(PencilPanelTest, CustomStyleCancelledChangesNothing) {
  Choose(kStyle, kRagged);
  const LineStyle before = pencil.Line();
  // No Line Style dialog yet: the default prompt cancels.
  Choose(kStyle, kCustomStyle);
  ExpectSameStyle(pencil.Line(), before);
  EXPECT_EQ(Active(kStyle).value, kRagged) << "the box is back on the tool's style";
}

TEST_F(PencilPanelTest, CustomStyleOkTakesTheEditedStyleIntoBothBoxes) {
  pencil.SetColor(kRed);
  AnsweringStylePrompt stylePrompt;
  LineStyle edited = LineStyleItems()[kStipple].line;
  // Here colour and width differ from the tool's on purpose: unlike a style item, an edited style
  // replaces them as well.
  edited.colour = kGreen;
  edited.width = 50;
  stylePrompt.answer = edited;
  Choose(kStyle, kCustomStyle);
  ASSERT_EQ(stylePrompt.asked.size(), 1u);
  EXPECT_EQ(stylePrompt.asked[0].colour, kRed) << "the dialog edits the tool's style";
  ExpectSameStyle(pencil.Line(), edited);
  EXPECT_EQ(Active(kStyle).value, kStipple);
  // The edited width of 50 twips matches no fixed item, so the thickness box moves to its custom
  // item too.
  EXPECT_EQ(Active(kThickness).value, kCustomItem);
  EXPECT_EQ(CustomItemWidth(Active(kThickness)), 50);
  EXPECT_EQ(Other(kStyle).value, kStipple);
}

TEST_F(PencilPanelTest, NothingHappensWhenTheActiveBarHasNoPencilPanel) {
  FakeFrame bare;
  // The current frame has no pencil controls laid out, so a command finds nothing to read.
  host.current = &bare;
  // Item 0 is not what the tool's 20 twips would show, so a refresh of this frame would be
  // noticed.
  Other(kThickness).SetValue(0);
  for (uint32_t key : {kThickness, kStyle, kColour, kColorChanged, kMode}) pencil.OnPanelCommand(key);
  EXPECT_TRUE(thicknessPrompt.asked.empty());
  EXPECT_EQ(pencil.Line().width, 20);
  EXPECT_EQ(Other(kThickness).value, 0) << "no other frame refreshed";
}

}  // namespace
}  // namespace penmoor
