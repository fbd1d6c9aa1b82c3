// Turns menu and accelerator resources into Qt actions that route their
// command ids. Before a menu opens, the update handlers of its items run;
// a menu item or key runs its command only while the route enables it.
#pragma once

#include <cstdint>

#include "platform/ui/command_target.h"
#include "platform/ui/menu_resource.h"

class QAction;
class QMenu;
class QMenuBar;
class QObject;
class QWidget;

namespace penmoor {

// The command id an action stands for; 0 for other actions.
uint32_t CommandIdOf(const QAction& action);
// An action for command id, a child of parent, that runs the command
// along route when triggered and the route enables it.
QAction* NewCommandAction(QObject* parent, uint32_t id, CommandTarget& route);

// Replaces the bar's menus with those of the resource.
void BuildMenuBar(QMenuBar& bar, const MenuResource& menus, CommandTarget& route);
// Adds the popups to the end of the bar.
void AppendMenus(QMenuBar& bar, const std::vector<MenuItem>& popups, CommandTarget& route);
// Fills menu with the items of popup (a popup of a resource), for a menu
// shown on its own.
void BuildPopupMenu(QMenu& menu, const MenuItem& popup, CommandTarget& route);
// Runs the update handlers of every command item of the menu (not of its
// submenus, which update when they open).
void UpdateMenu(QMenu& menu, CommandTarget& route);
// Brings an action's enabled, checked and text state up to date.
void UpdateAction(QAction& action, CommandTarget& route);

// Adds one action per accelerator to window (shortcuts of that window);
// the actions are children of window and go when it does.
void InstallAccelerators(QWidget& window, const AcceleratorTable& table, CommandTarget& route);
// Removes the actions InstallAccelerators added.
void RemoveAccelerators(QWidget& window);

}  // namespace penmoor
