// The setup as a person runs it on a screen: bootwell from the staged
// setup folder, Custom, a folder with a blank, finish; the menu group's
// entry starting the editor on the Quick Start lesson; the uninstaller
// confirmed by keys; the installation gone.
#include <QThread>
#include <fstream>
#include <iterator>

#include "tests/e2e/x_session.h"

namespace penmoor {
namespace {

namespace fs = std::filesystem;

// The id of a visible window named `name` other than `previous`: the
// setup makes a new window for each dialog it shows.
QString WaitForNewWindow(XSession& x, const QString& name, const QString& previous = {}) {
  const auto deadline = std::chrono::steady_clock::now() + XSession::kTimeout;
  while (std::chrono::steady_clock::now() < deadline) {
    const QStringList ids = x.Ask({"search", "--onlyvisible", "--name", name})
                                .value_or(QString())
                                .split('\n', Qt::SkipEmptyParts);
    if (!ids.isEmpty() && ids.last() != previous) return ids.last();
    QThread::msleep(XSession::kPollMs);
  }
  return {};
}

// Focuses the window and sends it keys (xdotool key names).
void Keys(XSession& x, const QString& window, const QStringList& keys) {
  ASSERT_TRUE(x.Do({"windowfocus", "--sync", window}));
  QStringList arguments = {"key", "--delay", "80"};
  arguments += keys;
  ASSERT_TRUE(x.Do(arguments));
}

// The program of a desktop entry's Exec line, its quoting undone.
std::string ExecProgram(const fs::path& entry) {
  std::ifstream in(entry);
  std::string line;
  while (std::getline(in, line) && !line.starts_with("Exec=")) {
  }
  std::string program;
  bool quoted = false;
  for (size_t i = 5; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '\\' && i + 1 < line.size() && line[i + 1] == '\\') {  // the string value's escape
      ++i;
      if (quoted && i + 1 < line.size()) program += line[++i];
    } else if (c == '"') {
      quoted = !quoted;
    } else if (c == ' ' && !quoted) {
      break;
    } else {
      program += c;
    }
  }
  return program;
}

TEST(SetupSessionTest, InstallStartAndUninstallByKeys) {
  TemporaryXSession x("penmoor-setup-session-");
  ASSERT_TRUE(x->Ready());
  const fs::path root = fs::temp_directory_path() / ("penmoor-setup-session-" + std::to_string(getpid()));
  const fs::path home = root / "home";
  const std::string destination = (root / "Pen moor").string();

  x->StartEditor(PENMOOR_SETUP_SOURCE "/bootwell", {});
  const QString title = "^Penmoor 1.0 Setup$";
  const QString setupType = WaitForNewWindow(*x, title);
  ASSERT_FALSE(setupType.isEmpty()) << x->EditorOutput();
  Keys(*x, setupType, {"alt+u", "alt+f"});  // Custom, then Change Folder
  const QString folder = WaitForNewWindow(*x, title, setupType);
  ASSERT_FALSE(folder.isEmpty());
  Keys(*x, folder, {"ctrl+a"});
  ASSERT_TRUE(x->Do({"type", "--delay", "20", QString::fromStdString(destination)}));
  Keys(*x, folder, {"Return"});
  const QString again = WaitForNewWindow(*x, title, folder);
  ASSERT_FALSE(again.isEmpty());
  Keys(*x, again, {"Return"});  // Continue, with Custom still chosen
  const QString finished = WaitForNewWindow(*x, title, again);
  ASSERT_FALSE(finished.isEmpty());
  QThread::msleep(500);
  EXPECT_TRUE(x->Screen().save(PENMOOR_SCREENSHOT_DIR "/setup_session.png"));
  Keys(*x, finished, {"Return"});
  ASSERT_TRUE(x->WaitForEditorToEnd()) << x->EditorOutput();
  ASSERT_TRUE(fs::is_regular_file(destination + "/penmoor"));

  // The group's entry starts the editor, which opens the Quick Start lesson.
  const fs::path entry = home / ".local/share/applications/Larkspire-Penmoor-Penmoor.desktop";
  const std::string program = ExecProgram(entry);
  EXPECT_EQ(program, destination + "/penmoor");
  x->StartEditor(QString::fromStdString(program), {});
  EXPECT_FALSE(WaitForNewWindow(*x, "Quick Start").isEmpty()) << x->EditorOutput();
  x->StopEditor();

  // The uninstaller, confirmed with the keyboard.
  x->StartEditor(QString::fromStdString(destination + "/purgeon"), {});
  const QString confirm = WaitForNewWindow(*x, "Uninstall Penmoor 95");
  ASSERT_FALSE(confirm.isEmpty()) << x->EditorOutput();
  Keys(*x, confirm, {"Return"});
  const QString done = WaitForNewWindow(*x, "Completed Successfully");
  ASSERT_FALSE(done.isEmpty()) << x->EditorOutput();
  QThread::msleep(500);
  EXPECT_TRUE(x->Screen().save(PENMOOR_SCREENSHOT_DIR "/uninstall_session.png"));
  Keys(*x, done, {"Return"});
  ASSERT_TRUE(x->WaitForEditorToEnd()) << x->EditorOutput();
  EXPECT_FALSE(fs::exists(destination));
}

}  // namespace
}  // namespace penmoor
