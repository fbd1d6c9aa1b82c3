// The running editor with one drawing window, whose commands the tests
// choose from the real menus (opened, updated, triggered) and keys, with
// shapes and texts put on its page and the undo steps counted.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <memory>
#include <string>

#include "editing/commands/align_command.h"
#include "editing/commands/transform_commands.h"
#include "editing/view/tablo_view.h"
#include "model/document/page_edit.h"
#include "model/planar/map_ops.h"
#include "model/objects/pic_shape.h"
#include "model/text/pic_text.h"
#include "platform/ui/mdi_child_frame.h"
#include "platform/ui/menu_builder.h"
#include "shell/app/program/tablo_app.h"
#include "shell/frames/main_frame.h"
#include "tests/editing/commands/scripted_command_prompts.h"
#include "tests/shell/frames/running_editor_fixture.h"
#include "tests/model/text/text_fixtures.h"
#include "tests/platform/settings/profile_home.h"
#include "tests/platform/ui/scripted_prompts.h"
#include "tests/platform/ui/ui_fakes.h"
#include "tests/support/shape_fixtures.h"
#include "tests/support/typed_keys.h"

namespace penmoor {

// What a menu item showed when its menu opened.
struct ItemState {
  bool found = false;
  bool enabled = false;
  bool checked = false;
};

class EditorCommandsTest : public RunningEditorTest {
 public:
  // The scripted prompts replace the dialogs the start installed.
  void SetUp() override {
    RunningEditorTest::SetUp();
    commandPrompts = std::make_unique<ScriptedCommandPrompts>();
    ResetLastScalePercent();
    ResetLastAlignChoices();
  }
  void TearDown() override {
    commandPrompts.reset();
    RunningEditorTest::TearDown();
  }

  CDocumentPage& Page() { return *View().ShownPage(); }
  CPicShape& Group() { return *View().EditedShape(); }

  void Change(const std::function<void()>& edit) { ASSERT_TRUE(RunPageChange(Page(), kChangeEdit, edit)); }

  // A square shape frontmost in the edited group, selected or not.
  CPicShape* AddSquare(int32_t x, int32_t y, int32_t side, bool selected = true) {
    const std::string s = std::to_string(x) + "," + std::to_string(y);
    const std::string stroke = s + " " + std::to_string(x + side) + "," + std::to_string(y) + " " +
                               std::to_string(x + side) + "," + std::to_string(y + side) + " " +
                               std::to_string(x) + "," + std::to_string(y + side) + " " + s;
    CPicShape* shape = ShapeWithStrokes({stroke});
    Change([&] {
      Group().InsertChild(shape, InsertWhere::kFrontmost);
      shape->SetSelected(selected);
    });
    return shape;
  }
  CPicText* AddText(const std::string& chars, bool selected = true) {
    CPicText* text = MakeText(chars, StyleWith("Courier New", 240)).release();
    Matrix::SetTranslation(720, 3600, text->matrix);
    Change([&] {
      Group().InsertChild(text, InsertWhere::kFrontmost);
      text->SetSelected(selected);
    });
    return text;
  }

  // The strokes as lines and fills of the edited group's own drawing,
  // all of it selected.
  void DrawSelected(const std::vector<std::string>& strokes) {
    Change([&] {
      CPicShape* drawn = ShapeWithStrokes(strokes);
      Group().InsertChild(drawn, InsertWhere::kFrontmost);
      drawn->SetFloating(true);
      RequireSuccess(Group().MergeFloatingChildren());
      RequireSuccess(SelectAllInMap(Group().map, true));
    });
  }

  QMenu* MenuTitled(const QString& title) {
    for (QAction* action : app->MainFrame().menuBar()->actions()) {
      if (action->menu() != nullptr && action->text() == title) return action->menu();
    }
    return nullptr;
  }
  // The item of id in the menu (or its submenus) as the open menu shows it.
  ItemState ItemIn(const QString& title, uint32_t id) {
    QMenu* menu = MenuTitled(title);
    if (menu == nullptr) return {};
    Q_EMIT menu->aboutToShow();
    for (QAction* action : menu->actions()) {
      if (CommandIdOf(*action) == id) return {true, action->isEnabled(), action->isChecked()};
    }
    return {};
  }
  // Chooses the item as a user does: the menu opens, its update handlers
  // run, then the item is triggered when enabled.
  bool Choose(const QString& title, uint32_t id) {
    QMenu* menu = MenuTitled(title);
    EXPECT_NE(menu, nullptr) << title.toStdString();
    if (menu == nullptr) return false;
    Q_EMIT menu->aboutToShow();
    for (QAction* action : menu->actions()) {
      if (CommandIdOf(*action) != id) continue;
      const bool enabled = action->isEnabled();
      if (enabled) action->trigger();
      DeliverDeferredDeletes();
      return enabled;
    }
    ADD_FAILURE() << "no item " << id << " in " << title.toStdString();
    return false;
  }

  int UndoSteps() {
    int n = 0;
    for (UndoRecord* r = Page().undoList; r != nullptr; r = r->next) ++n;
    return n;
  }

  std::unique_ptr<ScriptedCommandPrompts> commandPrompts;
};

// Geometry bounds of an object, in twips.
inline Rect BoundsOf(const CPicObj& object) {
  Rect r;
  Rect::SetEmpty(r);
  object.GetBounds(r, true);
  return r;
}

}  // namespace penmoor
