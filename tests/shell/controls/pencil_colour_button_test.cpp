// The Pencil's panel with a real colour button in a bar of its own: the
// colour chosen in the palette reaches the Pencil's line style, and the
// next stroke is drawn in it.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "model/planar/map_ops.h"
#include <QTest>

#include "shell/colours/color_list.h"
#include "shell/controls/color_menu.h"
#include "shell/controls/panel_buttons.h"
#include "tests/editing/toolbox/tool_fakes.h"
#include "tests/editing/toolbox/tool_view_fixture.h"
#include "tests/shell/controls/button_bar.h"
#include "tests/shell/controls/control_fakes.h"
#include "tests/support/planar_fixtures.h"

namespace penmoor {
namespace {

using controltest::BarFrame;
using controltest::FakeColorPalette;
using controltest::ListInstall;

constexpr uint32_t kLineColor = 32967;
constexpr uint32_t kBlue = 0xFFFF0000;
constexpr uint32_t kRed = 0xFF0000FF;

// The Pencil's panel in a bar of its own; the palette is the test's.
class PencilColourButtonTest : public ToolViewTest {
 protected:
  void SetUp() override {
    ToolViewTest::SetUp();
    host.main = host.current = &frame;
    host.frames = {&frame};
    tools.pencil.LayoutPanel(frame.bar, true);
  }
  CColorPopupButton* LineButton() {
    return dynamic_cast<CColorPopupButton*>(frame.bar.FindControl(tools.pencil, kLineColor));
  }
  void ExpectNextStrokeIn(uint32_t colour) {
    Stroke({{{1000, 1000}}, {{2000, 1100}}, {{3000, 1000}}});
    const std::vector<Edge*> edges = MapEdges(Group().map);
    ASSERT_FALSE(edges.empty());
    for (const Edge* e : edges) {
      LineStyle style;
      GetLineStyle(Group().map, e->line & kStyleIndexMask, style);
      EXPECT_EQ(style.colour, colour);
    }
  }

  tooltest::FakeHost host;
  BarFrame frame;
};

class PencilWithFakePaletteTest : public PencilColourButtonTest {
 protected:
  FakeColorPalette palette;
};

TEST_F(PencilWithFakePaletteTest, BluePickedInThePaletteDrawsTheNextStrokeBlue) {
  CColorPopupButton* button = LineButton();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->GetColor(), tools.pencil.Line().colour) << "the button shows the Pencil's colour";

  controltest::Click(*button);
  ASSERT_EQ(palette.owner, button);
  palette.chosen = kBlue;
  palette.Close(true);
  EXPECT_EQ(tools.pencil.Line().colour, kBlue);
  ExpectNextStrokeIn(kBlue);
}

// The program's palette over the built-in colours, opened from the bar.
class PencilWithColourPaletteTest : public PencilColourButtonTest {
 protected:
  void SetUp() override {
    AddDefaultColors(list_);
    SetSharedColorPalette(&palette_);
    PencilColourButtonTest::SetUp();
    frame.bar.setGeometry(0, 0, 300, 60);
    frame.bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame.bar));
  }
  void TearDown() override {
    SetSharedColorPalette(nullptr);
    ToolViewTest::TearDown();
  }
  void Key(Qt::Key key) { QTest::keyClick(frame.bar.windowHandle(), key); }

  CColorList list_;
  ListInstall installed_{list_};
  CColorMenu palette_;
};

TEST_F(PencilWithColourPaletteTest, BlueChosenWithTheKeysDrawsTheNextStrokeBlue) {
  CColorPopupButton* button = LineButton();
  ASSERT_NE(button, nullptr);
  button->SetColor(kRed);
  QTest::mouseClick(frame.bar.windowHandle(), Qt::LeftButton, {}, button->geometry().center());
  ASSERT_TRUE(palette_.IsOpen());
  ASSERT_TRUE(palette_.HooksInstalled());
  // From red, the third shade of the first row, to blue, the third of the second.
  ASSERT_EQ(palette_.Current(), (ColorCell{8, 0}));
  Key(Qt::Key_Down);
  for (int i = 0; i < 6; ++i) Key(Qt::Key_Left);
  Key(Qt::Key_Return);
  EXPECT_FALSE(palette_.IsOpen());
  EXPECT_EQ(button->GetColor(), kBlue);
  EXPECT_EQ(tools.pencil.Line().colour, kBlue);
  ExpectNextStrokeIn(kBlue);
}

}  // namespace
}  // namespace penmoor
