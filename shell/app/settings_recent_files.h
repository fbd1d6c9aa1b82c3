// The recent-file list of the File menu as the profile keeps it: "File1"
// (the most recent) to "File4" of section "Recent File List".
#pragma once

#include <array>
#include <string>

#include "platform/settings/profile.h"

namespace penmoor {

inline constexpr int kRecentFileCount = 4;
using RecentFiles = std::array<std::string, kRecentFileCount>;

RecentFiles LoadRecentFiles(const Profile& profile);
// Rewrites the section whole, so a list that got shorter leaves no stale
// names behind; empty places are not stored.
void SaveRecentFiles(Profile& profile, const RecentFiles& files);

}  // namespace penmoor
