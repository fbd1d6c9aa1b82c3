// A virtual X screen for driving the real editor as a person would: Xvfb
// with its screen kept in a file, the editor started on it with a home
// of its own, pointer and keys sent through xdotool, and the screen read
// back as an image. Waits poll the screen or the process, since the
// editor is another process with no other way to say it is done.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <QByteArray>
#include <QImage>
#include <QProcess>
#include <QStringList>
#include <QThread>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace penmoor {

class XSession {
 public:
  static constexpr auto kTimeout = std::chrono::seconds(30);
  static constexpr unsigned long kPollMs = 150;

  explicit XSession(const std::filesystem::path& folder) : folder_(folder) {
    std::filesystem::create_directories(folder_ / "home/.config");
    std::filesystem::create_directories(folder_ / "runtime");
    std::filesystem::permissions(folder_ / "runtime", std::filesystem::perms::owner_all);
    server_.setProgram("Xvfb");
    server_.setArguments({"-displayfd", "1", "-screen", "0", "1280x800x24", "-fbdir",
                          QString::fromStdString(folder_.string()), "-nolisten", "tcp", "-noreset"});
    server_.start();
    if (!server_.waitForStarted() || !server_.waitForReadyRead(30000)) return;
    display_ = ":" + QString::fromUtf8(server_.readLine()).trimmed();
  }
  ~XSession() {
    StopEditor();
    server_.terminate();
    server_.waitForFinished(5000);
  }
  bool Ready() const { return !display_.isEmpty(); }
  // The server's display name, ":N".
  const QString& Display() const { return display_; }

  // Starts the editor on the screen with the arguments.
  void StartEditor(const QString& program, const QStringList& arguments) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString home = Path("home");
    env.insert("HOME", home);
    env.insert("XDG_CONFIG_HOME", home + "/.config");
    env.insert("XDG_DATA_HOME", home + "/.local/share");
    env.insert("XDG_CACHE_HOME", home + "/.cache");
    env.insert("XDG_RUNTIME_DIR", Path("runtime"));
    env.insert("DISPLAY", display_);
    env.insert("QT_QPA_PLATFORM", "xcb");
    editor_.setProcessEnvironment(env);
    editor_.setProcessChannelMode(QProcess::MergedChannels);
    editor_.start(program, arguments);
    ASSERT_TRUE(editor_.waitForStarted()) << program.toStdString();
  }
  // Waits for the editor to end by itself; true when it did.
  bool WaitForEditorToEnd() { return editor_.waitForFinished(60000) && editor_.exitCode() == 0; }
  void StopEditor() {
    if (editor_.state() == QProcess::NotRunning) return;
    editor_.kill();
    editor_.waitForFinished(5000);
  }
  std::string EditorOutput() { return editor_.readAll().toStdString(); }
  // Reads the program's output up to a line holding text; false when
  // none came in time. The lines read on the way are appended to *read.
  bool WaitForOutputLine(const QString& text, QString* read = nullptr) {
    const auto deadline = std::chrono::steady_clock::now() + kTimeout;
    while (std::chrono::steady_clock::now() < deadline) {
      while (editor_.canReadLine()) {
        const QString line = QString::fromUtf8(editor_.readLine());
        if (read != nullptr) *read += line;
        if (line.contains(text)) return true;
      }
      if (editor_.state() == QProcess::NotRunning) return false;
      editor_.waitForReadyRead(static_cast<int>(kPollMs));
    }
    return false;
  }

  // xdotool with these arguments on the screen; true on success.
  bool Do(const QStringList& arguments) { return Ask(arguments).has_value(); }
  // What xdotool with these arguments prints; nothing when it failed.
  std::optional<QString> Ask(const QStringList& arguments) {
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display_);
    tool.setProcessEnvironment(env);
    tool.start("xdotool", arguments);
    if (!tool.waitForFinished(30000) || tool.exitCode() != 0) return std::nullopt;
    return QString::fromUtf8(tool.readAllStandardOutput());
  }
  // The profile the editor reads, with this text.
  void SeedProfile(const std::string& text) {
    const std::filesystem::path folder = folder_ / "home/.config/Larkspire Software";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "Penmoor.ini") << text;
  }

  // The screen as it is now.
  QImage Screen() {
    QProcess convert;
    convert.start("xwdtopnm", {Path("Xvfb_screen0")});
    convert.waitForFinished(30000);
    return QImage::fromData(convert.readAllStandardOutput(), "PPM").convertToFormat(QImage::Format_RGB32);
  }
  // Polls until the screen satisfies the test and then stays unchanged
  // over three polls; false when it never did. The last picture goes to
  // *shown when given.
  template <class Test>
  bool WaitForScreen(Test test, QImage* shown = nullptr) {
    const auto deadline = std::chrono::steady_clock::now() + kTimeout;
    QImage previous;
    int same = 0;
    while (std::chrono::steady_clock::now() < deadline) {
      QImage now = Screen();
      if (!now.isNull() && test(now)) {
        same = now == previous ? same + 1 : 0;
        if (same >= 3) {
          if (shown != nullptr) *shown = now;
          return true;
        }
      } else {
        same = 0;
      }
      previous = now;
      QThread::msleep(kPollMs);
    }
    if (shown != nullptr) *shown = previous;
    return false;
  }

 private:
  QString Path(const char* name) const { return QString::fromStdString((folder_ / name).string()); }

  std::filesystem::path folder_;
  QProcess server_;
  QProcess editor_;
  QString display_;
};

// A screen in a temporary folder of its own, for a whole test program:
// one server serves every case.
class TemporaryXSession {
 public:
  explicit TemporaryXSession(const std::string& prefix)
      : folder_(std::filesystem::temp_directory_path() / (prefix + std::to_string(getpid()))),
        session_(std::make_unique<XSession>(folder_)) {}
  ~TemporaryXSession() {
    session_.reset();
    std::filesystem::remove_all(folder_);
  }
  XSession& operator*() const { return *session_; }
  XSession* operator->() const { return session_.get(); }

 private:
  std::filesystem::path folder_;
  std::unique_ptr<XSession> session_;
};

}  // namespace penmoor
