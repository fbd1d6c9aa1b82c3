// RecentFileMenu: the File menu's list of recently used files. Saving or
// opening a file puts it first; the menu's placeholder item becomes one
// numbered item per file, or stays a disabled "Recent File" while the
// list is empty.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/framework/document.h"

namespace penmoor {

class CommandUI;

class RecentFileMenu final : public RecentFileList {
 public:
  explicit RecentFileMenu(size_t size) : size_(size) {}
  RecentFileMenu(const RecentFileMenu&) = delete;
  RecentFileMenu& operator=(const RecentFileMenu&) = delete;
  ~RecentFileMenu();

  // Documents report their files to this list from now on.
  void Install() { g_recentFileList = this; }

  // Puts the file first; a file already listed moves up.
  void Add(const std::string& path) override;
  void Remove(size_t index);
  // Drops the file from the list, wherever it is.
  void Forget(const std::string& path);
  // The list as the profile kept it; empty names are dropped.
  void SetFiles(const std::vector<std::string>& files);
  const std::vector<std::string>& Files() const { return files_; }

  // The placeholder item's update handler.
  void UpdateMenu(CommandUI& ui) const;
  // "&1 name": the number, then the path with the home folder as "~";
  // ampersands in the path are doubled so they show.
  std::string MenuText(size_t index) const;

 private:
  size_t size_;
  std::vector<std::string> files_;
};

}  // namespace penmoor
