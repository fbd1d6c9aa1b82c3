// The colour button: the colour it shows and answers with, opening the
// palette on the press, handing it the input on the release or a drag
// into it, and taking the colour chosen there.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <memory>

#include "model/geometry/matrix.h"
#include "model/geometry/units.h"

#include "shell/controls/panel_buttons.h"
#include "tests/shell/controls/control_fakes.h"

namespace penmoor {
namespace {

using controltest::Click;
using controltest::FakeColorPalette;
using controltest::MoveHeld;
using controltest::Press;
using controltest::RecordingTool;
using controltest::Release;

constexpr uint32_t kBlue = 0xFFFF0000;
constexpr uint32_t kRedColour = 0xFF0000FF;

class ColorPopupButtonTest : public testing::Test {
 protected:
  // The button is made without a parent, so the unique_ptr is its sole owner.
  ColorPopupButtonTest() {
    PanelControlDesc desc{PanelControlKind::kColorPopup, 32967};
    desc.value = static_cast<int32_t>(kRedColour);
    button.reset(CreateColorButton(desc, tool, BarMetrics{}, nullptr));
    button->setGeometry(100, 100, 40, 26);  // as a bar places it
    // The palette begins 30 pixels below the button's top and the button is 26 high. That leaves a
    // strip, 26 to 29, that belongs to neither.
    palette.screenRect = QRect(button->mapToGlobal(QPoint(0, 30)), QSize(200, 150));
  }
  // Converted to a format without alpha, so pixels can be compared with opaque colours.
  QImage Face() { return button->grab().toImage().convertToFormat(QImage::Format_RGB32); }

