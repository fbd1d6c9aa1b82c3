// The right button's menus of the drawing view, by resource number. The
// shell holds their items and installs the lookup at start-up; without
// one the view shows no menu.
#pragma once

#include "platform/ui/menu_resource.h"

namespace penmoor {

// Which menu fits what is selected.
enum ContextMenuNumber : int {
  kContextMenuDefault = 476,     // nothing, a mix, or other objects
  kContextMenuText = 477,        // texts only
  kContextMenuGroup = 478,       // shapes or groups only
  kContextMenuShape = 479,       // parts of the edited drawing only
  kContextMenuTextActive = 482,  // a text is being edited
};

// The menu's first popup holds its items; null for an unknown number.
using ContextMenuLookup = const MenuResource* (*)(int resource);

// Null uninstalls.
void SetContextMenuLookup(ContextMenuLookup lookup);
const MenuResource* FindContextMenu(int resource);

}  // namespace penmoor
