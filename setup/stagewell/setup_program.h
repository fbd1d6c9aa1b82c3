// The setup program: its state, the components and their choice rules,
// the sizes and space checks, the dialog flow and the installation.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/setupkit/copy_list.h"
#include "platform/setupkit/dialog_host.h"
#include "platform/setupkit/dialog_ids.h"
#include "platform/setupkit/drive_table.h"
#include "platform/setupkit/inf_file.h"
#include "platform/setupkit/setup_symbols.h"

namespace penmoor {

class InstallTransaction;
class UninstallList;

enum SetupType : int { kComplete = 0, kTypical = 1, kCustom = 2 };

enum Component : int {
  kApplication = 1,
  kQuickStart = 2,
  kLessons = 3,
  kClipArt = 4,
  kOfficeButtons = 5,
};

struct SetupPaths {
  std::filesystem::path source;       // the staged setup folder
  std::filesystem::path destination;  // the default installation folder
  std::filesystem::path home;
  std::filesystem::path configHome;   // where the settings and the menu go
  std::filesystem::path dataHome;
  std::filesystem::path templates;    // the new-drawing template's folder, or empty
};

// The default folders for the user running the program.
SetupPaths UserSetupPaths(const std::filesystem::path& source);

class SetupProgram {
 public:
  SetupProgram(DialogHost& host, InfFile inf, SetupPaths paths);

  // The whole run; returns the exit code.
  int Run();

  bool IsComponentSelected(int setupType, int component) const;
  bool ClipArtNeededByLesson(int set, int setupType) const;
  void AddComponentFiles(int setupType, int component);
  int64_t ComponentCost(int setupType, int component);
  int64_t SectionCost(const std::string& section, const std::filesystem::path& folder);
  void ComputeInstallSizes();
  void UpdateCustomSize();
  void UpdateDriveStatus();
  bool CheckDiskSpace();

  bool InfoDialog(int id);
  void QuitDialog();
  bool SetupTypeDialog();
  void DestinationDialog();
  bool CustomDialog();
  bool LessonsDialog();
  bool ClipArtDialog();

  // False when the installation is in place but had problems.
  bool InstallComponents();

  SetupSymbols& Symbols() { return symbols_; }
  const std::filesystem::path& Destination() const { return destination_; }
  int Type() const { return setupType_; }

 private:
  void InitDialogLists();
  int ShowDialog(int id);
  bool ChooseSections(int dialog, const char* sectionFormat, bool* flags, size_t count,
                      const std::filesystem::path& folder);
  std::filesystem::path Subfolder(const char* name) const { return destination_ / name; }
  int64_t CustomNeed(size_t drive) const;
  size_t DestinationDrive() { return drives_.DriveOf(destination_); }
  void CopyFiles(InstallTransaction& install);
  void WriteSettings(InstallTransaction& install);
  void WriteMenuGroup(InstallTransaction& install);
  void WriteUninstallList(InstallTransaction& install);
  void AddMadeFolder(UninstallList& list, const std::filesystem::path& folder) const;
  bool RegisterEditor();

  DialogHost& host_;
  InfFile inf_;
  SetupPaths paths_;
  SetupSymbols symbols_;
  DriveTable drives_;
  CopyList copyList_;
  std::filesystem::path destination_;
  size_t settingsDrive_;
  int setupType_ = kComplete;
  bool officePresent_ = false;
  std::array<std::array<bool, kLessonCount>, 3> lessons_{};
  std::array<std::array<bool, kClipArtCount>, 3> clipArt_{};
};

}  // namespace penmoor
