// Running the setup tools as a person would, in a temporary home: a staged
// setup folder made from lists the test writes, the tools started with a
// script and a clean environment, and snapshots of folders to compare.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace penmoor::setup_test {

namespace fs = std::filesystem;

// Read in one piece: the installed editor is large, and sanitizer builds
// make a character-by-character read very slow.
inline std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::error_code code;
  const uintmax_t size = fs::file_size(file, code);
  if (!in || code) return {};
  std::string text(size, '\0');
  in.read(text.data(), static_cast<std::streamsize>(size));
  text.resize(static_cast<size_t>(in.gcount()));
  return text;
}

inline void WriteText(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

inline std::string ShellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// What a folder holds: each path (relative) with its kind, mode and bytes.
using Snapshot = std::map<std::string, std::string>;

inline Snapshot TakeSnapshot(const fs::path& root) {
  Snapshot snapshot;
  std::error_code code;
  if (!fs::exists(root, code)) return snapshot;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
       ++it) {
    struct stat info {};
    ::lstat(it->path().c_str(), &info);
    std::string entry = std::to_string(info.st_mode);
    if (S_ISREG(info.st_mode)) entry += ":" + std::to_string(std::hash<std::string>{}(ReadText(it->path())));
    snapshot[it->path().lexically_relative(root).string()] = entry;
  }
  return snapshot;
}

// A snapshot of the test's root without the scripts and outputs of runs.
inline Snapshot TreeWithoutRuns(const fs::path& root) {
  Snapshot snapshot = TakeSnapshot(root);
  std::erase_if(snapshot, [](const auto& entry) {
    return entry.first.starts_with("script") || entry.first.starts_with("out");
  });
  return snapshot;
}

// The paths in `after` that are new or changed since `before`.
inline std::vector<std::string> Made(const Snapshot& before, const Snapshot& after) {
  std::vector<std::string> made;
  for (const auto& [path, entry] : after) {
    const auto old = before.find(path);
    if (old == before.end() || old->second != entry) made.push_back(path);
  }
  return made;
}

struct ToolRun {
  int code;
  std::string out;
  bool Showed(const std::string& line) const { return out.find(line) != std::string::npos; }
};

// A temporary root with a home of its own.
class SetupHome {
 public:
  SetupHome() {
    std::string pattern = (fs::temp_directory_path() / "penmoor-setup-XXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    fs::create_directories(Home());
    fs::create_directories(root_ / "runtime");
    fs::permissions(root_ / "runtime", fs::perms::owner_all);
  }
  ~SetupHome() {
    std::error_code code;
    fs::remove_all(root_, code);
  }
  const fs::path& Root() const { return root_; }
  fs::path Home() const { return root_ / "home"; }
  fs::path Config() const { return Home() / ".config"; }
  fs::path Data() const { return Home() / ".local/share"; }
  fs::path Settings() const { return Config() / "Larkspire Software/Penmoor.ini"; }

  // Runs `program` with `arguments`, a script holding `script`, a clean
  // environment and, when `wrapper` is given, under that command.
  ToolRun Run(const fs::path& program, const std::vector<std::string>& arguments,
              const std::string& script, const std::string& wrapper = {}) {
    const fs::path scriptFile = root_ / ("script" + std::to_string(++runs_) + ".txt");
    const fs::path output = root_ / ("out" + std::to_string(runs_) + ".txt");
    WriteText(scriptFile, script);
    std::string command = "cd " + ShellQuoted(root_.string()) + " && " + wrapper +
                          " env -i PATH=/usr/bin:/bin LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen HOME=" +
                          ShellQuoted(Home().string()) +
                          " XDG_RUNTIME_DIR=" + ShellQuoted((root_ / "runtime").string()) + " " +
                          ShellQuoted(program.string()) + " --script " +
                          ShellQuoted(scriptFile.string());
    for (const std::string& argument : arguments) command += " " + ShellQuoted(argument);
    command += " >" + ShellQuoted(output.string()) + " 2>&1";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadText(output)};
  }

 private:
  fs::path root_;
  int runs_ = 0;
};

