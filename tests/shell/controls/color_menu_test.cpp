// The colour palette opened from a real colour button over the built-in
// colours: the keys, picking by click, drag and the painter's-palette
// button, removing colours, and the palette or a button going while it
// is shown.
#include "shell/controls/color_menu.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/input_hook.h"
#include "shell/colours/color_list.h"
#include "shell/controls/bitmap_menu.h"
#include "shell/controls/colors_dialog.h"
#include "shell/controls/style_popup_button.h"
#include "tests/editing/toolbox/tool_fakes.h"
#include "tests/shell/controls/button_bar.h"
#include "tests/shell/controls/control_fakes.h"
#include "tests/shell/controls/palette_fixture.h"

namespace penmoor {
namespace {

using controltest::ListInstall;
using controltest::RecordingTool;

// Colours hold red in the low byte and blue in the third, under an alpha byte, so 0xFF0000FF is
// opaque red.
constexpr uint32_t kRed = 0xFF0000FF;
constexpr uint32_t kBlue = 0xFFFF0000;
constexpr uint32_t kCommand = 32967;
// Where the built-in colours put them.
constexpr ColorCell kRedCell{8, 0};
// Cells are written as column, then row, with 16 columns. The 44 built-in colours fill two rows
// and 12 cells of a third, and this cell is colour 1 * 16 + 2 = 18, counted from zero.
constexpr ColorCell kBlueCell{2, 1};

class ColorMenuTest : public PaletteFixture {
 protected:
  // The shared palette is set before the button is made, so that the button has a palette to
  // attach to.
  void SetUp() override {
    AddDefaultColors(list_);
    SetSharedColorPalette(&palette_);
    button_ = std::make_unique<CColorPopupButton>(&main_, &tool_, kCommand);
    ShowEditorWith(palette_, *button_);
  }
  void TearDown() override {
    // The button goes first, while the shared palette it uses is still set.
    button_.reset();
    SetSharedColorPalette(nullptr);
    // A test's runner may capture that test's local variables, so it must not stay installed, even
    // when an assertion ends the test early.
    SetColorsDialogRunner({});
  }

  QPoint CellPoint(ColorCell cell) const { return InPalette(palette_.CellRect(cell).center()); }
  // Keys reach the editor again and the palette holds nothing.
  void ExpectClosedAndUnhooked() {
    EXPECT_FALSE(palette_.IsOpen());
    EXPECT_FALSE(palette_.HooksInstalled());
    EXPECT_EQ(CurrentInputHook(), nullptr);
    const int before = view_.keys;
    Key(Qt::Key_A);
    EXPECT_GT(view_.keys, before);
  }

  // The release of a key that closed the palette is the editor's again.
  void PaletteKey(Qt::Key key) {
    QTest::keyPress(main_.windowHandle(), key);
    if (palette_.IsOpen()) QTest::keyRelease(main_.windowHandle(), key);
  }

