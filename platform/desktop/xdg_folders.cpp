#include "platform/desktop/xdg_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>

namespace penmoor {

namespace fs = std::filesystem;

namespace {

constexpr char kTemplatesKey[] = "XDG_TEMPLATES_DIR=";
constexpr char kHomePrefix[] = "$HOME/";

// A base-directory variable holding a relative path is invalid and ignored.
fs::path FolderFromEnvironment(const char* name, const fs::path& fallback) {
  const char* value = std::getenv(name);
  return value && value[0] == '/' ? fs::path(value) : fallback;
}

bool SameFolder(const fs::path& a, const fs::path& b) {
  return (a / "").lexically_normal() == (b / "").lexically_normal();
}

// The double-quoted value of a user-dirs.dirs line, a backslash taking the
// next character as it stands; nothing when the quotes are missing.
std::optional<std::string> UnquoteValue(std::string_view text) {
  if (text.empty() || text.front() != '"') return std::nullopt;
  std::string value;
  for (size_t i = 1; i < text.size(); ++i) {
    if (text[i] == '"') return value;
    if (text[i] == '\\' && i + 1 < text.size()) ++i;
    value += text[i];
  }
  return std::nullopt;
}

// Empty unless `path` is a regular file: a pipe in its place is never read.
std::string ReadSmallFile(const fs::path& path) {
  std::error_code code;
  if (!fs::is_regular_file(path, code)) return {};
  std::ifstream in(path, std::ios::binary);
  try {
    return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  } catch (const std::ios_base::failure&) {  // the stream buffer throws on a read error
    return {};
  }
}

}  // namespace

fs::path UserHomeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* entry = getpwuid(getuid())) return entry->pw_dir;
  return "/";
}

fs::path UserConfigHome() {
  return FolderFromEnvironment("XDG_CONFIG_HOME", UserHomeFolder() / ".config");
}

fs::path UserDataHome() {
  return FolderFromEnvironment("XDG_DATA_HOME", UserHomeFolder() / ".local/share");
}

fs::path TemplatesFolder(std::string_view userDirs, const fs::path& home) {
  fs::path folder = home / "Templates";
  while (!userDirs.empty()) {
    const size_t end = std::min(userDirs.find('\n'), userDirs.size());
    std::string_view line = userDirs.substr(0, end);
    userDirs.remove_prefix(std::min(end + 1, userDirs.size()));
    line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
    if (!line.starts_with(kTemplatesKey)) continue;
    const std::optional<std::string> value = UnquoteValue(line.substr(sizeof kTemplatesKey - 1));
    if (!value) continue;
    if (value->starts_with(kHomePrefix)) {
      folder = home / value->substr(sizeof kHomePrefix - 1);
    } else if (value->starts_with('/')) {
      folder = *value;
    }
  }
  return SameFolder(folder, home) ? fs::path() : folder;
}

XdgFolders UserXdgFolders() {
  const std::string userDirs = ReadSmallFile(UserConfigHome() / "user-dirs.dirs");
  return {UserDataHome(), TemplatesFolder(userDirs, UserHomeFolder())};
}

}  // namespace penmoor
