// The Pencil's panel with a real colour button in a bar of its own: the
// colour chosen in the palette reaches the Pencil's line style, and the
// next stroke is drawn in it.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "model/planar/map_ops.h"
#include "shell/controls/panel_buttons.h"
#include "tests/editing/toolbox/tool_fakes.h"
#include "tests/editing/toolbox/tool_view_fixture.h"
#include "tests/shell/controls/control_fakes.h"
#include "tests/support/planar_fixtures.h"

namespace penmoor {
namespace {

using controltest::FakeColorPalette;

constexpr uint32_t kLineColor = 32967;
constexpr uint32_t kBlue = 0xFFFF0000;

// A drawing toolbar whose colour buttons are real; its other controls
// only hold their values.
class ButtonBar : public PanelToolBar {
 public:
  ButtonBar() { metrics_.button = {24, 22}; }

  uint32_t AlignmentStyle() const override { return CBRS_ALIGN_TOP; }
  BarMetrics Metrics() const override { return metrics_; }
  PanelControl* FindControl(const CTool& owner, uint32_t key) override {
    const auto it = controls_.find({&owner, key});
    return it == controls_.end() ? nullptr : it->second;
  }
  PanelControl* CreateControl(const PanelControlDesc& desc, CTool& owner) override {
    DestroyControl(owner, desc.Key());
    PanelControl* control = nullptr;
    if (desc.kind == PanelControlKind::kColorPopup) {
      control = CreateColorButton(desc, owner, metrics_, &widget);
    } else {
      fakes_.push_back(std::make_unique<tooltest::FakeControl>(desc));
      control = fakes_.back().get();
    }
    controls_[{&owner, desc.Key()}] = control;
    return control;
  }
  void DestroyControl(const CTool& owner, uint32_t key) override {
    const auto it = controls_.find({&owner, key});
    if (it == controls_.end()) return;
    delete dynamic_cast<QWidget*>(it->second);
    controls_.erase(it);
  }

  QWidget widget;

 private:
  BarMetrics metrics_;
  std::map<std::pair<const CTool*, uint32_t>, PanelControl*> controls_;
  std::vector<std::unique_ptr<tooltest::FakeControl>> fakes_;
};

class BarFrame : public ToolFrame {
 public:
  bool IsVisible() const override { return true; }
  bool IsInPlace() const override { return false; }
  void ShowPanel(int32_t) override {}
  PanelToolBar* DrawingToolBar() override { return &bar; }

  ButtonBar bar;
};

class PencilColourButtonTest : public ToolViewTest {
 protected:
  void SetUp() override {
    ToolViewTest::SetUp();
    host.main = host.current = &frame;
    host.frames = {&frame};
    tools.pencil.LayoutPanel(frame.bar, true);
  }

  FakeColorPalette palette;
  tooltest::FakeHost host;
  BarFrame frame;
};

TEST_F(PencilColourButtonTest, BluePickedInThePaletteDrawsTheNextStrokeBlue) {
  auto* button = dynamic_cast<CColorPopupButton*>(frame.bar.FindControl(tools.pencil, kLineColor));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->GetColor(), tools.pencil.Line().colour) << "the button shows the Pencil's colour";

  controltest::Click(*button);
  ASSERT_EQ(palette.owner, button);
  palette.chosen = kBlue;
  palette.Close(true);
  EXPECT_EQ(tools.pencil.Line().colour, kBlue);

  Stroke({{{1000, 1000}}, {{2000, 1100}}, {{3000, 1000}}});
  const std::vector<Edge*> edges = MapEdges(Group().map);
  ASSERT_FALSE(edges.empty());
  for (const Edge* e : edges) {
    LineStyle style;
    GetLineStyle(Group().map, e->line & kStyleIndexMask, style);
    EXPECT_EQ(style.colour, kBlue);
  }
}

}  // namespace
}  // namespace penmoor
