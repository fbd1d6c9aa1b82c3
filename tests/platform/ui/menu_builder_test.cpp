// Menus and keys built from resources: update handlers before a menu
// opens, commands from menu items and from keys.
#include "platform/ui/menu_builder.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

#include "ui_fakes.h"

namespace penmoor {
namespace {

// Builds a menu bar and window shortcuts from small resource tables and checks which commands get
// through and how the items look. Tests pass a fresh CountingTarget to BuildMenuBar or
// InstallAccelerators, then trigger actions, open a menu or send a key. The target's ran list
// holds the ids that ran, in order, so a refused command shows as a gap. kUnhandled has neither a
// command nor an update handler.
constexpr uint32_t kAllowed = 32901, kRefused = 32902, kUnhandled = 32903, kToggled = 32904;

// A target whose handlers count runs; kRefused is disabled, kToggled
// checked and renamed by its update handler.
class CountingTarget : public CommandTarget {
 public:
  CountingTarget() {
    // The id is captured by value because the loop variable is gone by the time a command runs.
    for (uint32_t id : {kAllowed, kRefused, kToggled}) MessageMap().On(id, [this, id] { ran.push_back(id); });
    MessageMap().OnUpdate(kRefused, [](CommandUI& ui) { ui.Enable(false); });
    MessageMap().OnUpdate(kToggled, [](CommandUI& ui) {
      ui.SetCheck(kChecked);
      // Only the label is given here, without a tab or key; the submenu test expects the item's
      // key text to survive it.
      ui.SetText("&Renamed");
    });
  }
  std::vector<uint32_t> ran;
};

const MenuResource kMenus = {
    Popup("&First", {{kAllowed, "&Allowed\tCtrl+L", {}},
                     Separator(),
                     {kRefused, "&Refused", {}},
                     {kUnhandled, "&Unhandled", {}},
                     Popup("&Inner", {{kToggled, "&Toggled\tCtrl+T", {}}})}),
    Popup("&Second", {{kToggled, "T&oggled", {}}}),
};

// Looks at this menu's own actions and does not enter submenus, so kToggled must be looked up in
// the inner menu. The tests use the result unchecked, so the id has to be there.
QAction* ActionFor(QMenu& menu, uint32_t id) {
  for (QAction* action : menu.actions()) {
    if (CommandIdOf(*action) == id) return action;
  }
  return nullptr;
}

// The index must name an entry that opens a menu, since the menu pointer is dereferenced without a
// check.
QMenu& PopupAt(QMenuBar& bar, int index) { return *bar.actions().at(index)->menu(); }

TEST(MenuBuilderTest, BuildsTheResourceInOrder) {
  CountingTarget target;
  QMenuBar bar;
  BuildMenuBar(bar, kMenus, target);
  ASSERT_EQ(bar.actions().size(), 2);
  EXPECT_EQ(bar.actions()[0]->text(), "&First");
  QMenu& first = PopupAt(bar, 0);
  // The separator and the submenu count as actions too: three commands, one separator and one
  // popup make five.
  ASSERT_EQ(first.actions().size(), 5);
  EXPECT_EQ(first.actions()[0]->text(), "&Allowed\tCtrl+L");
  EXPECT_TRUE(first.actions()[1]->isSeparator());
  EXPECT_EQ(first.actions()[4]->menu()->title(), "&Inner");
  // A rebuild replaces the menus rather than adding to them.
  BuildMenuBar(bar, kMenus, target);
  EXPECT_EQ(bar.actions().size(), 2);
}

TEST(MenuBuilderTest, UpdateHandlersRunWhenTheMenuOpens) {
  CountingTarget target;
  QMenuBar bar;
  BuildMenuBar(bar, kMenus, target);
  QMenu& first = PopupAt(bar, 0);
  QMenu& inner = *first.actions()[4]->menu();

  // popup() returns at once, where exec() would wait for the user to close the menu.
  first.popup({0, 0});
  QCoreApplication::processEvents();
  EXPECT_TRUE(ActionFor(first, kAllowed)->isEnabled());
  EXPECT_FALSE(ActionFor(first, kRefused)->isEnabled());
  EXPECT_FALSE(ActionFor(first, kUnhandled)->isEnabled());
  // The submenu updates when it opens itself, not with its parent.
  EXPECT_FALSE(ActionFor(inner, kToggled)->isChecked());
  first.hide();

  // Emitting the signal by hand stands for opening the submenu, without having to show it.
  Q_EMIT inner.aboutToShow();
  QAction* toggled = ActionFor(inner, kToggled);
  EXPECT_TRUE(toggled->isChecked());
  EXPECT_EQ(toggled->text(), "&Renamed\tCtrl+T");
}

TEST(MenuBuilderTest, MenuItemsAndKeysRunOnlyEnabledCommands) {
  CountingTarget target;
  QMenuBar bar;
  BuildMenuBar(bar, kMenus, target);
  QMenu& first = PopupAt(bar, 0);
  ActionFor(first, kAllowed)->trigger();
  // Triggered without the menu's update (as a stale item would be).
  ActionFor(first, kRefused)->trigger();
  EXPECT_EQ(target.ran, (std::vector<uint32_t>{kAllowed}));

  QWidget window;
  InstallAccelerators(window, {{"Ctrl+L", kAllowed}, {"Shift+F6", kRefused}, {"Esc", kToggled}}, target);
  // The refused key gets an action as well; the refusal comes only when it is triggered.
  ASSERT_EQ(window.actions().size(), 3);
  EXPECT_EQ(window.actions()[1]->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F6));
  EXPECT_EQ(window.actions()[2]->shortcut(), QKeySequence(Qt::Key_Escape));
  // Drops the kAllowed left by the menu half, so the next check sees only the keys.
  target.ran.clear();
  for (QAction* action : window.actions()) action->trigger();
  EXPECT_EQ(target.ran, (std::vector<uint32_t>{kAllowed, kToggled}));

  RemoveAccelerators(window);
  EXPECT_TRUE(window.actions().isEmpty());
}

TEST(MenuBuilderTest, AKeyPressInTheWindowRunsItsCommand) {
  CountingTarget target;
  QWidget window;
  InstallAccelerators(window, {{"Ctrl+L", kAllowed}}, target);
  window.show();
  window.activateWindow();
  QCoreApplication::processEvents();
  // Qt matches window shortcuts against the active window, so a failed activation stops the test
  // before the key is sent.
  ASSERT_EQ(QApplication::activeWindow(), &window);
  QKeyEvent press(QEvent::KeyPress, Qt::Key_L, Qt::ControlModifier);
  QCoreApplication::sendEvent(&window, &press);
  EXPECT_EQ(target.ran, (std::vector<uint32_t>{kAllowed}));
}

}  // namespace
}  // namespace penmoor
