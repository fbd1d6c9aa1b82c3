/*
 * Turns a panel control's description into a ready button for one tool. Each creation function
 * makes the button under the given parent, ties it to the tool through PanelCommandId, sizes it
 * from the bar's metrics and sets the description's starting value last. The caller gets a plain
 * pointer to the new button.
 */
#include "shell/controls/panel_buttons.h"

#include "shell/controls/button_bitmaps.h"

namespace penmoor {
namespace {

CIconButton::Mode ModeOf(ButtonStyle style) {
  switch (style) {
    case ButtonStyle::kPush:
      return CIconButton::kPush;
    case ButtonStyle::kCheck:
      return CIconButton::kToggle;
    case ButtonStyle::kRadio:
      return CIconButton::kRadio;
  }
  return CIconButton::kPush;
}

}  // namespace

// A reports of 0 means the control answers under its own controlId.
uint32_t PanelCommandId(const PanelControlDesc& desc) {
  return desc.reports != 0 ? static_cast<uint32_t>(desc.reports) : desc.controlId;
}

CIconButton* CreateIconButton(const PanelControlDesc& desc, CTool& owner, const BarMetrics& metrics,
                              QWidget* parent, CIconButton* groupLeader) {
  auto* button = new CIconButton(parent, {0, 0}, desc.controlId);
  button->SetMode(ModeOf(desc.style));
  button->SetTarget(&owner, PanelCommandId(desc));
  button->LoadBitmap(desc.images[static_cast<std::size_t>(metrics.bitmapStyle)]);
  button->SizeButton(metrics.button.width(), metrics.button.height());
  // A radio button created without a leader starts a group of itself; the caller passes it as
  // groupLeader for the ones that follow.
  if (desc.style == ButtonStyle::kRadio) {
    button->SetGroup(parent, desc.radioGroupLeader || groupLeader == nullptr ? button : groupLeader);
  }
  // Any nonzero value checks a toggle or radio button; a push button has no lasting state to set.
  if (desc.style != ButtonStyle::kPush) button->SetCheck(desc.value != 0);
  return button;
}

CColorPopupButton* CreateColorButton(const PanelControlDesc& desc, CTool& owner, const BarMetrics& metrics,
                                     QWidget* parent) {
  auto* button = new CColorPopupButton(parent, &owner, PanelCommandId(desc));
  button->SetButtonHeight(metrics.button.height());
  FillStyle fill{};
  fill.colour = static_cast<uint32_t>(desc.value);
  button->ChangeFillStyle(fill);
  return button;
}

CStylePopupButton* CreateStyleButton(const PanelControlDesc& desc, CTool& owner, const BarMetrics& metrics,
                                     QWidget* parent, std::unique_ptr<BitmapPalette> palette) {
  auto* button = new CStylePopupButton(parent, &owner, PanelCommandId(desc), std::move(palette));
  // Large bars take the first palette bitmap and small ones the second, with the image size to
  // match.
  const bool large = IsLargeBitmapStyle(metrics.bitmapStyle);
  button->LoadMenuBitmap(desc.paletteBitmap[large ? 0 : 1]);
  button->SetCellSizes(metrics.button, large ? kLargeButtonImage : kSmallButtonImage);
  for (const PaletteCell& cell : desc.cells) button->AddMenuItem(cell.separator, cell.image, cell.textId, cell.value);
  // Must follow the AddMenuItem calls, since the value is looked up among the cells. Passing false
  // keeps the tool from being told while its panel is being built.
  button->SelectValue(desc.value, false);
  return button;
}

}  // namespace penmoor
