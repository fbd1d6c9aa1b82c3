// Icon buttons: what a click does in each mode and whom it tells, radio
// groups under the mouse and the keys, the images a panel's bitmap style
// picks, and the faces drawn for each state.
#include <gtest/gtest.h>

#include <QImage>
#include <memory>

#include "shell/controls/button_bitmaps.h"
#include "shell/controls/panel_buttons.h"
#include "platform/ui/system_colors.h"
#include "tests/shell/controls/control_fakes.h"

namespace penmoor {
namespace {

using controltest::Click;
using controltest::ClickAt;
using controltest::MoveHeld;
using controltest::Press;
using controltest::RecordingTool;
using controltest::Release;
using controltest::SendKey;

// Gives the button size that goes with the style: 32 by 30 for the two large ones, 24 by 22 for
// the small.
BarMetrics Bar(int32_t bitmapStyle) {
  BarMetrics metrics;
  metrics.button = bitmapStyle == kLargeColor || bitmapStyle == kLargeMono ? QSize(32, 30) : QSize(24, 22);
  metrics.bitmapStyle = bitmapStyle;
  return metrics;
}

PanelControlDesc Desc(ButtonStyle style, uint32_t id, int32_t reports = 0) {
  PanelControlDesc desc{PanelControlKind::kIconButton, id, reports, style};
  // One image for each bitmap style, with the style as the index, so their order matters.
  desc.images = {26576, 26574, 26577, 26575};
  return desc;
}

class IconButtonTest : public testing::Test {
 protected:
  // Without a leader the button starts a group of its own; with one it joins the leader's. A value
  // of 1 makes it start checked.
  CIconButton* Make(ButtonStyle style, uint32_t id, CIconButton* leader = nullptr, int32_t value = 0) {
    PanelControlDesc desc = Desc(style, id);
    desc.value = value;
    return CreateIconButton(desc, tool, Bar(kSmallColor), &bar, leader);
  }

