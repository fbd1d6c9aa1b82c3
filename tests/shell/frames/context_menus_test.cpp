// The drawing view's right-button menus with the editor's items: which
// menu each selection gets, its items in order and which of them the
// view's update handlers enable, and a menu shown and chosen from.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "editing/commands/editing_commands.h"
#include "editing/view/view_context_menus.h"
#include "shell/frames/editor_menus.h"
#include "tests/editing/view/edited_page_fixture.h"
#include "tests/model/text/text_fixtures.h"

namespace penmoor {
namespace {

// Runs the drawing view with the editor's real menus and command handlers and compares the menus
// it builds with lists of item texts. The fixture installs the editor's menu lookup, which the
// view consults when it picks a menu for the current selection, and registers the editing commands
// whose update handlers enable or disable the items. Tests change the page through the inherited
// Change and drawing helpers, then either build a menu without showing it or send a right click.
// The lookup is global and has to be cleared after each test.
class ContextMenuTest : public EditedPageTest {
 protected:
  // The commands are added once the base class has set up the page the view works on; the lookup
  // does not depend on it and can go in first.
  void SetUp() override {
    SetContextMenuLookup(&EditorContextMenu);
    EditedPageTest::SetUp();
    AddEditingCommands(view);
  }
  void TearDown() override {
    EditedPageTest::TearDown();
    SetContextMenuLookup(nullptr);
  }
  // The group takes over the text that release() gives up, so the returned pointer is good until
  // the text is deleted from the group.
  CPicText* AddText(const std::string& chars) {
    CPicText* text = MakeText(chars, StyleWith("Courier New", 240)).release();
    Matrix::SetTranslation(720, 3600, text->matrix);
    Change([&] { Group().InsertChild(text, InsertWhere::kFrontmost); });
    return text;
  }
  // Adds to the selection without clearing it; the cases with two kinds of object rely on that.
  void Select(CPicObj* object) {
    Change([&] { object->SetSelected(true); });
  }
  // "-" for a separator, an item's text with " (off)" when disabled.
  static std::vector<std::string> Items(QMenu& menu) {
    std::vector<std::string> items;
    for (QAction* action : menu.actions()) {
      items.push_back(action->isSeparator() ? "-"
                                            : action->text().toStdString() + (action->isEnabled() ? "" : " (off)"));
    }
    return items;
  }
};

TEST_F(ContextMenuTest, EachSelectionGetsItsMenuWithTheItemsItsHandlersEnable) {
  // Ends with a separator because the items particular to a selection are appended after it.
  const std::vector<std::string> nothingSelected = {
      "Cu&t (off)", "&Copy (off)", "&Paste (off)", "-", "Select &All", "D&eselect All (off)", "-",
      "S&cale (off)", "R&otate (off)", "-"};
  auto selected = [](std::vector<std::string> tail) {
    std::vector<std::string> items = {"Cu&t (off)", "&Copy (off)", "&Paste (off)", "-", "Select &All",
                                      "D&eselect All", "-", "S&cale", "R&otate", "-"};
    items.insert(items.end(), tail.begin(), tail.end());
    return items;
  };
  struct Case {
    const char* name;
    // Held as a function so that it runs at its case's turn, after the page has been reset;
    // objects made while the table is built would be deleted by the first reset.
    std::function<void()> select;
    int menu;
    std::vector<std::string> items;
  } cases[] = {
      {"nothing", [] {}, kContextMenuDefault,
       [&] {
         auto items = nothingSelected;
         items.push_back("&Insert Object... (off)");
         return items;
       }()},
      {"lines and fills of the drawing", [&] { Change([&] { RequireSuccess(SelectAllInMap(Group().map, true)); }); },
       kContextMenuShape, selected({"Smooth", "Straighten"})},
      {"floating parts",
       [&] {
         Change([&] { RequireSuccess(SelectAllInMap(Group().map, true)); });
         view.FloatSelectedParts();
       },
       kContextMenuShape, selected({"Smooth", "Straighten"})},
      {"a text", [&] { Select(AddText("abc")); }, kContextMenuText, selected({"Font...", "Paragraph..."})},
      {"a shape", [&] { Select(AddShape(CounterclockwiseSquare(2880, 2880, 4320, 4320))); }, kContextMenuGroup,
       selected({"Break Apart", "Edit Object"})},
      {"a text and a shape",
       [&] {
         Select(AddText("abc"));
         Select(AddShape(CounterclockwiseSquare(2880, 2880, 4320, 4320)));
       },
       kContextMenuDefault, selected({"&Insert Object... (off)"})},
      {"drawing parts and a shape",
       [&] {
         Change([&] { RequireSuccess(SelectAllInMap(Group().map, true)); });
         Select(AddShape(CounterclockwiseSquare(2880, 2880, 4320, 4320)));
       },
       kContextMenuDefault, selected({"&Insert Object... (off)"})},
      {"an edited text", [&] { view.BeginTextEdit(AddText("abc")); }, kContextMenuTextActive,
       {"Cu&t (off)", "&Copy (off)", "&Paste (off)", "-", "Select &All", "-", "Font...", "Paragraph..."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Text editing ends before the objects are deleted, so the view is not left editing a text
    // that is gone.
    view.BeginTextEdit(nullptr);
    while (Group().frontmost != nullptr) Change([&] { Group().frontmost->Delete(); });
    Change([&] { RequireSuccess(DeleteSelectionInMap(Group().map)); });
    DrawInGroup(CounterclockwiseSquare(720, 720, 2160, 2160));
    // The square is drawn but not selected, so a case that wants its lines and fills selected has
    // to say so.
    Change([&] { RequireSuccess(SelectAllInMap(Group().map, false)); });
    c.select();
    EXPECT_EQ(view.ContextMenuResource(), c.menu);
    std::unique_ptr<QMenu> menu = view.CreateContextMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Items(*menu), c.items);
  }
}

// The menu comes up at the click; its command goes to the view.
TEST_F(ContextMenuTest, ARightClickShowsTheMenuAndItsCommandGoesToTheView) {
  AddShape(CounterclockwiseSquare(720, 720, 2160, 2160));
  ASSERT_FALSE(view.HasSelection());
  bool shown = false;
  // Queued before the click because OnRButtonUp does not return while the menu is up; the timer
  // fires inside the menu's own event loop.
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // A failure here leaves just the lambda. The flag then stays false, and the check after the
    // click reports it as well.
    ASSERT_NE(menu, nullptr);
    shown = true;
    for (QAction* action : menu->actions()) {
      if (action->text() == "Select &All") action->trigger();
    }
    // Triggering an action from code does not dismiss the popup, so without this the right click
    // would never return.
    menu->close();
  });
  view.OnRButtonUp(0, QPoint(20, 20));
  EXPECT_TRUE(shown);
  EXPECT_TRUE(view.HasSelection());
}

// No timer stands by to close a menu here, so a popup that did appear would stall the test.
TEST_F(ContextMenuTest, WithoutTheShellsMenusNoneIsShown) {
  SetContextMenuLookup(nullptr);
  EXPECT_EQ(view.CreateContextMenu(), nullptr);
  view.OnRButtonUp(0, QPoint(20, 20));  // returns at once
}

}  // namespace
}  // namespace penmoor
