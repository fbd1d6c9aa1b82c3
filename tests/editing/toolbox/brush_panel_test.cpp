// The Brush's and the Eraser's panels: a control's command changes the
// tool, a refresh shows the tool's state, and the other frame's bar
// follows; the Paint Bucket and the Faucet swap the controls shown.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>

#include "editing/toolbox/brush_tool.h"
#include "editing/tools/tablet_binding.h"
#include "tests/editing/toolbox/tool_fakes.h"

namespace penmoor {
namespace {

using tooltest::FakeControl;
using tooltest::FakeFrame;
using tooltest::FakeHost;
using tooltest::FakeToolBar;

// Each id does double duty: it is the key under which a bar finds a tool's control, and the
// command sent to OnPanelCommand or the flag given to UpdatePanelControls. The tests put a value
// into the control first and then send its command by hand.
constexpr uint32_t kModePopup = 32972, kFillColor = 32968, kSizeBox = 32969, kShapeBox = 32970;
constexpr uint32_t kUsePressure = 32915, kGapPopup = 32973, kBucketToggle = 122;
constexpr uint32_t kEraserMode = 32980, kFaucet = 32853, kEraserShape = 32974;

class BrushPanelTest : public testing::Test {
 protected:
  // Both tools are one class, so InitAsEraser has to come before the eraser's panel is laid out.
  // Both bars get both panels, which gives a command in the active frame a second bar to refresh.
  void SetUp() override {
    eraser.InitAsEraser(false);
    host.main = host.current = &active;
    host.frames = {&active, &other};
    for (FakeFrame* frame : {&active, &other}) {
      brush.LayoutPanel(frame->toolbar, true);
      eraser.LayoutPanel(frame->toolbar, true);
      brush.ShowPanelControls(frame->toolbar, true);
    }
  }
  // The tool is part of the key because the brush and the eraser lay out their controls in the
  // same bar.
  FakeControl& Active(const CTool& tool, uint32_t key) { return active.toolbar.Control(tool, key); }
  FakeControl& Other(const CTool& tool, uint32_t key) { return other.toolbar.Control(tool, key); }