  QWidget bar;
  RecordingTool tool;
};

TEST_F(IconButtonTest, AClickInEachModeChecksAndTellsTheTool) {
  struct Case {
    ButtonStyle style;
    bool before;
    bool after;
  };
  // A radio button that is already checked stays checked, a check button flips, and a push button
  // keeps no check. The tool is told once in each case, even where the check does not change.
  const Case cases[] = {
      {ButtonStyle::kRadio, false, true}, {ButtonStyle::kRadio, true, true},  {ButtonStyle::kCheck, false, true},
      {ButtonStyle::kCheck, true, false}, {ButtonStyle::kPush, false, false},
  };
  for (const Case& c : cases) {
    tool.heard.clear();
    CIconButton* button = Make(c.style, 40, nullptr, c.before ? 1 : 0);
    EXPECT_EQ(button->Value(), c.before ? 1 : 0);
    Press(*button, {5, 5});
    EXPECT_TRUE(button->IsPressed());
    Release(*button, {5, 5});
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(button->GetCheck(), c.after) << static_cast<int>(c.style) << c.before;
    EXPECT_EQ(tool.heard, std::vector<uint32_t>{40});
    // Deleted so that the next case starts without a button left over on the bar.
    delete button;
  }
}

TEST_F(IconButtonTest, ReleasedAwayDisabledOrIgnoringNothingHappens) {
  CIconButton* button = Make(ButtonStyle::kCheck, 41);
  Press(*button, {5, 5});
  // The button is 24 wide, so x = 60 is well outside while the mouse button stays held; coming
  // back to (6, 6) presses the face again.
  MoveHeld(*button, {60, 5});
  EXPECT_FALSE(button->IsPressed()) << "the face comes up when the pointer leaves";
  MoveHeld(*button, {6, 6});
  EXPECT_TRUE(button->IsPressed());
  MoveHeld(*button, {-3, 5});
  // Letting go outside is not a click, so the check stays off although the press began on the
  // button.
  Release(*button, {-3, 5});
  EXPECT_FALSE(button->GetCheck());

  // A panel disables the button through its panel-control face.
  PanelControl& control = *button;
  control.SetEnabled(false);
  EXPECT_FALSE(control.IsEnabled());
  Click(*button);
  EXPECT_FALSE(button->GetCheck());
  // Setting the check from code works on a disabled button and must not enable it as a side
  // effect.
  button->SetCheck(true);
  EXPECT_TRUE(button->IsDisabled()) << "a disabled button checked stays disabled";
  control.SetEnabled(true);

  // The button is enabled and checked here, so a click or Space that got through would uncheck it.
  button->SetIgnoreInput(true);
  Click(*button);
  SendKey(*button, Qt::Key_Space);
  EXPECT_TRUE(button->GetCheck());
  // Covers the whole test: neither the refused input nor the check set in code told the tool.
  EXPECT_TRUE(tool.heard.empty());
}

TEST_F(IconButtonTest, ACheckedRadioButtonUnchecksTheRestOfItsGroupOnly) {
  CIconButton* first = Make(ButtonStyle::kRadio, 50, nullptr, 1);
  CIconButton* second = Make(ButtonStyle::kRadio, 51, first);
  CIconButton* third = Make(ButtonStyle::kRadio, 52, first);
  // Checked and without a leader, it shows that the unchecking stops at the edge of the group.
  CIconButton* alone = Make(ButtonStyle::kRadio, 53, nullptr, 1);
  EXPECT_EQ(second->Group().leader, first);
  // The group's id is the leader's own command id.
  EXPECT_EQ(second->Group().groupId, 50u);
  Click(*third);
  EXPECT_FALSE(first->GetCheck());
  EXPECT_FALSE(second->GetCheck());
  EXPECT_TRUE(third->GetCheck());
  EXPECT_TRUE(alone->GetCheck()) << "another group";
  // The buttons that lose their check do so silently; the tool hears just the one that was
  // clicked.
  EXPECT_EQ(tool.heard, std::vector<uint32_t>{52});
}

TEST_F(IconButtonTest, ArrowKeysMoveTheCheckAroundTheGroupWithoutTellingTheTool) {
  CIconButton* first = Make(ButtonStyle::kRadio, 50, nullptr, 1);
  CIconButton* second = Make(ButtonStyle::kRadio, 51, first);
  CIconButton* third = Make(ButtonStyle::kRadio, 52, first);
  struct Case {
    CIconButton* from;
    int key;
    CIconButton* to;
  };
  // Right and Down go to the next button, Left and Up to the one before, and both ends wrap: Right
  // on the third gives the first, Left on the first gives the third. The cases run on from one
  // another, each starting at the button the last one checked.
  const Case cases[] = {{first, Qt::Key_Right, second}, {second, Qt::Key_Down, third}, {third, Qt::Key_Right, first},
                        {first, Qt::Key_Left, third},   {third, Qt::Key_Up, second}};
  for (const Case& c : cases) {
    SendKey(*c.from, c.key);
    for (CIconButton* b : {first, second, third}) EXPECT_EQ(b->GetCheck(), b == c.to) << c.key;
  }
  EXPECT_TRUE(tool.heard.empty());
}

TEST_F(IconButtonTest, TheToolMayDeleteTheButtonItHearsFrom) {
  CIconButton* first = Make(ButtonStyle::kRadio, 50, nullptr, 1);
  CIconButton* second = Make(ButtonStyle::kRadio, 51, first);
  // The tool deletes the button from inside its own command, as a tool that rebuilds its panel
  // might. The button must not touch its members once that call returns.
  tool.onCommand = [&] { delete second; };
  Click(*second);
  EXPECT_EQ(tool.heard, std::vector<uint32_t>{51});
  // The first keeps its check: the rest of the group is unchecked after the tool is told, and that
  // step does not happen when the button is gone.
  EXPECT_TRUE(first->GetCheck());
}

TEST_F(IconButtonTest, ThePanelsBitmapStylePicksTheImage) {
  struct Case {
    int32_t style;
    QSize image;
    QSize button;
    bool mono;
  };
  // Image and button sizes go together: 24 by 23 in a 32 by 30 button, or 16 by 15 in a 24 by 22
  // one. Colour or mono does not change them.
  const Case cases[] = {{kLargeColor, {24, 23}, {32, 30}, false},
                        {kSmallColor, {16, 15}, {24, 22}, false},
                        {kLargeMono, {24, 23}, {32, 30}, true},
                        {kSmallMono, {16, 15}, {24, 22}, true}};
  for (const Case& c : cases) {
    std::unique_ptr<CIconButton> button(CreateIconButton(Desc(ButtonStyle::kPush, 60), tool, Bar(c.style), &bar));
    ASSERT_TRUE(button->HasImage()) << c.style;
    EXPECT_EQ(button->ImageSize(), c.image) << c.style;
    EXPECT_EQ(button->size(), c.button) << c.style;
    const QImage image = LoadButtonBitmap(Desc(ButtonStyle::kPush, 60).images[c.style]);
    bool coloured = false;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QColor pixel = image.pixelColor(x, y);
        // Transparent pixels are left out, since their colour does not show. A single visible
        // pixel other than black makes the image coloured, so a mono image has to be pure black.
        coloured = coloured || (pixel.alpha() != 0 && pixel.rgb() != qRgb(0, 0, 0));
      }
    }
    EXPECT_EQ(coloured, !c.mono) << c.style;
  }
  PanelControlDesc unknown = Desc(ButtonStyle::kPush, 61);
  // Ids with no image behind them still give a working button, just one without an image.
  unknown.images = {9999, 9999, 9999, 9999};
  std::unique_ptr<CIconButton> button(CreateIconButton(unknown, tool, Bar(kLargeColor), &bar));
  EXPECT_FALSE(button->HasImage());
  button->LoadBitmap(274);
  button->SizeToBitmap();
  EXPECT_EQ(button->size(), QSize(33, 32));
  // Resetting drops the image and goes to the small 24 by 22, not to the 32 by 30 of the large bar
  // the button was made with.
  button->ResetSizes();
  EXPECT_EQ(button->size(), QSize(24, 22));
  EXPECT_FALSE(button->HasImage());
}