// A build folder's worth of lessons and clip art, the lists naming them,
// and the setup folder staged from them by the build's own script.
struct StagedSource {
  fs::path folder;
  std::map<std::string, std::vector<std::string>> sections;  // section -> files
};

inline const std::map<std::string, std::vector<std::string>>& ContentLists() {
  static const std::map<std::string, std::vector<std::string>> lists = {
      {"Lesson2", {"Lessons/Lesson 2.pmr"}},
      {"Lesson5", {"Lessons/Lesson 5 \"Shapes\".pmr"}},
      {"ClipArt1", {"Motifry/Cats.pmr", "Motifry/Dogs, big.pmr"}},
      {"ClipArt4", {"Motifry/Quick Art.pmr"}},
      {"ClipArt5", {"Motifry/Lesson Two Art.pmr"}},
      {"ClipArt12", {"Motifry/Lesson Five Art.pmr"}},
  };
  return lists;
}

// `editor` is the program installed as "penmoor": the real editor, or a
// stand-in script for tests that do not need it.
inline StagedSource StageSource(const fs::path& root, const fs::path& editor) {
  const fs::path build = root / "build";
  size_t bytes = 1000;
  for (const auto& [section, files] : ContentLists()) {
    std::string list;
    for (const std::string& file : files) {
      WriteText(build / file, std::string(bytes += 3001, 'x'));
      list += file + "\r\n";
    }
    WriteText(build / "setup-lists" / (section + ".txt"), list + "\n");
  }
  fs::create_directories(build / "Lessons");
  fs::copy_file(PENMOOR_QUICK_START, build / "Lessons/Quick Start.pmr");
  StagedSource staged{root / "setup-source", ContentLists()};
  staged.sections["QuickStart"] = {"Lessons/Quick Start.pmr"};
  const std::string appFiles = editor.string() + "|penmoor|755;" PENMOOR_FILTER "|" PENMOOR_FILTER_NAME
                               "|755;" PENMOOR_PURGEON "|purgeon|755;" PENMOOR_README
                               "|pmreadme.html|644";
  const std::string command = std::string(PENMOOR_CMAKE) + " -DBUILD_DIR=" + ShellQuoted(build.string()) +
                              " -DOUT=" + ShellQuoted(staged.folder.string()) +
                              " " + ShellQuoted("-DTOOLS=" PENMOOR_STAGEWELL "|stagewell|755;" PENMOOR_BOOTWELL "|bootwell|755") +
                              " " + ShellQuoted("-DAPP_FILES=" + appFiles) + " -P " PENMOOR_STAGE_SCRIPT;
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return staged;
}

inline const std::vector<std::string>& AppFiles() {
  static const std::vector<std::string> files = {"penmoor", PENMOOR_FILTER_NAME, "purgeon",
                                                 "pmreadme.html"};
  return files;
}

// A stand-in editor whose "/Reg" succeeds, or fails, without a display.
inline fs::path StandInEditor(const fs::path& root, bool registers) {
  const fs::path program = root / "stand-in-penmoor";
  WriteText(program, std::string("#!/bin/sh\nexit ") + (registers ? "0" : "1") + "\n");
  fs::permissions(program, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
  return program;
}

// A script choosing the type (1 Complete, 2 Typical, 3 Custom) for
// `destination`, with `custom` steps in the custom dialog, and finishing.
inline std::string InstallScript(const std::string& destination, int type,
                                 const std::string& custom = {}, const std::string& queries = {}) {
  std::string script = "dialog 1800 PATH\n";
  script += "dialog 300 CONTINUE \"EditTextOut=";
  for (char c : destination) script += c == '"' || c == '\\' ? std::string("\\") + c : std::string(1, c);
  script += "\"\n";
  if (!custom.empty()) script += "dialog 1800 CUSTOM\n" + custom + "dialog 2000 CONTINUE\n";
  script += "dialog 1800 CONTINUE ButtonChecked=" + std::to_string(type) + " " + queries + "\n";
  return script + "dialog 700 CONTINUE\n";
}

}  // namespace penmoor::setup_test