  // Declared before the button, so it still exists when the button is destroyed and gives up its
  // use of the palette.
  FakeColorPalette palette;
  RecordingTool tool;
  std::unique_ptr<CColorPopupButton> button;
};

TEST_F(ColorPopupButtonTest, TheSameColourAnswersSameAndMovesNothing) {
  // The value is the colour's bit pattern as a signed number: 0xFF0000FF reads as -16776961.
  EXPECT_EQ(button->Value(), static_cast<int32_t>(kRedColour));
  EXPECT_EQ(button->SetColor(kRedColour), CColorPopupButton::kSameColor);
  EXPECT_TRUE(palette.selected.empty());
  EXPECT_EQ(button->SetColor(kBlue), 0u);
  EXPECT_EQ(button->GetColor(), kBlue);
  EXPECT_EQ(palette.selected, std::vector<uint32_t>{kBlue}) << "the palette opens on the colour";
  button->SetValue(static_cast<int32_t>(kBlue));
  // Setting the colour already shown through SetValue does not reach the palette either, so the
  // count stays at one.
  EXPECT_EQ(palette.selected.size(), 1u);
  EXPECT_TRUE(tool.heard.empty()) << "setting a colour tells no tool";
}

TEST_F(ColorPopupButtonTest, PressOpensOnTheButtonsColourAndReleaseHandsOverTheInput) {
  Press(*button, {5, 5});
  EXPECT_TRUE(button->DrawnPressed());
  EXPECT_EQ(palette.owner, button.get());
  EXPECT_EQ(palette.current, std::vector<uint32_t>{kRedColour});
  Release(*button, {5, 5});
  EXPECT_FALSE(button->DrawnPressed());
  EXPECT_EQ(palette.hooks, 1) << "the palette stays open with the keyboard";
  EXPECT_FALSE(palette.leftDown);

  Press(*button, {5, 5});
  EXPECT_EQ(palette.current.size(), 1u) << "a press while the palette is open is the palette's";
  EXPECT_FALSE(button->DrawnPressed());
}

TEST_F(ColorPopupButtonTest, DraggingIntoThePaletteHandsItTheHeldButton) {
  Press(*button, {5, 5});
  // Row 28 is past the button's 26 rows but above the palette at 30, so the button comes up and
  // nothing is handed over yet.
  MoveHeld(*button, {5, 28});
  EXPECT_FALSE(button->DrawnPressed()) << "off the button it comes up";
  EXPECT_EQ(palette.hooks, 0);
  // Row 60 is inside the palette. The input passes over here, with the left button reported as
  // held so that the palette can finish the drag.
  MoveHeld(*button, {20, 60});
  EXPECT_EQ(palette.hooks, 1);
  EXPECT_TRUE(palette.leftDown);
  Release(*button, {20, 60});
  EXPECT_EQ(palette.hooks, 1) << "the release is the palette's";
}

TEST_F(ColorPopupButtonTest, AnAcceptedCloseTakesTheChosenColourAndTellsTheTool) {
  Click(*button);
  palette.chosen = kBlue;
  // A refused close leaves the colour alone but still tells the tool, which is why two commands
  // are expected at the end.
  palette.Close(false);
  EXPECT_EQ(button->GetColor(), kRedColour);
  palette.Close(true);
  EXPECT_EQ(button->GetColor(), kBlue);
  // The HLS has to follow the new colour, not keep the values of the red before it.
  EXPECT_EQ(button->Definition().Hls(), RgbToHls(kBlue));
  EXPECT_EQ(tool.heard, (std::vector<uint32_t>{32967, 32967}));
}

TEST_F(ColorPopupButtonTest, FillsAreTakenOnlyWhenTheyDiffer) {
  FillStyle fill{};
  fill.colour = kRedColour;
  // This fill equals the one the button already shows, so the palette hears nothing.
  button->ChangeFillStyle(fill);
  EXPECT_TRUE(palette.current.empty());
  fill.kind = kFillLinearGradient;
  fill.secondColour = kBlue;
  button->ChangeFillStyle(fill);
  FillStyle shown;
  button->GetFillStyle(shown);
  EXPECT_EQ(shown.kind, kFillLinearGradient);
  // For a gradient the palette is given the first colour.
  EXPECT_EQ(palette.current, std::vector<uint32_t>{kRedColour});
}

TEST_F(ColorPopupButtonTest, ButtonsCountAsPaletteUsersWhileTheyLive) {
  EXPECT_EQ(palette.users, 1);
  // The palette is left open on purpose, so that deleting the button also covers the closing.
  Click(*button);
  button.reset();
  EXPECT_EQ(palette.users, 0);
  EXPECT_EQ(palette.owner, nullptr) << "a deleted owner is forgotten";
  EXPECT_FALSE(palette.shown) << "and its open palette closes";
  EXPECT_FALSE(palette.created) << "the last user's going destroys the window";
}

TEST_F(ColorPopupButtonTest, TheSwatchShowsTheColourAndMovesWhenPressed) {
  QImage face = Face();
  EXPECT_EQ(face.pixelColor(6, 12), QColor(255, 0, 0));
  EXPECT_EQ(face.pixelColor(4, 12), QColor(0, 0, 0)) << "the swatch's outline";
  button->SetColor(kBlue);
  EXPECT_EQ(Face().pixelColor(6, 12), QColor(0, 0, 255));
  Press(*button, {5, 5});
  // The outline was at column 4 when the button was up, so pressing shifts the swatch by one
  // pixel.
  EXPECT_EQ(Face().pixelColor(5, 12), QColor(0, 0, 0)) << "pressed, the outline moved right";
  Release(*button, {5, 5});
}

// Gradients and patterns are drawn as the drawing shows them, left of the
// 21-pixel arrow part (here pixels 1..17 across, 1..24 down).
FillStyle SampleFill(uint8_t kind, uint32_t first, uint32_t second, int32_t degrees) {
  FillStyle fill{};
  fill.kind = kind;
  fill.colour = first;
  fill.secondColour = second;
  // Writes the turn into the fill's matrix; the degrees are scaled by kDegree to the unit that
  // SetRotation takes.
  Matrix::SetRotation(degrees * kDegree, fill.matrix);
  return fill;
}

// The thresholds leave room for ramp ends that are not quite pure: (200, 0, 55) counts as red,
// while the middle of the ramp, about (128, 0, 127), is neither red nor blue.
bool Reddish(const QColor& c) { return c.red() > 150 && c.blue() < 100; }
bool Bluish(const QColor& c) { return c.blue() > 150 && c.red() < 100; }

TEST_F(ColorPopupButtonTest, GradientsSpanTheSampleAlongTheirDirection) {
  struct Case {
    const char* name;
    int32_t degrees;
    QPoint redEnd;
    QPoint blueEnd;
  };
  // The sample points lie one pixel inside the sample's edges, near the two ends of the ramp. The
  // turn goes clockwise on the screen: blue is at the top when unturned, at the right after 90
  // degrees and at the bottom after 180.
  const Case cases[] = {
      {"unturned, the ramp runs up", 0, {9, 23}, {9, 2}},
      {"a quarter turn, to the right", 90, {2, 12}, {16, 12}},
      {"a half turn, down", 180, {9, 2}, {9, 23}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    button->ChangeFillStyle(SampleFill(kFillLinearGradient, kRedColour, kBlue, c.degrees));
    const QImage face = Face();
    EXPECT_TRUE(Reddish(face.pixelColor(c.redEnd))) << face.pixelColor(c.redEnd).name().toStdString();
    EXPECT_TRUE(Bluish(face.pixelColor(c.blueEnd))) << face.pixelColor(c.blueEnd).name().toStdString();
    // A gradient's outline is at column 0, while a flat swatch has its outline at column 4.
    EXPECT_EQ(face.pixelColor(0, 12), QColor(0, 0, 0)) << "the sample's outline";
  }
}

TEST_F(ColorPopupButtonTest, ARadialGradientDiffersFromCentreToCorner) {
  button->ChangeFillStyle(SampleFill(kFillRadialGradient, kRedColour, kBlue, 0));
  const QImage face = Face();
  const QColor centre = face.pixelColor(9, 12);
  const QColor corner = face.pixelColor(1, 1);
  // Adds up the red and blue differences without regard to sign, so the test does not depend on
  // which colour is in the centre.
  EXPECT_GT(std::abs(centre.red() - corner.red()) + std::abs(centre.blue() - corner.blue()), 100)
      << centre.name().toStdString() << " " << corner.name().toStdString();
}

TEST_F(ColorPopupButtonTest, APatternWithAClearBackgroundShowsItWhiteAndSolidIsASwatchAgain) {
  // The second colour is zero, alpha included, so the background between the black lines is clear.
  button->ChangeFillStyle(SampleFill(kFillDiagonalLines, 0xFF000000, 0, 45));
  const QImage face = Face();
  int white = 0;
  int dark = 0;
  // Covers the inside of the sample only. The black outline at column 0 would otherwise count as
  // dark and let the test pass without any lines.
  for (int y = 1; y < 25; ++y) {
    for (int x = 1; x < 18; ++x) {
      const QColor c = face.pixelColor(x, y);
      // White must match exactly, while the dark test takes in any lightness under 100, so lines
      // with softened edges still count.
      if (c == QColor(255, 255, 255)) ++white;
      if (c.lightness() < 100) ++dark;
    }
  }
  EXPECT_GT(white, 0) << "the background";
  EXPECT_GT(dark, 0) << "the lines";

  button->ChangeFillStyle(SampleFill(kFillSolid, kBlue, 0, 0));
  // The outline is back at column 4, so the button has returned from the full sample to the
  // swatch.
  EXPECT_EQ(Face().pixelColor(6, 12), QColor(0, 0, 255)) << "a flat swatch";
  EXPECT_EQ(Face().pixelColor(4, 12), QColor(0, 0, 0));
}

TEST(ColorPopupButtonWithoutPaletteTest, OpensNothingAndAcceptsBlack) {
  RecordingTool tool;
  // No palette object is created in this test, so the button has none to attach to.
  CColorPopupButton button(nullptr, &tool, 9);
  EXPECT_EQ(button.GetColor(), 0xFF0000FFu) << "red to begin with";
  Click(button);
  // Called directly, because no palette is there to report a close. Accepting without one gives
  // opaque black, and the single command heard comes from this call, not from the click.
  button.OnPopupClosed(true, true);
  EXPECT_EQ(button.GetColor(), 0xFF000000u);
  EXPECT_EQ(tool.heard, std::vector<uint32_t>{9});
}

}  // namespace
}  // namespace penmoor