  CColorList list_;
  // Declared after the list, so it is destroyed before the list it installs.
  ListInstall installed_{list_};
  CColorMenu palette_;
  RecordingTool tool_;
  std::unique_ptr<CColorPopupButton> button_;
};

TEST_F(ColorMenuTest, KeysMoveTheHighlightAndNoneReachesTheEditor) {
  struct Case {
    std::vector<Qt::Key> keys;
    std::optional<ColorCell> current;  // while still open
    std::optional<uint32_t> taken;     // the button's colour once closed
  };
  // Each case starts on red at (8, 0). The one that ends in blue goes down to (8, 1) and six cells
  // left to (2, 1), where Enter takes the colour. Eight steps right reach column 0 of the same row
  // because 8 + 8 wraps at 16.
  const std::vector<Case> cases = {
      {{Qt::Key_Left}, ColorCell{7, 0}, {}},
      {{Qt::Key_Right}, ColorCell{9, 0}, {}},
      {{Qt::Key_Up}, ColorCell{8, 2}, {}},  // wraps to the last row
      {{Qt::Key_Down}, ColorCell{8, 1}, {}},
      {{Qt::Key_Tab}, kRedCell, {}},
      {std::vector<Qt::Key>(8, Qt::Key_Right), ColorCell{0, 0}, {}},  // wraps within the row
      {std::vector<Qt::Key>(3, Qt::Key_Down), kRedCell, {}},
      {{Qt::Key_Down, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left,
        Qt::Key_Return},
       {},
       kBlue},
      {{Qt::Key_Down, Qt::Key_Escape}, {}, kRed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys.size());
    // The cases share one button, and an earlier one may have left it blue, so the colour is reset
    // to give the same starting cell. The tool's record is cleared for the same reason.
    button_->SetColor(kRed);
    tool_.heard.clear();
    Open();
    ASSERT_EQ(palette_.Current(), kRedCell);
    const int keysBefore = view_.keys;
    for (Qt::Key key : c.keys) PaletteKey(key);
    EXPECT_EQ(view_.keys, keysBefore);
    if (c.taken) {
      EXPECT_FALSE(palette_.IsOpen());
      EXPECT_EQ(button_->GetColor(), *c.taken);
      // Escape also reports to the tool, once, although the colour stays red.
      EXPECT_EQ(tool_.heard, std::vector<uint32_t>{kCommand});
    } else {
      EXPECT_TRUE(palette_.IsOpen());
      EXPECT_EQ(palette_.Current(), c.current);
      // Closes the palette so that the next case can open it afresh.
      Key(Qt::Key_Escape);
    }
  }
}

TEST_F(ColorMenuTest, EnterOnAnEmptyCellGivesGrey) {
  Open();
  Key(Qt::Key_Up);  // (8, 2): the last row holds 12 colours
  // The last row fills columns 0 to 11, so four steps from column 8 land on the first empty cell.
  for (int i = 0; i < 4; ++i) Key(Qt::Key_Right);
  ASSERT_EQ(palette_.Current(), (ColorCell{12, 2}));
  Key(Qt::Key_Return);
  EXPECT_EQ(button_->GetColor(), kEmptyCellColor);
  // Taking the grey does not add it to the list.
  EXPECT_EQ(list_.Count(), 44u);
}

TEST_F(ColorMenuTest, DraggingFromTheButtonToACellPicksItInOneGesture) {
  Press(Global(kButtonCentre));
  ASSERT_TRUE(palette_.IsOpen());
  DragTo(CellPoint(ColorCell{5, 0}));
  DragTo(CellPoint(kBlueCell));
  EXPECT_EQ(palette_.Current(), kBlueCell) << "the highlight follows the held button";
  DropAt(CellPoint(kBlueCell));
  EXPECT_FALSE(palette_.IsOpen());
  EXPECT_EQ(button_->GetColor(), kBlue);
  EXPECT_EQ(tool_.heard, std::vector<uint32_t>{kCommand});
  ExpectClosedAndUnhooked();
}

TEST_F(ColorMenuTest, AClickOnACellPicksItAndAClickBesideTheCellsPicksNothing) {
  Open();
  Click(CellPoint(kBlueCell));
  EXPECT_EQ(button_->GetColor(), kBlue);
  Open();
  Click(InPalette({3, 3}));  // the margin
  EXPECT_FALSE(palette_.IsOpen());
  EXPECT_EQ(button_->GetColor(), kBlue);
  // The click in the margin closes the palette without changing the colour, yet the tool hears the
  // command a second time.
  EXPECT_EQ(tool_.heard, (std::vector<uint32_t>{kCommand, kCommand}));
}

TEST_F(ColorMenuTest, ARightClickRemovesAColourButNeverTheLastOne) {
  while (list_.Count() > 3) list_.RemoveAt(list_.Count() - 1);
  button_->SetColor(0xFFFFFFFF);  // the first grey
  Open();
  const uint32_t second = list_.GetDef(1)->Colour();
  // Three colours are left in cells 0 to 2. Removing cell 2 moves the choice to cell 1, the new
  // last one. Removing cell 0 then shifts the second colour into its place, and a third right
  // click is refused because one colour is left.
  Click(CellPoint({2, 0}), Qt::RightButton);
  EXPECT_EQ(list_.Count(), 2u);
  EXPECT_EQ(palette_.Chosen(), (ColorCell{1, 0})) << "the last colour's removal moves to the one before";
  EXPECT_TRUE(palette_.IsOpen());
  Click(CellPoint({0, 0}), Qt::RightButton);
  ASSERT_EQ(list_.Count(), 1u);
  EXPECT_EQ(list_.GetDef(0)->Colour(), second);
  Click(CellPoint({0, 0}), Qt::RightButton);
  EXPECT_EQ(list_.Count(), 1u) << "the last colour stays";
  EXPECT_TRUE(palette_.IsOpen());
  // Escape normally keeps the button's colour, but here that colour has been removed, so the
  // button ends up with the one chosen in its place.
  Key(Qt::Key_Escape);
  EXPECT_EQ(button_->GetColor(), second) << "a removal chose the colour in its place";
}

TEST_F(ColorMenuTest, TheSameColourAnswersSameAndAColourNotInTheListIsAdded) {
  EXPECT_EQ(button_->SetColor(kRed), CColorPopupButton::kSameColor);
  EXPECT_EQ(button_->SetColor(kBlue), 0u);
  EXPECT_EQ(palette_.Chosen(), kBlueCell);
  EXPECT_EQ(button_->SetColor(0xFF123456), 0u);
  EXPECT_EQ(list_.Count(), 45u);
  // The added colour has index 44, which is 2 * 16 + 12: column 12 of row 2.
  EXPECT_EQ(palette_.Chosen(), (ColorCell{12, 2}));
  Open();
  EXPECT_EQ(palette_.Window()->height(), palette_.GetPopupSize().height());
  Key(Qt::Key_Return);
  EXPECT_EQ(button_->GetColor(), 0xFF123456u);
}

TEST_F(ColorMenuTest, AGradientHasNoCellAndEnterKeepsIt) {
  FillStyle fill{};
  fill.kind = kFillLinearGradient;
  fill.colour = kRed;
  fill.secondColour = kBlue;
  button_->ChangeFillStyle(fill);
  // Unlike a plain colour that is missing from the list, a gradient is not added to it.
  EXPECT_EQ(list_.Count(), 44u);
  Open();
  EXPECT_EQ(palette_.Current(), std::nullopt) << "nothing highlighted";
  Key(Qt::Key_Return);
  FillStyle kept;
  button_->GetFillStyle(kept);
  EXPECT_EQ(kept.kind, kFillLinearGradient);
  EXPECT_EQ(kept.secondColour, kBlue);
}

TEST_F(ColorMenuTest, ThePaintersPaletteButtonMixesAColourOnlyWhenReleasedOnIt) {
  std::vector<uint32_t> asked;
  // Stands in for the dialog: it records the colour the dialog would start from and always answers
  // blue.
  SetColorsDialogRunner([&](uint32_t colour) {
    asked.push_back(colour);
    return std::optional<uint32_t>(kBlue);
  });
  Open();
  ASSERT_NE(palette_.EditButton(), nullptr);
  // Worked out while the palette is open and used again for the later openings.
  const QPoint onButton = InPalette(palette_.ButtonRect().center());
  Press(onButton);
  EXPECT_TRUE(palette_.EditButton()->IsPressed());
  Release(InPalette({3, 3}));
  EXPECT_FALSE(palette_.IsOpen());
  EXPECT_TRUE(asked.empty()) << "released away from it, no dialog";

  Open();
  Click(onButton);
  EXPECT_EQ(asked, std::vector<uint32_t>{kRed}) << "the dialog starts from the chosen colour";
  EXPECT_EQ(button_->GetColor(), kBlue);
  EXPECT_EQ(list_.Count(), 44u) << "an existing colour is chosen, not added";
  EXPECT_EQ(palette_.Chosen(), kBlueCell);
  ExpectClosedAndUnhooked();

  // An empty runner gives no colour, which the palette treats as a cancelled dialog.
  SetColorsDialogRunner({});
  Open();
  Click(onButton);
  EXPECT_EQ(button_->GetColor(), kBlue) << "cancelled, nothing changes";
}

// However the palette or its owner goes while the palette is shown, the
// hooks go with it and the editor has its keys back.
TEST_F(ColorMenuTest, APaletteOrButtonGoingWhileShownLeavesNoHooks) {
  // The order matters: the release destroys the palette's window, so the loop has to set up a new
  // button before the second way can run.
  const std::vector<std::pair<std::string, std::function<void()>>> ways = {
      {"the last user releases it", [&] { palette_.Release(); }},
      {"its colour button is deleted", [&] { button_.reset(); }},
  };
  for (const auto& [name, go] : ways) {
    SCOPED_TRACE(name);
    if (!palette_.HasWindow()) {
      // The old button is destroyed before its replacement is made, so the two never use the
      // palette at the same time.
      button_.reset();
      button_ = std::make_unique<CColorPopupButton>(&main_, &tool_, kCommand);
      button_->setGeometry(20, 20, 32, 30);
      button_->show();
    }
    Open();
    go();
    ExpectClosedAndUnhooked();
  }
}

TEST_F(ColorMenuTest, AReleaseAfterThePaletteWasHiddenInstallsNoHooks) {
  Press(Global(kButtonCentre));
  ASSERT_TRUE(palette_.IsOpen());
  // Hides the window directly, without the palette's own closing, while the button still holds the
  // mouse press. The release that follows would normally hand the input over to the palette, and
  // must not do so now.
  palette_.Window()->hide();  // as the mouse filter hides it
  Release(Global(kButtonCentre));
  ExpectClosedAndUnhooked();
}

TEST_F(ColorMenuTest, AStyleButtonDeletedWhileItsPaletteIsShownLeavesNoHooks) {
  auto style = std::make_unique<CStylePopupButton>(&main_, &tool_, 9, std::make_unique<CBitmapMenu>());
  style->AddMenuItem(false, 0, 0, 1);
  style->setGeometry(100, 20, 32, 30);
  style->show();
  // The middle of the button: 100 + 16 across and 20 + 15 down.
  QTest::mouseClick(main_.windowHandle(), Qt::LeftButton, {}, {116, 35});
  ASSERT_NE(g_openPalette, nullptr);
  ASSERT_TRUE(g_openPalette->HooksInstalled());
  style.reset();
  // The button owns its palette, so the pointer to the open palette must be cleared when both go,
  // or it would point at a destroyed object.
  EXPECT_EQ(g_openPalette, nullptr);
  ExpectClosedAndUnhooked();
}

// A host that records the frame the tools take their panel from while
// a colour popup is open.
class PopupFrameHost : public tooltest::FakeHost {
 public:
  void SetColorPopupFrame(ToolFrame* frame) override { popupFrames.push_back(frame); }
  std::vector<ToolFrame*> popupFrames;
};

TEST_F(ColorMenuTest, ABarsButtonMakesItsFrameTheToolsOneWhileThePaletteIsOpen) {
  PopupFrameHost host;
  controltest::BarFrame mainFrame, other;
  host.main = host.current = &mainFrame;
  host.frames = {&mainFrame, &other};
  // Declared after the frames, so it is destroyed before the bar that is its parent. The other way
  // round, Qt would have the bar delete a child that lives on the stack.
  CColorPopupButton onBar(&other.bar, &tool_, 5);
  onBar.ShowPopup();
  ASSERT_TRUE(palette_.IsOpen());
  EXPECT_EQ(host.popupFrames, std::vector<ToolFrame*>{&other});
  palette_.PopUp(true);
  EXPECT_EQ(host.popupFrames, (std::vector<ToolFrame*>{&other, nullptr})) << "closing forgets it";
  host.popupFrames.clear();
  // This opens the fixture's button, which sits on the main window and not on a bar. Opening and
  // closing together record a single null and no frame.
  Open();
  Key(Qt::Key_Escape);
  EXPECT_EQ(host.popupFrames, std::vector<ToolFrame*>{nullptr}) << "a button off any bar overrides nothing";
}

}  // namespace
}  // namespace penmoor