  FakeHost host;
  FakeFrame active;
  FakeFrame other;
  CBrushTool brush;
  CBrushTool eraser;
};

TEST_F(BrushPanelTest, EachBrushControlSetsItsPartOfTheTool) {
  Active(brush, kSizeBox).SetValue(9);  // 1.5
  brush.OnPanelCommand(kSizeBox);
  // The scale is 16.16 fixed point: 0x18000 / 0x10000 = 1.5.
  EXPECT_EQ(brush.Shape().scale, 0x18000);

  Active(brush, kShapeBox).SetValue(7);  // slanted bar 2 x 16, slant -15
  brush.OnPanelCommand(kShapeBox);
  // The third member is still the 0x18000 chosen through the size box above, so this check depends
  // on that step having run first.
  EXPECT_EQ(brush.Shape(), (BrushShape{2, 0, 0x18000, 2, 16, -15})) << "the scale stays";

  // This command carries no value and flips the setting, so sending it twice ends where it began.
  brush.OnPanelCommand(kUsePressure);
  EXPECT_TRUE(brush.UsesPressure());
  brush.OnPanelCommand(kUsePressure);
  EXPECT_FALSE(brush.UsesPressure());

  // Control values are signed 32-bit, so an opaque colour goes in through a cast and comes back
  // with the same bits.
  Active(brush, kFillColor).SetValue(static_cast<int32_t>(0xFFFF0000));
  brush.OnPanelCommand(kFillColor);
  EXPECT_EQ(brush.Fill().colour, 0xFFFF0000u);

  Active(brush, kModePopup).SetValue(3);
  brush.OnPanelCommand(kModePopup);
  EXPECT_EQ(brush.Mode(), 3);
}

TEST_F(BrushPanelTest, TheOtherFramesBarFollowsAChoice) {
  Active(brush, kShapeBox).SetValue(4);
  brush.OnPanelCommand(kShapeBox);
  EXPECT_EQ(Other(brush, kShapeBox).Value(), 4) << "command 32970 refreshes the shape box";
  // The second choice goes through a different control, to show that refreshing the size box
  // leaves the shape box of the other bar at 4.
  Active(brush, kSizeBox).SetValue(0);
  brush.OnPanelCommand(kSizeBox);
  EXPECT_EQ(Other(brush, kSizeBox).Value(), 0);
  EXPECT_EQ(Other(brush, kShapeBox).Value(), 4);
}

TEST_F(BrushPanelTest, Command122SwitchesToThePaintBucketAndBack) {
  // Mode 5 goes in through the popup, not SetMode, because the way back from the Paint Bucket
  // takes the mode from the popup.
  Active(brush, kModePopup).SetValue(5);
  brush.OnPanelCommand(kModePopup);
  brush.OnPanelCommand(kBucketToggle);
  EXPECT_EQ(brush.Mode(), kBrushBucketMode);
  EXPECT_TRUE(Active(brush, kGapPopup).visible);
  EXPECT_FALSE(Active(brush, kSizeBox).visible);
  EXPECT_FALSE(Active(brush, kShapeBox).visible);
  EXPECT_FALSE(Active(brush, kModePopup).visible);
  EXPECT_TRUE(Active(brush, kFillColor).visible);
  // The popup's value is the gap size itself, not an item's position: 10 here gives a gap size of
  // 10.
  Active(brush, kGapPopup).SetValue(10);
  brush.OnPanelCommand(kGapPopup);
  EXPECT_EQ(brush.GapSize(), 10);

  // The popup was hidden in the meantime but kept its 5, and that value becomes the mode again.
  brush.OnPanelCommand(kBucketToggle);
  EXPECT_EQ(brush.Mode(), 5) << "back to the mode the popup shows";
  EXPECT_TRUE(Active(brush, kSizeBox).visible);
  EXPECT_FALSE(Active(brush, kGapPopup).visible);
  EXPECT_FALSE(Active(brush, kUsePressure).visible) << "no tablet reports pressure";
}

FillStyle Gradient(uint8_t kind, uint32_t first, uint32_t second) {
  FillStyle fill{};
  fill.kind = kind;
  fill.colour = first;
  fill.secondColour = second;
  Matrix::SetIdentity(fill.matrix);
  // Moves the matrix off identity, so a fill that arrives with a default matrix fails the
  // comparison.
  fill.matrix.tx = 100;
  return fill;
}

// The colour button carries the whole fill both ways: a gradient chosen
// there stays a gradient in the tool, a colour picked makes it solid, and
// every bar's button shows the tool's fill afterwards.
TEST_F(BrushPanelTest, TheColourButtonCarriesTheWholeFill) {
  const FillStyle linear = Gradient(kFillLinearGradient, 0xFF0000FF, 0xFFFF0000);
  const FillStyle radial = Gradient(kFillRadialGradient, 0xFF00FF00, 0xFF000000);
  struct Case {
    const char* what;
    std::optional<FillStyle> chosen;  // none: a colour picked
    uint8_t kind;
    uint32_t colour;
  } cases[] = {
      {"a linear gradient", linear, kFillLinearGradient, 0xFF0000FF},
      {"a radial gradient", radial, kFillRadialGradient, 0xFF00FF00},
      {"a colour picked", std::nullopt, kFillSolid, 0xFF123456},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Starts each case from a fill of another kind: radial before the linear case, linear before
    // the other two. A command that did nothing would then fail the kind check.
    brush.SetFill(linear.kind == c.kind ? radial : linear);
    if (c.chosen) {
      Active(brush, kFillColor).SetFill(*c.chosen);
    } else {
      Active(brush, kFillColor).SetValue(static_cast<int32_t>(c.colour));
    }
    brush.OnPanelCommand(kFillColor);
    EXPECT_EQ(brush.Fill().kind, c.kind);
    EXPECT_EQ(brush.Fill().colour, c.colour);
    if (c.chosen) {
      EXPECT_EQ(brush.Fill().matrix, c.chosen->matrix) << "its placement too";
    }
    EXPECT_EQ(Other(brush, kFillColor).fill.kind, c.kind) << "the other bar follows";
  }
  // A refresh shows the tool's gradient in a bar that showed a colour.
  brush.SetFill(radial);
  // This bar belongs to no frame of the host, so the explicit refresh below is what brings the
  // tool's fill into it.
  FakeToolBar bar(false);
  brush.LayoutPanel(bar, true);
  bar.Control(brush, kFillColor).SetValue(static_cast<int32_t>(0xFF00FF00));
  brush.UpdatePanelControls(bar, static_cast<int32_t>(kFillColor));
  EXPECT_EQ(bar.Control(brush, kFillColor).fill.kind, kFillRadialGradient);
  EXPECT_EQ(bar.Control(brush, kFillColor).fill.secondColour, 0xFF000000u);
}

// The flag names the one control to refresh, and 0 refreshes all three checked here. A control
// left out keeps its value from before: size item 5, shape item 1 and mode 0. With kShapeBox, for
// example, the shape box moves to 4 while size stays 5 and mode 0.
TEST_F(BrushPanelTest, ARefreshShowsTheToolsStateControlByControl) {
  BrushShape shape = brush.Shape();
  shape.scale = 0x4000;  // item 1
  shape.kind = 1, shape.width = 6, shape.height = 20;  // item 4
  brush.SetShape(shape);
  brush.SetMode(4);
  struct Case {
    int32_t flag;
    int32_t size, shapeItem, mode;
  };
  const Case cases[] = {
      {static_cast<int32_t>(kSizeBox), 1, 1, 0},
      {static_cast<int32_t>(kShapeBox), 5, 4, 0},
      {static_cast<int32_t>(kModePopup), 5, 1, 4},
      {0, 1, 4, 4},
  };
  for (const Case& c : cases) {
    // A new bar for each flag, so that no earlier refresh shows through.
    FakeToolBar bar(false);
    brush.LayoutPanel(bar, true);
    bar.Control(brush, kModePopup).SetValue(0);
    brush.UpdatePanelControls(bar, c.flag);
    EXPECT_EQ(bar.Control(brush, kSizeBox).Value(), c.size) << c.flag;
    EXPECT_EQ(bar.Control(brush, kShapeBox).Value(), c.shapeItem) << c.flag;
    EXPECT_EQ(bar.Control(brush, kModePopup).Value(), c.mode) << c.flag;
  }
  FakeToolBar bar(false);
  brush.LayoutPanel(bar, true);
  // The tool is still in mode 4, so even a full refresh leaves the popup at the 8 it had after
  // layout, although the tool's gap size is now 6.
  brush.SetGapSize(6);
  brush.UpdatePanelControls(bar, 0);
  EXPECT_EQ(bar.Control(brush, kGapPopup).Value(), 8) << "the gap popup follows only in mode 6";
}

TEST_F(BrushPanelTest, TheEraserTakesItsShapeModeAndFaucet) {
  // One eraser item sets both kind and scale, where the brush has a box for each. 0x14000 /
  // 0x10000 = 1.25.
  Active(eraser, kEraserShape).SetValue(8);  // square 1.25
  eraser.OnPanelCommand(kEraserShape);
  EXPECT_EQ(eraser.Shape().kind, 1);
  EXPECT_EQ(eraser.Shape().scale, 0x14000);
  EXPECT_EQ(eraser.Shape().width, 20) << "width and height stay";

  Active(eraser, kEraserMode).SetValue(2);
  eraser.OnPanelCommand(kEraserMode);
  EXPECT_EQ(eraser.Mode(), 2);

  // The Faucet leaves the mode popup at 2, which is what the second command below returns to.
  eraser.OnPanelCommand(kFaucet);
  EXPECT_EQ(eraser.Mode(), kBrushBucketMode);
  EXPECT_EQ(Active(eraser, kFaucet).Value(), 1);
  EXPECT_EQ(Other(eraser, kFaucet).Value(), 1);
  EXPECT_EQ(Other(eraser, kEraserShape).Value(), 8);
  eraser.OnPanelCommand(kFaucet);
  EXPECT_EQ(eraser.Mode(), 2) << "the Faucet again: back to the popup's mode";
  EXPECT_EQ(Active(eraser, kFaucet).Value(), 0);
}

TEST_F(BrushPanelTest, HidingTheEraserPanelClearsTheFaucet) {
  eraser.OnPanelCommand(kFaucet);
  // The button must be down first, or the 0 after hiding would prove nothing.
  ASSERT_EQ(Active(eraser, kFaucet).Value(), 1);
  eraser.ShowPanelControls(active.toolbar, false);
  EXPECT_EQ(Active(eraser, kFaucet).Value(), 0);
  EXPECT_FALSE(Active(eraser, kFaucet).visible);
  EXPECT_FALSE(Active(eraser, kEraserShape).visible);
}

// A tablet layer that only answers questions: whether a tablet is there
// and whether its one device reports pressure.
struct InfoOnlyTablet {
  // Static because Info is handed out as a plain function pointer and has no object to read from.
  // The values outlive a test, so whoever sets them has to put them back.
  static inline bool present = false;
  static inline uint32_t packetData = 0;
  // Follows the WTInfo convention: the result is the answer's size in bytes, 0 means nothing is
  // there, and a null out asks for the size alone. Questions not singled out below get a 32-bit
  // zero.
  static uint32_t Info(uint32_t category, uint32_t index, void* out) {
    if (!present) return 0;
    uint32_t answer = 0;
    if (category == kTabletProbe) return 1;
    if (category == WTI_DEFSYSCTX) {
      LOGCONTEXTA context{};
      if (out != nullptr) std::memcpy(out, &context, sizeof context);
      return sizeof context;
    }
    if (category == WTI_DEVICES && index == DVC_PKTDATA) answer = packetData;
    if (out != nullptr) std::memcpy(out, &answer, sizeof answer);
    return sizeof answer;
  }
};

class InfoOnlyTabletLoader final : public TabletLibraryLoader {
 public:
  // The address of a member serves as a non-null handle. Nothing here reads through it, and Free
  // has nothing to release.
  input::TabletLibrary* Load() override { return reinterpret_cast<input::TabletLibrary*>(&handle_); }
  // Resolves WTInfoA by its ordinal and answers null for every other entry, so the tablet can be
  // asked about but offers no function to open a context.
  TabletProc Find(input::TabletLibrary*, const TabletEntryName& entry) override {
    return entry.ordinal == kWTInfoAEntry.ordinal ? reinterpret_cast<TabletProc>(&InfoOnlyTablet::Info) : nullptr;
  }
  void Free(input::TabletLibrary*) override {}

