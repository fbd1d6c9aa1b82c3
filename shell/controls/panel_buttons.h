// The icon, colour and style buttons of a tool's option panel, made from the
// panel's descriptions for a bar of the given metrics. The bar places
// them and groups its radio buttons.
#pragma once

#include <QWidget>
#include <memory>

#include "editing/tools/panel_toolbar.h"
#include "shell/controls/color_popup_button.h"
#include "shell/controls/icon_button.h"
#include "shell/controls/style_popup_button.h"

namespace penmoor {

// The command id a control's clicks tell its tool.
uint32_t PanelCommandId(const PanelControlDesc& desc);

// The image for the bar's bitmap style; a radio button joins
// groupLeader's group, or leads its own.
CIconButton* CreateIconButton(const PanelControlDesc& desc, CTool& owner, const BarMetrics& metrics,
                              QWidget* parent, CIconButton* groupLeader = nullptr);
CColorPopupButton* CreateColorButton(const PanelControlDesc& desc, CTool& owner, const BarMetrics& metrics,
                                     QWidget* parent);
// The palette's cells are the description's, one button in size.
CStylePopupButton* CreateStyleButton(const PanelControlDesc& desc, CTool& owner, const BarMetrics& metrics,
                                     QWidget* parent, std::unique_ptr<BitmapPalette> palette);

}  // namespace penmoor
