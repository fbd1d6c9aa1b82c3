// The recent-file list and its menu items.
#include "platform/ui/recent_file_menu.h"

#include <QDir>
#include <algorithm>
#include <filesystem>

#include "platform/ui/command_ui.h"
#include "platform/ui/framework_strings.h"
#include "platform/ui/menu_text.h"
#include "platform/ui/same_file.h"
#include "platform/ui/string_table.h"

namespace penmoor {
namespace {

// With home "/home/u", "/home/u/a.txt" becomes "~/a.txt", while "/home/user2/a.txt" stays whole
// because the character after the prefix must be a slash. A home of just "/" is never shortened,
// and neither is the home folder itself.
std::string ShownPath(const std::string& path) {
  const std::string home = QDir::homePath().toStdString();
  if (home.size() > 1 && path.size() > home.size() && path.compare(0, home.size(), home) == 0 &&
      path[home.size()] == '/') {
    return "~" + path.substr(home.size());
  }
  return path;
}

}  // namespace

RecentFileMenu::~RecentFileMenu() {
  // Another list may have been installed since; only this list's own registration is cleared, so
  // the global never points at a destroyed menu.
  if (g_recentFileList == this) g_recentFileList = nullptr;
}

void RecentFileMenu::Add(const std::string& path) {
  if (path.empty() || size_ == 0) return;
  // Dropping the old entry first keeps the list free of duplicates, even when the file was listed
  // under another spelling. The new one goes in front, and the oldest falls off the end.
  Forget(path);
  files_.insert(files_.begin(), path);
  if (files_.size() > size_) files_.resize(size_);
}

void RecentFileMenu::Remove(size_t index) {
  if (index < files_.size()) files_.erase(files_.begin() + static_cast<std::ptrdiff_t>(index));
}

void RecentFileMenu::Forget(const std::string& path) {
  std::erase_if(files_, [&](const std::string& file) { return SameFile(file, path); });
}

void RecentFileMenu::SetFiles(const std::vector<std::string>& files) {
  files_.clear();
  for (const std::string& file : files) {
    // Names beyond the size limit are dropped from the end.
    if (!file.empty() && files_.size() < size_) files_.push_back(file);
  }
}

void RecentFileMenu::UpdateMenu(CommandUI& ui) const {
  if (files_.empty()) {
    ui.ReplaceWithItems({LoadString(kStrRecentFile)});
    ui.Enable(false);
    return;
  }
  std::vector<std::string> texts;
  for (size_t i = 0; i < files_.size(); ++i) texts.push_back(MenuText(i));
  ui.ReplaceWithItems(texts);
  ui.Enable(true);
}

std::string RecentFileMenu::MenuText(size_t index) const {
  // Index 0 gives "&1 "; at() throws for an index past the list.
  return "&" + std::to_string(index + 1) + " " + DoubledAmpersands(ShownPath(files_.at(index)));
}

}  // namespace penmoor