TEST_F(IconButtonTest, TheCommandIdIsWhatTheControlReports) {
  // A non-zero reports value wins over the control's own id, so 32871 reports as 119. With zero
  // the id itself is used, as 32967 is.
  EXPECT_EQ(PanelCommandId(Desc(ButtonStyle::kPush, 32871, 119)), 119u);
  EXPECT_EQ(PanelCommandId(Desc(ButtonStyle::kPush, 32967)), 32967u);
  EXPECT_EQ(PanelCommandId(Desc(ButtonStyle::kPush, 0, 55)), 55u);
}

// Faces drawn with a palette whose system colours are all told apart.
class IconFaceTest : public IconButtonTest {
 protected:
  // The base class is complete by now, so Make can use its bar and tool.
  IconFaceTest() {
    palette.setColor(QPalette::Button, QColor(192, 192, 192));
    palette.setColor(QPalette::Light, QColor(255, 255, 255));
    palette.setColor(QPalette::Midlight, QColor(223, 223, 223));
    palette.setColor(QPalette::Dark, QColor(128, 128, 128));
    palette.setColor(QPalette::Shadow, QColor(0, 0, 0));
    button.reset(Make(ButtonStyle::kCheck, 70));
    button->setPalette(palette);
  }
  // Grabbing draws the button without showing it. The fixed format gives opaque pixels that
  // compare directly with the system colours.
  QImage Face() { return button->grab().toImage().convertToFormat(QImage::Format_RGB32); }
  QColor Sys(SysColor c) const { return GetSysColor(c, palette); }

  QPalette palette;
  // Destroyed before the base class's bar and tool, which it was made with.
  std::unique_ptr<CIconButton> button;
};

TEST_F(IconFaceTest, RaisedSunkenDitheredAndEmbossedFaces) {
  QImage face = Face();
  EXPECT_EQ(face.pixelColor(0, 0), Sys(SysColor::kBtnHighlight)) << "raised";
  // The last pixel of the 24 by 22 face, and the next check is one pixel further in: a raised edge
  // is two lines deep, dark outside and shadow inside.
  EXPECT_EQ(face.pixelColor(23, 21), Sys(SysColor::kWindowFrame));
  EXPECT_EQ(face.pixelColor(22, 20), Sys(SysColor::kBtnShadow));
  // The 16-pixel image centred in 24 starts at x = 4, so this pixel lies between edge and image
  // and shows the bare face.
  EXPECT_EQ(face.pixelColor(3, 3), Sys(SysColor::kBtnFace));

  button->SetCheck(true);
  face = Face();
  EXPECT_EQ(face.pixelColor(0, 0), Sys(SysColor::kWindowFrame)) << "sunken";
  EXPECT_EQ(face.pixelColor(1, 1), Sys(SysColor::kBtnShadow));
  EXPECT_EQ(face.pixelColor(23, 21), Sys(SysColor::kBtnHighlight));
  // Around the image, a checkerboard of face and highlight.
  EXPECT_NE(face.pixelColor(2, 2), face.pixelColor(3, 2));
  // On a checkerboard diagonal neighbours match and side neighbours differ. Which of the two
  // colours comes first is left open.
  EXPECT_EQ(face.pixelColor(2, 2), face.pixelColor(3, 3));
  for (QColor c : {face.pixelColor(2, 2), face.pixelColor(3, 2)}) {
    EXPECT_TRUE(c == Sys(SysColor::kBtnFace) || c == Sys(SysColor::kBtnHighlight));
  }

  // Unchecked again, so that the checkerboard does not add differences between the enabled and
  // disabled faces.
  button->SetCheck(false);
  const QImage enabled = Face();
  button->EnableButton(false);
  const QImage disabled = Face();
  int shadowPixels = 0;
  for (int y = 0; y < disabled.height(); ++y) {
    for (int x = 2; x < disabled.width() - 2; ++x) {
      // The two outer lines are skipped on all four sides because the raised edge contains shadow
      // pixels too; what is counted comes from the image.
      if (disabled.pixelColor(x, y) == Sys(SysColor::kBtnShadow) && y > 1 && y < disabled.height() - 2) {
        ++shadowPixels;
      }
    }
  }
  EXPECT_NE(disabled, enabled);
  EXPECT_GT(shadowPixels, 10) << "the image embossed in the shadow colour";
}

}  // namespace
}  // namespace penmoor
