// The uninstaller's work on one installation folder: every line of its
// uninstall list, then the list, the uninstaller and the folder, and the
// report. Folders in the user's base folders ("C", "U" and "Y" lines
// ending in "/") come last, once the installation folder is gone.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/setupkit/dialog_host.h"

namespace penmoor {

struct UserFolders {
  std::filesystem::path home;
  std::filesystem::path configHome;
  std::filesystem::path dataHome;
};

class UninstallRun {
 public:
  UninstallRun(DialogHost& host, UserFolders folders, std::filesystem::path installation);
  // Returns the exit code: 0 removed, 2 with problems or no list.
  int Run();

  void CarryOut(char letter, std::string_view argument);

 private:
  void DeleteFileReported(const std::filesystem::path& base, std::string_view name);
  void RemoveFolderReported(const std::filesystem::path& base, std::string_view name);
  void ReportProblem(const char* caption, const char* format, const std::filesystem::path& path);
  void RemoveFromBase(char letter, std::string_view argument);
  void RemoveGroup(std::string_view groupName);
  bool RegisteredElsewhere() const;
  void UpdateDesktopCaches() const;
  void ClearDesktopCache(const std::string& folder) const;

  DialogHost& host_;
  UserFolders folders_;
  std::filesystem::path installation_;
  bool problems_ = false;
  bool deferring_ = true;
  std::string deferred_;  // the base-folder lines left for the end
};

}  // namespace penmoor
