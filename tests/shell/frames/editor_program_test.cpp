// The editor as it starts: the main frame with an untitled drawing, the
// File menu's round trip of a drawing, drawing windows that open
// maximised after a maximised one, and the clip-art bracket of the
// template.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <filesystem>

#include "model/document/measurement_units.h"
#include "model/document/tablo_doc.h"
#include "platform/ui/command_ids.h"
#include "platform/ui/menu_builder.h"
#include "platform/ui/string_table.h"
#include "shell/app/program/tablo_app.h"
#include "shell/app/settings_keys.h"
#include "shell/dialogs/measurement_exchange.h"
#include "shell/dialogs/rename_page_dialog.h"
#include "editing/view/page_name_prompt.h"
#include "editing/view/tablo_view.h"
#include "shell/frames/main_frame.h"
#include "shell/frames/tablo_doc_template.h"
#include "shell/frames/tb_child_frame.h"
#include "ui_fakes.h"

namespace penmoor {
namespace {

class EditorProgramTest : public testing::Test {
 protected:
  // Not a first start (that would show the lesson), and nothing
  // maximised.
  void SetUp() override {
    app.Settings().Write(kFirstTime, 0);
    app.Settings().Write(kMaximize, 0);
    ASSERT_TRUE(app.InitInstance());
  }
  void TearDown() override {
    app.CloseAllDocuments();
    DeliverDeferredDeletes();
  }

  std::vector<MdiChildFrame*> Windows() const { return app.MainFrame().ChildFrames(); }
  CTabloDoc& ActiveDrawing() const {
    return static_cast<CTabloDoc&>(*app.MainFrame().MDIGetActive()->GetActiveDocument());
  }
  std::string PathOf(const std::string& name) const { return dir.filePath(QString::fromStdString(name)).toStdString(); }

  // Chooses the File menu's item for id as a user would: the menu opens,
  // its update handlers run, then the item is triggered.
  bool ChooseFileItem(uint32_t id) {
    QMenu* file = app.MainFrame().menuBar()->actions().at(0)->menu();
    Q_EMIT file->aboutToShow();
    for (QAction* action : file->actions()) {
      if (CommandIdOf(*action) != id) continue;
      const bool enabled = action->isEnabled();
      if (enabled) action->trigger();
      DeliverDeferredDeletes();
      return enabled;
    }
    ADD_FAILURE() << "no File item " << id;
    return false;
  }

