// The Brush's and the Eraser's option panels: their controls, the
// controls kept in step with the tool, and the tool taking what the user
// chose. The Paint Bucket and the Faucet are mode 6 of the two.
#include <optional>

#include "editing/toolbox/brush_tool.h"
#include "model/planar/fill_colour_match.h"
#include "editing/tools/panel_refresh.h"
#include "editing/tools/panel_toolbar.h"
#include "editing/tools/tablet_binding.h"
#include "editing/tools/tool_host.h"

namespace penmoor {

namespace {

// A control's number does three jobs: it names the control for FindControl, it is the command
// OnPanelCommand receives, and as a refresh flag it limits UpdatePanelControls to that control.
constexpr uint32_t kBrushModePopup = 32972;
constexpr uint32_t kFillColor = 32968;
constexpr uint32_t kBrushSize = 32969;
constexpr uint32_t kBrushShape = 32970;
constexpr uint32_t kUsePressure = 32915;
constexpr uint32_t kGapSizePopup = 32973;
constexpr uint32_t kEraserModePopup = 32980;
constexpr uint32_t kFaucetButton = 32853;
constexpr uint32_t kEraserShape = 32974;
// Sent after the Colors dialog gave the tool a colour.
constexpr uint32_t kColorChanged = 32978;
// Switches the Brush between its stroke mode and the Paint Bucket.
constexpr uint32_t kBucketToggle = 122;

PanelControlDesc Box(PanelControlKind kind, uint32_t id, std::vector<ComboItem> items,
                     int32_t selected) {
  PanelControlDesc desc{kind, id};
  desc.items = std::move(items);
  desc.value = selected;
  return desc;
}

PanelControlDesc Popup(uint32_t id, int32_t large, int32_t small, std::vector<PaletteCell> cells,
                       int32_t value) {
  PanelControlDesc desc{PanelControlKind::kStylePopup, id};
  desc.paletteBitmap = {large, small};
  desc.cells = std::move(cells);
  desc.value = value;
  return desc;
}

// The control whose state a command reads.
uint32_t ControlOf(uint32_t key) {
  // The two commands listed have no control of their own, so each maps to the control its handler
  // reads. OnPanelCommand tests for that control before it runs the handler.
  switch (key) {
    case kBucketToggle: return kBrushModePopup;
    case kColorChanged: return kFillColor;
    default: return key;
  }
}

// A copy of the item a box selects (the item lists are made on each
// call); none when it selects none.
std::optional<ComboItem> Selected(const PanelControl* box, const std::vector<ComboItem>& items) {
  if (box == nullptr) return std::nullopt;
  const int32_t index = box->Value();
  // With five items only 0 to 4 select something; -1 or 5 gives none, and the command handlers
  // then leave the shape as it was.
  if (index < 0 || static_cast<size_t>(index) >= items.size()) return std::nullopt;
  return items[static_cast<size_t>(index)];
}

int32_t ControlValue(PanelToolBar& toolbar, const CTool& tool, uint32_t key) {
  const PanelControl* control = toolbar.FindControl(tool, key);
  // A missing control reads as 0, which is also a valid value, so a caller cannot tell the two
  // apart from the result.
  return control != nullptr ? control->Value() : 0;
}

// Selects the first item that matches; none leaves the box as it is.
template <typename Match>
void SelectItem(PanelControl* box, const std::vector<ComboItem>& items, Match matches) {
  if (box == nullptr) return;
  const std::optional<ComboItem> shown = Selected(box, items);
  // The current selection is tested before the search. If items 2 and 5 both match and the box is
  // on 5, it stays on 5 instead of jumping to 2.
  if (shown && matches(*shown)) return;
  for (size_t i = 0; i < items.size(); ++i) {
    if (matches(items[i])) return box->SetValue(static_cast<int32_t>(i));
  }
}

// A colour button takes the fill when it shows another colour; a control
// holding only a colour takes the fill's colour.
void ShowFill(PanelControl* colour, const FillStyle& fill) {
  if (colour == nullptr) return;
  FillStyle shown{};
  if (!colour->GetFill(shown)) return ShowValue(colour, static_cast<int32_t>(fill.colour));
  if (!IsSameFillColour(shown, fill)) colour->SetFill(fill);
}

}  // namespace

std::vector<PanelControlDesc> CBrushTool::PanelControls() const {
  // The kind decides here because IsEraser() holds for both erasers and only one of them has a
  // panel.
  switch (kind_) {
    case BrushToolKind::kBrush:
      return BrushPanel();
    case BrushToolKind::kEraser:
      return EraserPanel();
    case BrushToolKind::kPressureEraser:
      break;  // it has no toolbar button and no panel
  }
  return {};
}

std::vector<PanelControlDesc> CBrushTool::BrushPanel() const {
  PanelControlDesc colour{PanelControlKind::kColorPopup, kFillColor};
  colour.value = static_cast<int32_t>(fill_.colour);
  PanelControlDesc pressure{PanelControlKind::kIconButton, 0, static_cast<int32_t>(kUsePressure),
                            ButtonStyle::kCheck};
  pressure.value = UsesPressure() ? 1 : 0;
  PanelControlDesc gaps = Popup(kGapSizePopup, 353, 352,
                                {{150, 61247, 0}, {151, 61236, 1}, {149, 61238, 6}, {148, 61237, 10}},
                                gapSize_);
  // One panel serves both uses of the tool, and the hidden flags choose between them. Mode 6
  // leaves the colour button and the gap popup; a stroke mode hides the gaps and shows the rest,
  // with the pressure button only if the tablet reports pressure.
  const bool bucket = mode_ == kBrushBucketMode;
  gaps.hidden = !bucket;
  pressure.hidden = bucket || !TabletHasPressure();
  // The popup starts at the last stroke mode because it has no cell for mode 6. After mode 3 and a
  // switch to the bucket, mode_ is 6 but the popup still holds 3, which the toggle reads to go
  // back.
  PanelControlDesc modes = Popup(kBrushModePopup, 350, 351,
                                 {{145, 61225, 0}, {143, 32828, 1}, {142, 61226, 3}, {146, 61229, 5}, {144, 61227, 4}},
                                 lastStrokeMode_);
  // Both boxes start at a fixed item, not at the tool's shape; UpdateBrushControls selects the
  // items that match shape_.
  PanelControlDesc sizes = Box(PanelControlKind::kBrushSizeBox, kBrushSize, BrushSizeItems(), kBrushSizeInitialItem);
  PanelControlDesc shapes = Box(PanelControlKind::kBrushTypeBox, kBrushShape, BrushShapeItems(), kBrushShapeInitialItem);
  modes.hidden = sizes.hidden = shapes.hidden = bucket;
  return {
      modes, colour, sizes, shapes, pressure,
      gaps,
  };
}

std::vector<PanelControlDesc> CBrushTool::EraserPanel() const {
  PanelControlDesc faucet{PanelControlKind::kIconButton, kFaucetButton, 0, ButtonStyle::kCheck};
  faucet.images = {250, 104, 192, 249};
  faucet.value = mode_ == kBrushBucketMode ? 1 : 0;
  // Nothing is hidden in mode 6, unlike in the Brush's panel, so switching the Faucet needs no
  // change of visible controls.
  return {
      Popup(kEraserModePopup, 349, 348,
            {{155, 61230, 0}, {152, 61232, 1}, {154, 61233, 2}, {156, 61234, 5}, {153, 61231, 4}},
            lastStrokeMode_),
      faucet,
      Box(PanelControlKind::kBrushSizeBox, kEraserShape, EraserShapeItems(), kEraserShapeInitialItem),
  };
}

void CBrushTool::ShowPanelControls(PanelToolBar& toolbar, bool show) {
  // Only the button is cleared. mode_ keeps its value, and the next refresh of the button sets it
  // from mode_ again.
  if (!show && IsEraser()) ShowValue(toolbar.FindControl(*this, kFaucetButton), 0);
  CTool::ShowPanelControls(toolbar, show);
}

void CBrushTool::OnPanelCommand(uint32_t key) {
  PanelToolBar* toolbar = g_toolHost != nullptr ? g_toolHost->GetActiveToolBar(1) : nullptr;
  // The handlers rely on this test: OnBrushCommand uses the colour control without a null check of
  // its own.
  if (toolbar == nullptr || toolbar->FindControl(*this, ControlOf(key)) == nullptr) return;  // no such panel there
  if (IsEraser()) {
    OnEraserCommand(*toolbar, key);
  } else {
    OnBrushCommand(*toolbar, key);
  }
  UpdateAllPanels(static_cast<int32_t>(key));
}

void CBrushTool::OnBrushCommand(PanelToolBar& toolbar, uint32_t key) {
  // The cases edit a copy, and SetShape at the end stores it and drops the cached cursor. A case
  // that breaks without an edit stores the same shape again; the bucket toggle and unknown keys
  // return before that.
  BrushShape shape = shape_;
  switch (key) {
    case kBucketToggle:
      // Leaving the bucket takes the stroke mode from the popup, which kept it while hidden. The
      // visible controls change with the mode, so the panel is shown anew, and flag 0 refreshes
      // every control because the toggle's key is no control's key.
      SetMode(mode_ == kBrushBucketMode ? static_cast<uint8_t>(ControlValue(toolbar, *this, kBrushModePopup))
                                        : kBrushBucketMode);
      ShowPanelControls(toolbar, true);
      UpdatePanel(0);
      return;
    case kUsePressure:
      // Flips the tool's own flag without reading the button; the refresh after the command then
      // sets the button from the flag.
      shape.usePressure = shape.usePressure != 0 ? 0 : 1;
      break;
    case kFillColor:
    case kColorChanged: {
      // The whole fill: a gradient chosen stays a gradient.
      FillStyle fill{};
      if (toolbar.FindControl(*this, kFillColor)->GetFill(fill)) {
        SetFill(fill);
      } else {
        // A control that holds only a colour ends here, and SetColor replaces the whole fill with
        // a solid one.
        SetColor(static_cast<uint32_t>(ControlValue(toolbar, *this, kFillColor)));
      }
      break;
    }
    case kBrushSize:
      if (const std::optional<ComboItem> item = Selected(toolbar.FindControl(*this, kBrushSize), BrushSizeItems())) {
        shape.scale = item->brush.factor;
      }
      break;
    case kBrushShape:
      // The shape box leaves the scale alone and the size box changes nothing else, so the two
      // choices combine freely.
      if (const std::optional<ComboItem> item = Selected(toolbar.FindControl(*this, kBrushShape), BrushShapeItems())) {
        shape.kind = item->brush.shape;
        shape.width = item->brush.width;
        shape.height = item->brush.height;
        shape.slant = item->brush.slant;
      }
      break;
    case kBrushModePopup:
      SetMode(static_cast<uint8_t>(ControlValue(toolbar, *this, kBrushModePopup)));
      ShowPanelControls(toolbar, true);
      break;
    case kGapSizePopup:
      SetGapSize(ControlValue(toolbar, *this, kGapSizePopup));
      break;
    default:
      return;
  }
  SetShape(shape);
}

void CBrushTool::OnEraserCommand(PanelToolBar& toolbar, uint32_t key) {
  switch (key) {
    case kFaucetButton:
      SetMode(mode_ == kBrushBucketMode ? static_cast<uint8_t>(ControlValue(toolbar, *this, kEraserModePopup))
                                        : kBrushBucketMode);
      UpdatePanel(0);
      break;
    case kEraserShape:
      // One box sets both kind and scale here; width, height and slant stay as they were.
      if (const std::optional<ComboItem> item = Selected(toolbar.FindControl(*this, kEraserShape), EraserShapeItems())) {
        BrushShape shape = shape_;
        shape.kind = item->brush.shape;
        shape.scale = item->brush.factor;
        SetShape(shape);
      }
      break;
    case kEraserModePopup:
      SetMode(static_cast<uint8_t>(ControlValue(toolbar, *this, kEraserModePopup)));
      break;
    default:
      break;
  }
}

void CBrushTool::UpdatePanelControls(PanelToolBar& toolbar, int32_t flag) {
  if (IsEraser()) {
    UpdateEraserControls(toolbar, flag);
  } else if (kind_ == BrushToolKind::kBrush) {
    UpdateBrushControls(toolbar, flag);
  }
}

void CBrushTool::UpdateBrushControls(PanelToolBar& toolbar, int32_t flag) {
  if (Refreshes(flag, kFillColor)) ShowFill(toolbar.FindControl(*this, kFillColor), fill_);
  if (Refreshes(flag, kBrushSize)) {
    SelectItem(toolbar.FindControl(*this, kBrushSize), BrushSizeItems(),
               [this](const ComboItem& item) { return item.brush.factor == shape_.scale; });
  }
  if (Refreshes(flag, kBrushShape)) {
    SelectItem(toolbar.FindControl(*this, kBrushShape), BrushShapeItems(), [this](const ComboItem& item) {
      // These are the four fields OnBrushCommand copies from an item. Keep the two lists in step,
      // or a shape just chosen may fail to match its own item.
      return item.brush.shape == shape_.kind && item.brush.width == shape_.width &&
             item.brush.height == shape_.height && item.brush.slant == shape_.slant;
    });
  }
  if (Refreshes(flag, kBrushModePopup)) {
    PanelControl* modes = toolbar.FindControl(*this, kBrushModePopup);
    // In mode 6 the popup is left alone, so it still holds the stroke mode to return to.
    if (mode_ != kBrushBucketMode) ShowValue(modes, mode_);
    // Another frame's panel shows the controls of the tool's mode.
    const PanelControl* colour = toolbar.FindControl(*this, kFillColor);
    // The colour button is visible in both modes, so it tells whether this panel is up at all.
    // Without the test a refresh would bring up the controls of a panel that is hidden.
    if (colour != nullptr && colour->IsVisible()) ShowPanelControls(toolbar, true);
  }
  if (Refreshes(flag, kGapSizePopup) && mode_ == kBrushBucketMode) {
    ShowValue(toolbar.FindControl(*this, kGapSizePopup), gapSize_);
  }
  if (Refreshes(flag, kUsePressure)) {
    ShowValue(toolbar.FindControl(*this, kUsePressure), UsesPressure() ? 1 : 0);
  }
}

void CBrushTool::ShowPlacedFill(const FillStyle& fill) const {
  PanelToolBar* toolbar = g_toolHost != nullptr ? g_toolHost->GetActiveToolBar(1) : nullptr;
  // Changes only the button in the active bar and does not store the fill in the tool; PaintStroke
  // sets fill_ itself before it calls this.
  if (toolbar != nullptr) ShowFill(toolbar->FindControl(*this, kFillColor), fill);
}

void CBrushTool::UpdateEraserControls(PanelToolBar& toolbar, int32_t flag) {
  if (Refreshes(flag, kEraserShape)) {
    SelectItem(toolbar.FindControl(*this, kEraserShape), EraserShapeItems(), [this](const ComboItem& item) {
      // Compares the same two fields that OnEraserCommand takes from an item.
      return item.brush.shape == shape_.kind && item.brush.factor == shape_.scale;
    });
  }
  // As with the Brush, mode 6 leaves the popup on the last stroke mode, which the Faucet button
  // reads when it is switched off.
  if (Refreshes(flag, kEraserModePopup) && mode_ != kBrushBucketMode) {
    ShowValue(toolbar.FindControl(*this, kEraserModePopup), mode_);
  }
  if (Refreshes(flag, kFaucetButton)) {
    ShowValue(toolbar.FindControl(*this, kFaucetButton), mode_ == kBrushBucketMode ? 1 : 0);
  }
}

}  // namespace penmoor
