// The Pencil's option panel: its controls and their layout, the controls
// kept in step with the tool, and the tool taking what the user chose.
#include <algorithm>
#include <iterator>

#include "editing/toolbox/line_style_prompt.h"
#include "editing/toolbox/line_thickness_dialog.h"
#include "editing/toolbox/pencil_tool.h"
#include "editing/tools/panel_refresh.h"
#include "editing/tools/panel_toolbar.h"
#include "editing/tools/tool_host.h"

namespace penmoor {

namespace {

constexpr uint32_t kModePopup = 32977;
constexpr uint32_t kLineColor = 32967;
constexpr uint32_t kLineThickness = 32965;
constexpr uint32_t kLineStyleBox = 32966;
// Sent after the Colors dialog gave the tool a colour.
constexpr uint32_t kColorChanged = 32978;
// Room a horizontal bar gives each of the two line boxes.
constexpr int32_t kLineBoxWidth = 100;
constexpr double kTwipsPerPoint = 20;

PanelControlDesc LineBox(uint32_t id, std::vector<ComboItem> items) {
  PanelControlDesc desc{PanelControlKind::kPencilCombo, id};
  desc.items = std::move(items);
  desc.horizontalWidth = kLineBoxWidth;
  return desc;
}

// The thickness box ends with its custom item, which shows a width no
// other item has, and "Custom...".
size_t CustomThicknessItem(const std::vector<ComboItem>& items) { return items.size() - 2; }

// "Custom..." in either box: its value is asked for in a dialog.
bool AsksForValue(const ComboItem& item) { return item.line.width < 1; }

// The item a box shows selected; null when it shows none.
const ComboItem* SelectedItem(const std::vector<ComboItem>& items, int32_t index) {
  return index >= 0 && static_cast<size_t>(index) < items.size() ? &items[index] : nullptr;
}

// What the style box tells apart: the kind and its parameters, not the
// width or colour.
bool SameLook(const LineStyle& a, const LineStyle& b) {
  return a.kind == b.kind && std::equal(std::begin(a.params), std::end(a.params), std::begin(b.params));
}

}  // namespace

std::vector<ComboItem> CPencilTool::ThicknessItems() const {
  std::vector<ComboItem> items = LineThicknessItems();
  if (customWidth_) items[CustomThicknessItem(items)].line.width = *customWidth_;
  return items;
}

PanelControlDesc CPencilTool::ThicknessBox() const { return LineBox(kLineThickness, ThicknessItems()); }

std::vector<PanelControlDesc> CPencilTool::PanelControls() const {
  PanelControlDesc mode{PanelControlKind::kStylePopup, kModePopup};
  mode.paletteBitmap = {346, 347};
  mode.cells = {
      {166, 32801, kPencilStraighten}, {165, 32802, kPencilSmooth}, {161, 32803, kPencilInk},
      {0, 0, 0, true},                 {163, 32913, kPencilOval},   {164, 32912, kPencilRectangle},
      {162, 32914, kPencilLine},
  };
  mode.value = lastMode_;
  mode.hidden = mode_ == kPencilInkBottle;
  PanelControlDesc colour{PanelControlKind::kColorPopup, kLineColor};
  colour.value = static_cast<int32_t>(line_.colour);
  return {mode, colour, ThicknessBox(), LineBox(kLineStyleBox, LineStyleItems())};
}

int CPencilTool::LayoutPanel(PanelToolBar& toolbar, bool recreate) {
  const int edge = CTool::LayoutPanel(toolbar, recreate);
  if (edge > 0) RecordInkBottleArrangement(toolbar);
  return edge;
}

// The colour button takes the mode popup's place; in a horizontal bar the
// two boxes follow it, in a vertical one each takes the place of the
// control before it.
void CPencilTool::RecordInkBottleArrangement(PanelToolBar& toolbar) {
  const PanelControl* controls[4];
  const uint32_t keys[4] = {kModePopup, kLineColor, kLineThickness, kLineStyleBox};
  for (int i = 0; i < 4; ++i) {
    controls[i] = toolbar.FindControl(*this, keys[i]);
    if (controls[i] == nullptr) return;
  }
  for (int i = 0; i < 3; ++i) strokePlaces_[i] = controls[i + 1]->Geometry();
  const BarMetrics metrics = toolbar.Metrics();
  const QRect modePlace = controls[0]->Geometry();
  QRect colour = controls[1]->Geometry();
  colour.moveTopLeft(modePlace.topLeft() - QPoint(2, metrics.newShellLook ? 1 : 0));
  inkBottlePlaces_[0] = colour;
  const bool horizontal = IsHorizontalBar(toolbar.AlignmentStyle());
  for (int i = 1; i < 3; ++i) {
    QRect place = controls[i + 1]->Geometry();
    if (horizontal) {
      const QRect& before = inkBottlePlaces_[i - 1];
      place.moveLeft(before.x() + before.width() + metrics.gap);
    } else {
      place.moveTopLeft(controls[i]->Geometry().topLeft());
    }
    inkBottlePlaces_[i] = place;
  }
}

void CPencilTool::ShowPanelControls(PanelToolBar& toolbar, bool show) {
  if (show) {
    const std::array<QRect, 3>& places = mode_ == kPencilInkBottle ? inkBottlePlaces_ : strokePlaces_;
    const uint32_t keys[3] = {kLineColor, kLineThickness, kLineStyleBox};
    for (int i = 0; i < 3; ++i) {
      PanelControl* control = toolbar.FindControl(*this, keys[i]);
      if (control != nullptr && !places[i].isNull()) control->SetGeometry(places[i]);
    }
  }
  CTool::ShowPanelControls(toolbar, show);
}

void CPencilTool::UpdatePanelControls(PanelToolBar& toolbar, int32_t flag) {
  if (Refreshes(flag, kLineColor)) {
    ShowValue(toolbar.FindControl(*this, kLineColor), static_cast<int32_t>(line_.colour));
  }
  if (Refreshes(flag, kLineThickness)) ShowThickness(toolbar, flag == 0);
  if (Refreshes(flag, kLineStyleBox)) ShowStyle(toolbar, flag == 0);
  if (Refreshes(flag, kModePopup) && mode_ != kPencilInkBottle) {
    ShowValue(toolbar.FindControl(*this, kModePopup), mode_);
  }
}

// A width no other item has goes into the custom item, which the box
// then shows.
void CPencilTool::ShowThickness(PanelToolBar& toolbar, bool onlyWhenDiffering) {
  PanelControl* box = toolbar.FindControl(*this, kLineThickness);
  if (box == nullptr) return;
  const std::vector<ComboItem> items = ThicknessItems();
  const ComboItem* shown = SelectedItem(items, box->Value());
  if (onlyWhenDiffering && shown != nullptr && shown->line.width == line_.width) return;
  const size_t custom = CustomThicknessItem(items);
  for (size_t i = 0; i < custom; ++i) {
    if (items[i].line.width == line_.width) {
      box->SetValue(static_cast<int32_t>(i));
      return;
    }
  }
  customWidth_ = line_.width;
  box->SetItems(ThicknessItems());
  box->SetValue(static_cast<int32_t>(custom));
}

// A style no item has leaves the box as it is.
void CPencilTool::ShowStyle(PanelToolBar& toolbar, bool onlyWhenDiffering) {
  PanelControl* box = toolbar.FindControl(*this, kLineStyleBox);
  if (box == nullptr) return;
  const std::vector<ComboItem> items = LineStyleItems();
  const ComboItem* shown = SelectedItem(items, box->Value());
  if (onlyWhenDiffering && shown != nullptr && !AsksForValue(*shown) && SameLook(shown->line, line_)) return;
  const auto match = std::find_if(items.begin(), items.end(), [this](const ComboItem& item) {
    return !AsksForValue(item) && SameLook(item.line, line_);
  });
  if (match != items.end()) box->SetValue(static_cast<int32_t>(match - items.begin()));
}

// The active bar's control is read before anything runs.
void CPencilTool::OnPanelCommand(uint32_t key) {
  PanelToolBar* toolbar = g_toolHost != nullptr ? g_toolHost->GetActiveToolBar(1) : nullptr;
  const uint32_t controlKey = key == kColorChanged ? kLineColor : key;
  const PanelControl* control = toolbar != nullptr ? toolbar->FindControl(*this, controlKey) : nullptr;
  if (control == nullptr) return;  // the active bar shows no Pencil panel
  const int32_t value = control->Value();
  switch (key) {
    case kLineThickness:
      ChooseThickness(*toolbar, value);
      break;
    case kLineStyleBox:
      ChooseStyle(*toolbar, value);
      break;
    case kLineColor:
    case kColorChanged:
      SetColor(static_cast<uint32_t>(value));
      break;
    case kModePopup:
      SetMode(static_cast<uint8_t>(value));
      break;
    default:
      return;
  }
  UpdateAllPanels(static_cast<int32_t>(key));
}

// The dialog starts from the custom item's width; the width entered is
// kept in whole twips, cut, not rounded.
void CPencilTool::ChooseThickness(PanelToolBar& toolbar, int32_t item) {
  const std::vector<ComboItem> items = ThicknessItems();
  const ComboItem* chosen = SelectedItem(items, item);
  if (chosen == nullptr) return;
  if (!AsksForValue(*chosen)) {
    line_.width = chosen->line.width;
    return;
  }
  ShowThickness(toolbar, false);  // the box goes back to the tool's width while the dialog asks
  const double customPoints = items[CustomThicknessItem(items)].line.width / kTwipsPerPoint;
  const std::optional<double> points = CurrentLineThicknessPrompt().EditThickness(customPoints);
  if (!points) return;
  line_.width = static_cast<int16_t>(*points * kTwipsPerPoint);
  ShowThickness(toolbar, false);
}

// An item's style keeps the tool's colour and width; "Custom..." edits a
// copy of the whole style.
void CPencilTool::ChooseStyle(PanelToolBar& toolbar, int32_t item) {
  const std::vector<ComboItem> items = LineStyleItems();
  const ComboItem* chosen = SelectedItem(items, item);
  if (chosen == nullptr) return;
  if (!AsksForValue(*chosen)) {
    LineStyle style = chosen->line;
    style.colour = line_.colour;
    style.width = line_.width;
    line_ = style;
    return;
  }
  ShowStyle(toolbar, false);
  const std::optional<LineStyle> edited = CurrentLineStylePrompt().EditLineStyle(line_);
  if (!edited) return;
  line_ = *edited;
  ShowThickness(toolbar, false);
  ShowStyle(toolbar, false);
}

}  // namespace penmoor