 private:
  char handle_ = 0;
};

TEST_F(BrushPanelTest, UsePressureShowsWhenTheBrushIsShownWithAPressureTablet) {
  InfoOnlyTabletLoader loader;
  UseTabletLibraryLoader(loader);
  struct Case {
    bool present;
    uint32_t packetData;
    bool shown;
    const char* tablet;
  };
  const Case cases[] = {
      {true, PK_X | PK_Y | PK_NORMAL_PRESSURE, true, "pressure tablet"},
      {true, PK_X | PK_Y, false, "tablet without pressure"},
      {false, PK_NORMAL_PRESSURE, false, "no tablet"},
      {true, PK_NORMAL_PRESSURE, true, "pressure tablet plugged in again"},
  };
  // The loader stays the same while the answers change, so each call to ShowPanelControls has to
  // ask the tablet afresh. The last row shows that a hidden control comes back.
  for (const Case& c : cases) {
    InfoOnlyTablet::present = c.present;
    InfoOnlyTablet::packetData = c.packetData;
    brush.ShowPanelControls(active.toolbar, true);
    EXPECT_EQ(Active(brush, kUsePressure).visible, c.shown) << c.tablet;
  }
  // The last case left a pressure tablet present and the control visible, so hiding it now is the
  // work of the mode change.
  brush.OnPanelCommand(kBucketToggle);
  EXPECT_FALSE(Active(brush, kUsePressure).visible) << "the Paint Bucket has no pressure";
  // The loader is a local object, so the platform's goes back in before it is destroyed.
  UseTabletLibraryLoader(PlatformTabletLoader());
  InfoOnlyTablet::present = false;
}

}  // namespace
}  // namespace penmoor
