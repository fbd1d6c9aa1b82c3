// A drawing toolbar, frames and a tool host that record what the tools
// do to them.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "editing/tools/panel_toolbar.h"
#include "editing/tools/tool.h"
#include "editing/tools/tool_host.h"

namespace penmoor::tooltest {

// A box's typing field shows the text of the item it selects, as a
// drop-down combo box does.
class FakeControl final : public PanelControl {
 public:
  // Selecting the start value through SetValue also fills in text and fill, so the three agree
  // from the beginning.
  explicit FakeControl(const PanelControlDesc& desc) : desc(desc), visible(!desc.hidden) { SetValue(desc.value); }
  QRect Geometry() const override { return rect; }
  void SetGeometry(const QRect& r) override { rect = r; }
  int32_t Value() const override { return value; }
  void SetValue(int32_t v) override {
    value = v;
    // A colour button shown a colour holds it as a solid fill.
    fill = FillStyle{};
    fill.colour = static_cast<uint32_t>(v);
    // Values that are no item index leave the text alone. An opaque colour such as 0xFF000000
    // turns negative as int32_t, so the first test keeps it from being used as an index.
    if (v >= 0 && static_cast<size_t>(v) < desc.items.size()) text = desc.items[v].text;
  }
  std::string Text() const override { return text; }
  void SetText(const std::string& t) override {
    text = t;
    // Typed text selects no item, so the value drops to -1 even if the text equals an item's.
    value = -1;
  }
  bool IsEnabled() const override { return enabled; }
  void SetEnabled(bool on) override { enabled = on; }
  bool IsVisible() const override { return visible; }
  void SetVisible(bool on) override { visible = on; }
  // Neither the value nor the text follows the new list until the next SetValue.
  void SetItems(const std::vector<ComboItem>& items) override { desc.items = items; }
  bool GetFill(FillStyle& out) const override {
    // Controls other than colour popups answer false and leave `out` untouched.
    if (desc.kind != PanelControlKind::kColorPopup) return false;
    out = fill;
    return true;
  }
  void SetFill(const FillStyle& f) override {
    if (desc.kind != PanelControlKind::kColorPopup) return;
    fill = f;
    // Keeps Value in step with the fill, so a reader gets the same colour by either way.
    value = static_cast<int32_t>(f.colour);
  }
  // A hidden control counts as busy whatever its flag says.
  bool IsBusy() const override { return busy || !visible; }

  PanelControlDesc desc;
  QRect rect;
  int32_t value = 0;
  std::string text;
  FillStyle fill{};
  bool enabled = true;
  bool visible;
  bool busy = false;  // dropped down or focused
};

class FakeToolBar : public PanelToolBar {
 public:
  explicit FakeToolBar(bool horizontal) : alignment(horizontal ? CBRS_ALIGN_TOP : 0x1000) {
    // The layout tests have these sizes written into their expected numbers. With a start of 300,
    // buttons 24 wide and a gap of 4, the first controls stand at 300, 328 and 356.
    metrics.button = {24, 22};
    metrics.gap = 4;
    metrics.itemHeight = 16;
    metrics.breadth = 60;
    metrics.panelStart = 300;
    metrics.dropButton = 16;
  }

  uint32_t AlignmentStyle() const override { return alignment; }
  BarMetrics Metrics() const override { return metrics; }
  // Controls are found by owner and key together, so a key asked for under another tool gives
  // null.
  PanelControl* FindControl(const CTool& owner, uint32_t key) override {
    auto it = controls.find({&owner, key});
    return it == controls.end() ? nullptr : it->second.get();
  }
  PanelControl* CreateControl(const PanelControlDesc& desc, CTool& owner) override {
    // Nothing is stored or counted on failure, so `created` tells how many controls were really
    // made.
    if (failCreation) return nullptr;
    ++created;
    auto& slot = controls[{&owner, desc.Key()}];
    // A control already held under this key is freed here, so pointers to it end, and `destroyed`
    // does not count it.
    slot = std::make_unique<FakeControl>(desc);
    return slot.get();
  }
  void DestroyControl(const CTool& owner, uint32_t key) override {
    // erase answers 0 or 1, so destroying a control that is not there leaves the count alone.
    destroyed += static_cast<int>(controls.erase({&owner, key}));
  }

  // The control must exist, as the pointer is not checked. The cast holds because CreateControl
  // puts nothing but FakeControls in the map.
  FakeControl& Control(const CTool& owner, uint32_t key) {
    return static_cast<FakeControl&>(*FindControl(owner, key));
  }

  uint32_t alignment;
  BarMetrics metrics;
  bool failCreation = false;
  int created = 0;
  int destroyed = 0;
  std::map<std::pair<const CTool*, uint32_t>, std::unique_ptr<FakeControl>> controls;
};

class FakeFrame : public ToolFrame {
 public:
  // The bar of a fake frame is vertical; tests that need a horizontal one make their own
  // FakeToolBar.
  explicit FakeFrame(bool inPlace = false, bool visible = true)
      : inPlace(inPlace), visible(visible), toolbar(false) {}
  bool IsVisible() const override { return visible; }
  bool IsInPlace() const override { return inPlace; }
  void ShowPanel(int32_t panel) override { shownPanels.push_back(panel); }
  PanelToolBar* DrawingToolBar() override { return &toolbar; }

  bool inPlace;
  bool visible;
  FakeToolBar toolbar;
  std::vector<int32_t> shownPanels;
};

class FakeHost : public ToolHost {
 public:
  // The last host made takes over the global, and its end sets it to null without bringing back an
  // earlier one, so only one should live at a time.
  FakeHost() { g_toolHost = this; }
  // A copy would set the global to null at its end while the first host was still in use.
  FakeHost(const FakeHost&) = delete;
  FakeHost& operator=(const FakeHost&) = delete;
  ~FakeHost() { g_toolHost = nullptr; }

  void SetToolCursor(int32_t id) override { cursors.push_back(id); }
  uint32_t FirstListColor() const override { return firstColor; }
  ToolFrame* MainWindow() override { return main; }
  ToolFrame* CurrentMainWindow() override { return current; }
  std::vector<ToolFrame*> FrameList() override { return frames; }
  // Ignores the panel number and follows `current`, so tests choose the active bar by setting
  // that.
  PanelToolBar* GetActiveToolBar(int32_t) override {
    return current != nullptr ? current->DrawingToolBar() : nullptr;
  }

  std::vector<int32_t> cursors;
  uint32_t firstColor = 0xFF00FF00;
  ToolFrame* main = nullptr;
  ToolFrame* current = nullptr;
  std::vector<ToolFrame*> frames;
};

}  // namespace penmoor::tooltest
