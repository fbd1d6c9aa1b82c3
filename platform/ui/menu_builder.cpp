// Qt menus and shortcut actions from menu and accelerator resources.
#include "platform/ui/menu_builder.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <vector>

#include "platform/ui/command_prompts.h"

namespace penmoor {
namespace {

constexpr const char* kCommandIdProperty = "penmoorCommandId";
constexpr const char* kAcceleratorProperty = "penmoorAccelerator";

constexpr const char* kExpansionProperty = "penmoorExpansionOf";

bool IsExpansion(const QAction& action) { return action.property(kExpansionProperty).isValid(); }

// An update handler's view of one action.
class ActionCommandUI : public CommandUI {
 public:
  ActionCommandUI(QAction& action, uint32_t id, CommandTarget& route)
      : CommandUI(id), action_(action), route_(route) {}
  void Enable(bool enable) override { action_.setEnabled(enable); }
  void SetCheck(int check) override {
    action_.setCheckable(true);
    action_.setChecked(check != kUnchecked);
  }
  // A new text keeps the shortcut shown after the tab.
  void SetText(const std::string& text) override {
    const QString old = action_.text();
    const qsizetype tab = old.indexOf('\t');
    action_.setText(QString::fromStdString(text) + (tab < 0 ? QString() : old.mid(tab)));
  }
  // The first text goes on the item itself; the items made for the
  // others last time are replaced by new ones behind it.
  void ReplaceWithItems(const std::vector<std::string>& texts) override {
    auto* menu = qobject_cast<QMenu*>(action_.parent());
    if (menu == nullptr || texts.empty()) return;
    for (QAction* other : menu->actions()) {
      if (other->property(kExpansionProperty).toUInt() == Id()) delete other;
    }
    action_.setText(QString::fromStdString(texts.front()));
    const QList<QAction*> actions = menu->actions();
    const qsizetype next = actions.indexOf(&action_) + 1;
    QAction* before = next < actions.size() ? actions.at(next) : nullptr;
    for (size_t i = 1; i < texts.size(); ++i) {
      QAction* item = NewCommandAction(menu, Id() + static_cast<uint32_t>(i), route_);
      item->setProperty(kExpansionProperty, Id());
      item->setText(QString::fromStdString(texts[i]));
      menu->insertAction(before, item);
    }
  }

 private:
  QAction& action_;
  CommandTarget& route_;
};

void AddItems(QMenu& menu, const std::vector<MenuItem>& items, CommandTarget& route) {
  for (const MenuItem& item : items) {
    if (item.IsSeparator()) {
      menu.addSeparator();
    } else if (item.IsPopup()) {
      QMenu* popup = menu.addMenu(QString::fromStdString(item.text));
      AddItems(*popup, item.items, route);
    } else {
      QAction* action = NewCommandAction(&menu, item.id, route);
      action->setText(QString::fromStdString(item.text));
      menu.addAction(action);
    }
  }
  QObject::connect(&menu, &QMenu::aboutToShow, [&menu, &route] { UpdateMenu(menu, route); });
}

}  // namespace

uint32_t CommandIdOf(const QAction& action) { return action.property(kCommandIdProperty).toUInt(); }

QAction* NewCommandAction(QObject* parent, uint32_t id, CommandTarget& route) {
  auto* action = new QAction(parent);
  action->setProperty(kCommandIdProperty, id);
  // A main window shows it in its status bar while the item is hovered.
  action->setStatusTip(QString::fromStdString(CommandPrompt(id)));
  QObject::connect(action, &QAction::triggered, [&route, id] { ExecuteCommand(route, id); });
  return action;
}

void BuildMenuBar(QMenuBar& bar, const MenuResource& menus, CommandTarget& route) {
  // The old menus may be running the very command that rebuilds the bar
  // (Exit chosen by key closes the last window): they go once it returns.
  for (QAction* action : bar.actions()) {
    if (QMenu* old = action->menu()) old->deleteLater();
  }
  bar.clear();
  AppendMenus(bar, menus, route);
}

void AppendMenus(QMenuBar& bar, const std::vector<MenuItem>& popups, CommandTarget& route) {
  for (const MenuItem& popup : popups) {
    QMenu* menu = bar.addMenu(QString::fromStdString(popup.text));
    AddItems(*menu, popup.items, route);
  }
}

void BuildPopupMenu(QMenu& menu, const MenuItem& popup, CommandTarget& route) { AddItems(menu, popup.items, route); }

void UpdateAction(QAction& action, CommandTarget& route) {
  const uint32_t id = CommandIdOf(action);
  if (id == 0) return;
  ActionCommandUI ui(action, id, route);
  UpdateCommandUI(route, ui);
}

void UpdateMenu(QMenu& menu, CommandTarget& route) {
  // Items standing for a list come and go with their first item's
  // update, so they are left out before any handler runs.
  std::vector<QAction*> items;
  for (QAction* action : menu.actions()) {
    if (action->menu() == nullptr && !IsExpansion(*action)) items.push_back(action);
  }
  for (QAction* action : items) UpdateAction(*action, route);
}

void InstallAccelerators(QWidget& window, const AcceleratorTable& table, CommandTarget& route) {
  for (const Accelerator& accelerator : table) {
    QAction* action = NewCommandAction(&window, accelerator.id, route);
    action->setProperty(kAcceleratorProperty, true);
    action->setShortcut(QKeySequence(QString::fromStdString(accelerator.keys), QKeySequence::PortableText));
    action->setShortcutContext(Qt::WindowShortcut);
    window.addAction(action);
  }
}

void RemoveAccelerators(QWidget& window) {
  for (QAction* action : window.actions()) {
    if (action->property(kAcceleratorProperty).toBool()) delete action;
  }
}

}  // namespace penmoor
