// The file dialogs as Qt shows them: they open in the request's folder
// with its filter chosen, and hand back the file and the filter the user
// left chosen. The test plays the user on the real widgets offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/ui/user_prompts.h"
#include "tests/support/storage_fixtures.h"

namespace penmoor {
namespace {

namespace fs = std::filesystem;

// Runs the user's part on the file dialog once it is up.
void WhenDialogOpens(std::function<void(QFileDialog&)> act) {
  auto* timer = new QTimer();
  auto tries = std::make_shared<int>(0);
  QObject::connect(timer, &QTimer::timeout, [timer, tries, act] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr && ++*tries < 200) return;
    timer->stop();
    timer->deleteLater();
    if (dialog == nullptr) {
      ADD_FAILURE() << "no file dialog came up";
      return;
    }
    act(*dialog);
  });
  timer->start(10);
}

class FileDialogs : public testing::Test {
 protected:
  void SetUp() override { std::ofstream(folder / "plan.wmf") << "x"; }
  TestFolder files{"file-dialogs-"};
  const fs::path folder = files.Path();
};

TEST_F(FileDialogs, OpenInTheFolderWithTheFilterAndGiveBackTheOneChosen) {
  FileDialogRequest request;
  request.title = "Import";
  request.filter = "Enhanced Metafile (*.emf);;Windows Metafile (*.wmf);;All Files (*)";
  request.folder = folder.string();
  request.filterIndex = 2;
  QString shownFolder, shownFilter, shownTitle;
  WhenDialogOpens([&](QFileDialog& dialog) {
    shownFolder = dialog.directory().absolutePath();
    shownFilter = dialog.selectedNameFilter();
    shownTitle = dialog.windowTitle();
    dialog.selectNameFilter("All Files (*)");
    dialog.selectFile(QString::fromStdString((folder / "plan.wmf").string()));
    static_cast<QDialog&>(dialog).accept();  // as the Open or Save button does
  });
  const std::optional<std::string> chosen = CurrentUserPrompts().AskOpenFileName(request);
  EXPECT_EQ(shownTitle, "Import");
  EXPECT_EQ(shownFolder.toStdString(), fs::canonical(folder).string());
  EXPECT_EQ(shownFilter, "Windows Metafile (*.wmf)");
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(fs::canonical(*chosen), fs::canonical(folder / "plan.wmf"));
  EXPECT_EQ(request.filterIndex, 3);
}

TEST_F(FileDialogs, TheSaveDialogLeavesTheOverwriteQuestionToTheCallerWhenAsked) {
  FileDialogRequest request;
  request.title = "Export";
  request.filter = "Enhanced Metafile (*.emf);;Windows Metafile (*.wmf)";
  request.folder = folder.string();
  request.filterIndex = 1;
  request.confirmOverwrite = false;
  bool confirms = true;
  WhenDialogOpens([&](QFileDialog& dialog) {
    confirms = !dialog.testOption(QFileDialog::DontConfirmOverwrite);
    dialog.selectNameFilter("Windows Metafile (*.wmf)");
    dialog.selectFile(QString::fromStdString((folder / "plan.wmf").string()));
    static_cast<QDialog&>(dialog).accept();  // as the Open or Save button does
  });
  const std::optional<std::string> chosen = CurrentUserPrompts().AskSaveFileName(request);
  EXPECT_FALSE(confirms);
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(fs::path(*chosen).filename(), "plan.wmf");
  EXPECT_EQ(request.filterIndex, 2);

  WhenDialogOpens([](QFileDialog& dialog) { dialog.reject(); });
  EXPECT_FALSE(CurrentUserPrompts().AskSaveFileName(request).has_value());
}

}  // namespace
}  // namespace penmoor
