// The list of document windows at the end of the Window menu.
#include "platform/ui/window_list_menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <vector>

#include "platform/ui/command_ids.h"
#include "platform/ui/mdi_child_frame.h"
#include "platform/ui/mdi_frame.h"
#include "platform/ui/menu_builder.h"

namespace penmoor {
namespace {

// Marks the items this list added, its separator included, so that a refresh removes those and
// leaves the menu's own commands.
constexpr const char* kWindowListProperty = "penmoorWindowList";
// Access keys 1 to 9 number the first windows; later ones have none.
constexpr int kNumberedWindows = 9;

// Knows the menu by its command ids rather than its title, which may be translated; one of the
// three is enough.
bool IsWindowMenu(const QMenu& menu) {
  for (const QAction* action : menu.actions()) {
    const uint32_t id = CommandIdOf(*action);
    if (id == kCmdWindowNew || id == kCmdWindowCascade || id == kCmdWindowArrangeAll) return true;
  }
  return false;
}

QString ItemText(int index, const QString& title) {
  QString escaped = title;
  // A lone & would mark an access key, so it is doubled: "R&D" as the first window becomes "&1
  // R&&D". The title is put in after the number, so a "%1" within it stays as text.
  escaped.replace('&', "&&");
  return index < kNumberedWindows ? QString("&%1 %2").arg(index + 1).arg(escaped) : escaped;
}

void RefreshWindowList(QMenu& menu, MdiFrame& frame) {
  // actions() returns a list of its own, so deleting an action, which also takes it out of the
  // menu, does not disturb the loop.
  for (QAction* action : menu.actions()) {
    if (action->property(kWindowListProperty).toBool()) delete action;
  }
  const std::vector<MdiChildFrame*> windows = frame.ChildFrames();
  if (windows.empty()) return;
  menu.addSeparator()->setProperty(kWindowListProperty, true);
  const MdiChildFrame* active = frame.MDIGetActive();
  for (size_t i = 0; i < windows.size(); ++i) {
    QAction* item = menu.addAction(ItemText(static_cast<int>(i), windows[i]->windowTitle()));
    item->setProperty(kWindowListProperty, true);
    item->setCheckable(true);
    item->setChecked(windows[i] == active);
    // Becomes null when the window is destroyed, so an item that outlasts its window does nothing.
    QPointer<MdiChildFrame> window = windows[i];
    QObject::connect(item, &QAction::triggered, &frame, [window, &frame] {
      if (window == nullptr) return;
      if (window->isMinimized()) window->showNormal();
      frame.MDIActivate(*window);
    });
  }
}

}  // namespace

void AttachWindowList(QMenuBar& bar, MdiFrame& frame) {
  for (QAction* action : bar.actions()) {
    QMenu* menu = action->menu();
    if (menu == nullptr || !IsWindowMenu(*menu)) continue;
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, &frame] { RefreshWindowList(*menu, frame); });
    return;
  }
}

}  // namespace penmoor
