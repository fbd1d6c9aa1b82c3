// Document windows keep a usable size whichever way they come to be
// normal (opened so, cascaded, restored from maximised), and the Window
// menu lists them.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>

#include "platform/ui/command_ids.h"
#include "ui_fakes.h"

namespace penmoor {
namespace {

// Pixels: what a drawing needs at the least to be worked in.
constexpr QSize kUsable(320, 240);

// The number application, with a Window menu in its documents' menus.
class WindowMenuApp : public Application {
 public:
  WindowMenuApp() {
    MultiDocTemplate::Resources resources = NumberResources();
    resources.menu = {Popup("&Window", {{kCmdWindowNew, "&New Window", {}}, {kCmdWindowCascade, "&Cascade", {}}})};
    AddDocTemplate(std::make_unique<MultiDocTemplate>(
        resources, [] { return std::make_unique<NumberDocument>(); },
        [](MdiFrame& main, MultiDocTemplate& t) { return new MdiChildFrame(main, t); },
        [] { return new BlankView(); }));
    SetMainWnd(std::make_unique<MapFrame>());
    GetMainWnd()->resize(800, 600);
    GetMainWnd()->show();
  }
  MdiFrame& Frame() { return *GetMainWnd(); }
};

class DocumentWindowSizesTest : public testing::Test {
 protected:
  std::vector<MdiChildFrame*> Windows() { return app.Frame().ChildFrames(); }
  MdiChildFrame& NewWindow(int showCommand) {
    ExecuteCommand(app.Frame(), kCmdFileNew);
    MdiChildFrame& window = *Windows().back();
    window.ActivateFrame(showCommand);
    return window;
  }
  static void ExpectUsable(const MdiChildFrame& window, const char* how) {
    EXPECT_GE(window.width(), kUsable.width()) << how;
    EXPECT_GE(window.height(), kUsable.height()) << how;
  }
  QMenu& WindowMenu() { return *app.Frame().menuBar()->actions().front()->menu(); }
  // The items the menu shows after the Window commands.
  std::vector<QAction*> ListedWindows() {
    QMenu& menu = WindowMenu();
    Q_EMIT menu.aboutToShow();
    std::vector<QAction*> listed;
    for (QAction* action : menu.actions()) {
      if (!action->isSeparator() && action->isCheckable()) listed.push_back(action);
    }
    return listed;
  }

  ScriptedPrompts prompts;
  WindowMenuApp app;
};

TEST_F(DocumentWindowSizesTest, WindowsStayUsableOpenedCascadedAndRestored) {
  const QSize area = app.Frame().MdiClient().viewport()->size();
  MdiChildFrame& normal = NewWindow(kShowNormal);
  ExpectUsable(normal, "opened normal");
  // Most of the area, not all of it: the windows behind stay in reach.
  EXPECT_LT(normal.width(), area.width());

  MdiChildFrame& maximised = NewWindow(kShowMaximized);
  ASSERT_TRUE(maximised.isMaximized());
  maximised.showNormal();
  ExpectUsable(maximised, "restored from maximised");

  NewWindow(kShowDefault);
  ExecuteCommand(app.Frame(), kCmdWindowCascade);
  for (MdiChildFrame* window : Windows()) ExpectUsable(*window, "cascaded");
  // Cascaded, each starts lower than the one before.
  EXPECT_LT(Windows()[0]->y(), Windows()[1]->y());

  // A window dragged small keeps a usable size all the same.
  EXPECT_EQ(normal.minimumSizeHint(), kUsable);
}

TEST_F(DocumentWindowSizesTest, TheWindowMenuListsTheWindowsAndActivatesTheOneChosen) {
  NewWindow(kShowNormal);
  EXPECT_EQ(ListedWindows().size(), 1u);
  NewWindow(kShowNormal);
  std::vector<QAction*> listed = ListedWindows();
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[0]->text(), "&1 Number1");
  EXPECT_EQ(listed[1]->text(), "&2 Number2");
  EXPECT_FALSE(listed[0]->isChecked());
  EXPECT_TRUE(listed[1]->isChecked());

  listed[0]->trigger();
  EXPECT_EQ(app.Frame().MDIGetActive(), Windows()[0]);
  // Opened again, the list is made afresh: no item twice.
  listed = ListedWindows();
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_TRUE(listed[0]->isChecked());
  EXPECT_FALSE(listed[1]->isChecked());

  // A minimised window chosen comes back.
  Windows()[1]->showMinimized();
  listed[1]->trigger();
  EXPECT_FALSE(Windows()[1]->isMinimized());
  EXPECT_EQ(app.Frame().MDIGetActive(), Windows()[1]);
}

}  // namespace
}  // namespace penmoor
