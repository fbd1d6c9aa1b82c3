/*
 * Copies the recent-file list between its array and numbered profile entries, the position in the
 * array deciding the number.
 */
#include "shell/app/settings_recent_files.h"

#include <cstddef>

#include "platform/settings/c_number.h"
#include "shell/app/settings_keys.h"

namespace penmoor {
namespace {

// Entries count from 1: index 0 is "File1".
std::string EntryName(std::size_t index) {
  return "File" + FormatCInt(static_cast<int32_t>(index + 1));
}

}  // namespace

RecentFiles LoadRecentFiles(const Profile& profile) {
  RecentFiles files;
  for (std::size_t i = 0; i < files.size(); ++i) {
    files[i] = profile.GetProfileString(kRecentFileSection, EntryName(i));
  }
  return files;
}

void SaveRecentFiles(Profile& profile, const RecentFiles& files) {
  profile.RemoveProfileSection(kRecentFileSection);
  for (std::size_t i = 0; i < files.size(); ++i) {
    // Numbers are not closed up: with index 1 empty, "File1" and "File3" are written, and loading
    // puts each back in its place.
    if (!files[i].empty()) profile.WriteProfileString(kRecentFileSection, EntryName(i), files[i]);
  }
}

}  // namespace penmoor
