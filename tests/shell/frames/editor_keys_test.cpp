// The drawing window's keys as a user types them in the running editor:
// each key reaches one action, the view's own keys are not taken by the
// window, tool letters choose tools with their modes, and the view's
// right-button menus are the editor's.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <map>
#include <set>
#include <string>

#include "editing/toolbox/brush_tool.h"
#include "editing/tools/pencil_modes.h"
#include "editing/view/tablo_view.h"
#include "model/document/page_edit.h"
#include "platform/ui/command_ids.h"
#include "platform/ui/mdi_child_frame.h"
#include "platform/ui/menu_builder.h"
#include "shell/app/program/tablo_app.h"
#include "shell/frames/main_frame.h"
#include "tests/shell/frames/running_editor_fixture.h"
#include "tests/platform/ui/scripted_prompts.h"
#include "tests/platform/ui/ui_fakes.h"
#include "tests/support/shape_fixtures.h"
#include "tests/support/typed_keys.h"

namespace penmoor {
namespace {

class EditorKeysTest : public RunningEditorTest {
 protected:
  // A selected square on the page shown.
  CPicShape* AddSelectedShape() {
    CPicShape* shape = ShapeWithStrokes({"M 720,720 L 2160,720 L 2160,2160 L 720,2160 Z"});
    EXPECT_TRUE(RunPageChange(*View().ShownPage(), kChangeEdit, [&] {
      View().EditedShape()->InsertChild(shape, InsertWhere::kFrontmost);
      shape->SetSelected(true);
    }));
    return shape;
  }
};

// What a key does in the window: the command of each action that has it
// as a shortcut or shows it after the tab of its menu text. An action
// without a command id (Qt's own) counts as a command of its own.
std::map<QKeySequence, std::set<std::string>> KeyOwners(QWidget& window) {
  std::map<QKeySequence, std::set<std::string>> owners;
  for (QAction* action : window.findChildren<QAction*>()) {
    const uint32_t id = CommandIdOf(*action);
    const std::string owner = id != 0 ? std::to_string(id) : action->text().toStdString();
    for (const QKeySequence& key : action->shortcuts()) owners[key].insert(owner);
    const QString text = action->text();
    const qsizetype tab = text.indexOf('\t');
    if (tab >= 0) owners[QKeySequence(text.mid(tab + 1), QKeySequence::PortableText)].insert(owner);
  }
  return owners;
}

TEST_F(EditorKeysTest, EveryKeyOfTheDrawingWindowReachesOneAction) {
  for (const auto& [key, owners] : KeyOwners(app->MainFrame())) {
    EXPECT_EQ(owners.size(), 1u) << key.toString().toStdString() << " is bound to " << owners.size() << " actions";
  }
}

TEST_F(EditorKeysTest, CtrlWClosesTheDrawingWindow) {
  TypeKey(View(), Qt::Key_W, Qt::ControlModifier);
  DeliverDeferredDeletes();
  EXPECT_TRUE(app->MainFrame().ChildFrames().empty());
}

TEST_F(EditorKeysTest, DeleteAndBackspaceDeleteTheSelectionLikeClear) {
  for (const int key : {Qt::Key_Delete, Qt::Key_Backspace}) {
    CPicShape* shape = AddSelectedShape();
    ASSERT_EQ(View().EditedShape()->frontmost, shape);
    TypeKey(View(), key);
    EXPECT_EQ(View().EditedShape()->frontmost, nullptr) << key;
  }
}

TEST_F(EditorKeysTest, ToolLettersChooseTheToolWithItsMode) {
  ToolSet& tools = app->Current().Tools();
  struct Case {
    int key;
    QString text;
    CTool* tool;
    int inkBottle;  // -1: not the pencil
  } cases[] = {
      {Qt::Key_I, "i", &tools.pencil, 1}, {Qt::Key_P, "P", &tools.pencil, 0}, {Qt::Key_U, "u", &tools.brush, -1},
      {Qt::Key_L, "l", &tools.lasso, -1}, {Qt::Key_A, "a", &tools.arrow, -1},
  };
  for (const Case& c : cases) {
    TypeKey(View(), c.key, Qt::NoModifier, c.text);
    EXPECT_TRUE(app->Current().IsCurrent(*c.tool)) << c.text.toStdString();
    if (c.inkBottle >= 0) {
      EXPECT_EQ(tools.pencil.Mode() == kPencilInkBottle, c.inkBottle == 1);
    }
  }
  EXPECT_EQ(tools.brush.Mode(), kBrushBucketMode);

  // Tab lends the Lasso while held, through the window's key path.
  TypeKey(View(), Qt::Key_P, Qt::NoModifier, "p");
  PressKey(View(), Qt::Key_Tab, Qt::NoModifier, "\t");
  EXPECT_TRUE(app->Current().IsCurrent(tools.lasso));
  EXPECT_TRUE(View().hasFocus());
  ReleaseKey(View(), Qt::Key_Tab, Qt::NoModifier, "\t");
  EXPECT_TRUE(app->Current().IsCurrent(tools.pencil));
}

TEST_F(EditorKeysTest, TheRightButtonShowsTheEditorsMenuForTheSelection) {
  AddSelectedShape();
  std::unique_ptr<QMenu> menu = View().CreateContextMenu();
  ASSERT_NE(menu, nullptr);
  std::vector<std::string> items;
  for (QAction* action : menu->actions()) {
    if (!action->isSeparator()) items.push_back(action->text().toStdString() + (action->isEnabled() ? "" : " (off)"));
  }
  // The clipboard holds nothing to paste.
  EXPECT_EQ(items, (std::vector<std::string>{"Cu&t", "&Copy", "&Paste (off)", "Select &All",
                                             "D&eselect All", "S&cale", "R&otate", "Break Apart",
                                             "Edit Object"}));
}

}  // namespace
}  // namespace penmoor
