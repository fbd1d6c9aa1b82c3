// Tool activation across the frames, panel refreshes, and the base
// operations that reach the application (cursor, colour list).
#include <gtest/gtest.h>

#include <functional>

#include "editing/tools/option_panel.h"
#include "editing/toolbox/tool_set.h"
#include "tests/editing/toolbox/tool_fakes.h"

namespace penmoor {
namespace {

using tooltest::FakeFrame;
using tooltest::FakeHost;

// The fixture sets a full tool set under a fake host with three frames: a visible main window, a
// visible in-place frame and a hidden one. Activating a tool with notify on makes visible frames
// record a panel, while activating without it can still refresh the controls on their toolbars.
// Cursor changes end up in the host's list. The tools reach the host through a global that its
// constructor sets, so SetUp only has to fill in the windows. The last test runs without a host
// and checks how a new tool set starts out.
class ToolActivation : public testing::Test {
 protected:
  void SetUp() override {
    host_.main = &main_;
    host_.current = &main_;
    host_.frames = {&main_, &inPlace_, &hidden_};
  }

  FakeHost host_;
  FakeFrame main_;
  FakeFrame inPlace_{true};
  // The first argument is in-place, the second visible: this frame is an ordinary one that is not
  // shown.
  FakeFrame hidden_{false, false};
  ToolSet tools_;
};

TEST_F(ToolActivation, NotifyShowsThePanelInEveryVisibleFrame) {
  tools_.pencil.Activate(true, true, 0, kPencilPanel, 3);
  EXPECT_EQ(main_.shownPanels, std::vector<int32_t>{kPencilPanel});
  EXPECT_EQ(inPlace_.shownPanels, std::vector<int32_t>{kPencilPanel});
  EXPECT_TRUE(hidden_.shownPanels.empty());

  tools_.pencil.Activate(false, false, 0, kNoPanel, 3);
  EXPECT_EQ(main_.shownPanels.size(), 1u) << "without notify no frame changes";
}

TEST_F(ToolActivation, InPlaceFramesShowTheArrowPanelForTheMagnifier) {
  tools_.magnifier.Activate(true, true, 0, kMagnifierPanel, 9);
  EXPECT_EQ(main_.shownPanels, std::vector<int32_t>{kMagnifierPanel});
  EXPECT_EQ(inPlace_.shownPanels, std::vector<int32_t>{kArrowPanel});

  FakeFrame inPlaceMain(true);
  // Only the main window is replaced; the frame list still holds the three frames from SetUp.
  host_.main = &inPlaceMain;
  tools_.magnifier.Activate(true, true, 0, kMagnifierPanel, 9);
  EXPECT_TRUE(inPlaceMain.shownPanels.empty()) << "an in-place main window keeps its panel";
}

TEST_F(ToolActivation, ActivatingRefreshesTheActiveBarAndEveryOtherFramesBar) {
  OptionPanel inMain(&main_.toolbar), inOther(&inPlace_.toolbar), inHidden(&hidden_.toolbar);
  for (OptionPanel* panel : {&inMain, &inOther, &inHidden}) tools_.brush.AttachPanel(*panel, kBrushPanel);
  // Set after the panels are attached, so the bars still show the default 0xFF0000FF, and a bar
  // that is not refreshed can be told by it.
  tools_.brush.SetColor(0xFF123456);

  host_.current = &inPlace_;  // in-place active: UpdatePanel serves the in-place bar
  // Notify is off, so this covers the refresh of the controls alone, not the showing of a panel.
  tools_.brush.Activate(true, false, 0, kBrushPanel, 5);
  EXPECT_EQ(inMain.Color(32968), 0xFF123456u);
  EXPECT_EQ(inOther.Color(32968), 0xFF123456u);
  EXPECT_EQ(inHidden.Color(32968), 0xFF0000FFu) << "hidden frames are not refreshed";
}

TEST_F(ToolActivation, BaseCursorAndColourOperations) {
  EXPECT_TRUE(tools_.lasso.OnSetCursor(nullptr, {0, 0}));
  EXPECT_EQ(host_.cursors, std::vector<int32_t>{kCursorLasso});
  // A bare CTool has cursor id 0. It answers false and leaves the host alone, so the count below
  // stays at 1.
  CTool plain;
  EXPECT_FALSE(plain.OnSetCursor(nullptr, {0, 0})) << "cursor id 0: the tool sets its own";
  EXPECT_EQ(host_.cursors.size(), 1u);

  uint32_t colour = 0;
  // The arrow answers with the host's firstColor, whereas the pencil below answers with its own
  // line colour.
  EXPECT_EQ(tools_.arrow.GetColor(colour), 0xFF00FF00u) << "the colour list's first entry";
  EXPECT_EQ(tools_.pencil.GetColor(colour), kBlack);
  // SetColor returns the colour now in force, and the next line checks that it also reached the
  // line style.
  EXPECT_EQ(tools_.pencil.SetColor(0xFF00FFFF), 0xFF00FFFFu);
  EXPECT_EQ(tools_.pencil.Line().colour, 0xFF00FFFFu);
  EXPECT_EQ(tools_.text.SetColor(0xFF0000FF), 0xFF0000FFu);
  EXPECT_EQ(tools_.text.GetColor(colour), 0xFF0000FFu);
}

TEST_F(ToolActivation, ToolCursorsFollowTheirModes) {
  struct Case {
    CTool* tool;
    std::function<void()> setUp;
    int32_t cursor;
  };
  // The cases share one tool set and run in order, so a mode set in one row lasts into the next.
  // The first pencil and magnifier rows rely on the default modes and must stay ahead of the rows
  // that change them.
  const Case cases[] = {
      {&tools_.pencil, [] {}, kCursorPencil},
      {&tools_.pencil, [this] { tools_.pencil.SetMode(kPencilInkBottle); }, kCursorInkBottle},
      {&tools_.pencil, [this] { tools_.pencil.SetMode(kPencilOval); }, kCursorShapes},
      {&tools_.brush, [this] { tools_.brush.SetMode(kBrushBucketMode); }, kCursorPaintBucket},
      {&tools_.eraser, [this] { tools_.eraser.SetMode(kBrushBucketMode); }, kCursorFaucet},
      {&tools_.magnifier, [] {}, kCursorEnlarge},
      {&tools_.magnifier, [this] { tools_.magnifier.SetEnlarge(false); }, kCursorReduce},
  };
  for (const Case& c : cases) {
    c.setUp();
    // Cleared for each row, so the comparison also proves that the tool set exactly one cursor.
    host_.cursors.clear();
    c.tool->OnSetCursor(nullptr, {0, 0});
    EXPECT_EQ(host_.cursors, std::vector<int32_t>{c.cursor});
  }
}

TEST_F(ToolActivation, ModesRememberTheLastOrdinaryMode) {
  tools_.pencil.SetMode(kPencilSmooth);
  // The ink bottle is not remembered as a last mode, so the restore goes back past it to
  // kPencilSmooth. The eraser does the same with the bucket mode and returns to 2.
  tools_.pencil.SetMode(kPencilInkBottle);
  tools_.pencil.RestoreLastMode();
  EXPECT_EQ(tools_.pencil.Mode(), kPencilSmooth);
  tools_.eraser.SetMode(2);
  tools_.eraser.SetMode(kBrushBucketMode);
  tools_.eraser.RestoreLastMode();
  EXPECT_EQ(tools_.eraser.Mode(), 2);
}

TEST(ToolSetup, TheNineToolsAreMadeAsTheApplicationNeedsThem) {
  ToolSet tools;
  EXPECT_EQ(tools.brush.Kind(), BrushToolKind::kBrush);
  EXPECT_EQ(tools.eraser.Kind(), BrushToolKind::kEraser);
  EXPECT_EQ(tools.stylusEraser.Kind(), BrushToolKind::kPressureEraser);
  EXPECT_TRUE(tools.stylusEraser.UsesPressure());
  EXPECT_EQ(tools.brush.Shape().width, 20);
  EXPECT_EQ(tools.brush.GapSize(), 8);
  EXPECT_TRUE(Matrix::IsIdentity(tools.brush.Fill().matrix));
  EXPECT_EQ(tools.pencil.Line().width, 20);
  EXPECT_EQ(tools.lasso.CursorId(), kCursorLasso);
  // No toolbar is given, so the panel kind and the tool link are shown not to need one.
  OptionPanel panel;
  tools.arrow.AttachPanel(panel, kArrowPanel);
  EXPECT_EQ(CTool::GetPanelKind(tools.arrow), kArrowPanel);
  EXPECT_EQ(panel.Tool(), &tools.arrow);
}

}  // namespace
}  // namespace penmoor
