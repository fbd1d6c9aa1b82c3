// A drawing toolbar whose colour buttons are real, in a frame of its
// own, for the tests that drive a tool's panel through its buttons.
#pragma once

#include <QWidget>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "editing/tools/tool_host.h"
#include "shell/controls/panel_buttons.h"
#include "tests/editing/toolbox/tool_fakes.h"

namespace penmoor::controltest {

// The bar is the buttons' parent; its other controls only hold their
// values.
class ButtonBar : public QWidget, public PanelToolBar {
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
      control = CreateColorButton(desc, owner, metrics_, this);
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

}  // namespace penmoor::controltest