  QTemporaryDir dir;
  ScriptedPrompts prompts;
  mutable CTabloApp app;
};

TEST_F(EditorProgramTest, StartsWithAnUntitledDrawingInItsWindow) {
  EXPECT_TRUE(app.MainFrame().isVisible());
  ASSERT_EQ(Windows().size(), 1u);
  MdiChildFrame& window = *Windows()[0];
  EXPECT_NE(dynamic_cast<CTbChildFrame*>(&window), nullptr);
  EXPECT_NE(dynamic_cast<CTabloView*>(window.GetActiveView()), nullptr);
  EXPECT_EQ(window.windowTitle(), "Drawing1");
  EXPECT_TRUE(ActiveDrawing().GetPathName().empty());
  EXPECT_NE(ActiveDrawing().firstPage, nullptr);
  EXPECT_EQ(app.MainFrame().windowTitle(), "Penmoor");
  // The drawing window's menus, not the frame's own.
  EXPECT_EQ(app.MainFrame().menuBar()->actions().size(), 9);
}

TEST_F(EditorProgramTest, PageFailuresShowTheirTextsInAMessageBox) {
  ShowPageMessage(kMsgPageLoadFailed, MessageIcon::kNone);
  ShowPageMessage(kMsgOperationFailed, MessageIcon::kExclamation);
  EXPECT_EQ(prompts.messages, (std::vector<std::string>{
                                  "Could not load page into memory. Your document may be damaged.",
                                  "Could not complete operation because of an unknown error.",
                              }));
}

TEST_F(EditorProgramTest, PagesAreRenamedWithTheRenamePageDialogAndLengthsReadInUnits) {
  EXPECT_EQ(GetPageNamePrompt(), &RenamePageDialogPrompt());
  EXPECT_EQ(LoadString(kStrInvalidMeasurement), "This is not a valid measurement.");
  EXPECT_EQ(LoadString(kStrCentimeterNames), "cm;centimeter");
}

TEST_F(EditorProgramTest, TheFileMenuSavesClosesAndOpensADrawing) {
  const std::string path = PathOf("sketch.pmr");
  ActiveDrawing().gridSpacing = 0x2D00000;
  ActiveDrawing().SetModifiedFlag();
  prompts.fileNames.push_back(PathOf("sketch"));  // the extension is added
  EXPECT_TRUE(ChooseFileItem(kCmdFileSave));
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(ActiveDrawing().GetPathName(), path);
  EXPECT_FALSE(ActiveDrawing().IsModified());
  EXPECT_EQ(prompts.requests.back().filter, "Drawings (*.pmr)");

  EXPECT_TRUE(ChooseFileItem(kCmdFileClose));
  EXPECT_TRUE(Windows().empty());
  // Without drawings the frame shows its own menus.
  EXPECT_EQ(app.MainFrame().menuBar()->actions().size(), 4);

  prompts.fileNames.push_back(path);
  EXPECT_TRUE(ChooseFileItem(kCmdFileOpen));
  ASSERT_EQ(Windows().size(), 1u);
  EXPECT_EQ(ActiveDrawing().gridSpacing, 0x2D00000);
  EXPECT_EQ(Windows()[0]->windowTitle(), "sketch.pmr");

  EXPECT_TRUE(ChooseFileItem(kCmdFileNew));
  EXPECT_EQ(Windows().size(), 2u);
  EXPECT_EQ(Windows()[1]->windowTitle(), "Drawing2");
  EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(EditorProgramTest, ANewDrawingWindowIsMaximisedAfterAMaximisedOne) {
  // The active window is shown so, an idle pass records it, and a new
  // drawing opens; whether the new window is maximised.
  auto newWindowMaximisedAfter = [this](ShowCommand show) {
    app.MainFrame().MDIGetActive()->ActivateFrame(show);
    app.RequestIdle();
    app.RunIdle();
    app.OnFileNew();
    return app.MainFrame().MDIGetActive()->isMaximized();
  };
  EXPECT_TRUE(newWindowMaximisedAfter(kShowMaximized));
  EXPECT_TRUE(app.ChildrenMaximized());
  EXPECT_FALSE(newWindowMaximisedAfter(kShowNormal));
  EXPECT_FALSE(app.ChildrenMaximized());

  // An explicit show command passes unchanged.
  app.SetChildrenMaximized(true);
  app.MainFrame().MDIGetActive()->ActivateFrame(kShowNormal);
  EXPECT_FALSE(app.MainFrame().MDIGetActive()->isMaximized());
}

TEST_F(EditorProgramTest, ClipArtBracketsMarkTheDrawingsOpenedInside) {
  CTabloDocTemplate& docTemplate = app.DocTemplate();
  int clipFrames = 0;
  docTemplate.SetClipArtClasses(
      [&](MdiFrame& main, MultiDocTemplate& t) {
        ++clipFrames;
        return new MdiChildFrame(main, t);
      },
      [] { return new BlankView(); });
  docTemplate.EndClipArt();  // without a Begin: nothing changes
  app.OnFileNew();
  EXPECT_EQ(clipFrames, 0);

  const std::string path = PathOf("art.pmr");
  ASSERT_TRUE(ActiveDrawing().DoSave(path));
  docTemplate.BeginClipArt();
  docTemplate.BeginClipArt();  // nested: the first saved classes stay
  // Already open in a drawing window: that window comes forward.
  EXPECT_EQ(app.OpenDocumentFile(path), &ActiveDrawing());
  EXPECT_EQ(clipFrames, 0);

  std::filesystem::copy_file(path, PathOf("other.pmr"));
  auto* clip = static_cast<CTabloDoc*>(app.OpenDocumentFile(PathOf("other.pmr")));
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clipFrames, 1);
  EXPECT_EQ(clip->clipArt, 1);
  docTemplate.EndClipArt();
  EXPECT_FALSE(docTemplate.InClipArt());

  app.OnFileNew();
  EXPECT_EQ(clipFrames, 1);
  EXPECT_EQ(ActiveDrawing().clipArt, 0);
}

}  // namespace
}  // namespace penmoor
