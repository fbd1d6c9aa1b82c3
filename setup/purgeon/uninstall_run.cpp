// Sections: reported removals; one line of the list; the menu group; the
// desktop registration; the whole run.
#include "setup/purgeon/uninstall_run.h"

#include <cerrno>
#include <iterator>

#include "platform/desktop/desktop_exec.h"
#include "platform/desktop/registration_files.h"
#include "platform/setupkit/installation_names.h"
#include "platform/setupkit/menu_group.h"
#include "platform/setupkit/process_run.h"
#include "platform/setupkit/setup_error.h"
#include "platform/setupkit/text_lines.h"
#include "setup/purgeon/safe_remove.h"

namespace penmoor {

namespace fs = std::filesystem;

namespace {

constexpr char kManualHint[] = "\n\nYou may delete it manually with the Explorer or File Manager.";

std::string Filled(std::string_view format, const std::string& value) {
  std::string text(format);
  const size_t at = text.find("%s");
  return at == std::string::npos ? text : text.replace(at, 2, value);
}

bool IsRegistrationFile(std::string_view name) {
  return name == kRegisteredDesktopEntry || name == kRegisteredMimeType || name == kRegisteredIcon;
}

// RelativeParts refuses a trailing slash, so "mime/" must become "mime" before it can be used as a
// name.
std::string FolderName(std::string_view argument) {
  std::string name(argument);
  while (!name.empty() && name.back() == '/') name.pop_back();
  return name;
}

}  // namespace

UninstallRun::UninstallRun(DialogHost& host, UserFolders folders, fs::path installation)
    : host_(host), folders_(std::move(folders)), installation_(installation.lexically_normal()) {
  // A trailing slash leaves an empty file name, and Run needs the folder's own name to remove it
  // from its parent: "/opt/pen/" becomes "/opt/pen". A bare root has no relative path and is left
  // alone.
  if (!installation_.has_filename() && installation_.has_relative_path()) {
    installation_ = installation_.parent_path();
  }
}

// --- Reported removals ---------------------------------------------------------

void UninstallRun::DeleteFileReported(const fs::path& base, std::string_view name) {
  const int code = RemoveBelow(base, name, false);
  const char* format = nullptr;
  // Other codes pass without a message and leave problems_ unset; ENOENT is one, so a listed file
  // that is already gone does not spoil the result.
  if (code == EACCES || code == EPERM || code == EROFS) {
    format = "Could not delete the file \"%s\". It may be locked.";
  } else if (code == EBUSY || code == ETXTBSY) {
    format = "Could not delete the file \"%s\" because it is currently in use.";
  }
  if (format) ReportProblem("File Error", format, base / name);
}

void UninstallRun::RemoveFolderReported(const fs::path& base, std::string_view name) {
  const int code = RemoveBelow(base, name, true);
  const char* format = nullptr;
  if (code == EACCES || code == EPERM || code == EROFS) {
    format = "Could not delete the folder \"%s\" because it is locked.";
  } else if (code == EBUSY) {
    format = "Could not delete the folder \"%s\" because it is currently in use.";
  } else if (code == ENOTEMPTY || code == EEXIST) {
    format = "Could not delete the folder \"%s\" because it is not empty.";
  }
  if (format) ReportProblem("Folder Error", format, base / name);
}

void UninstallRun::ReportProblem(const char* caption, const char* format, const fs::path& path) {
  host_.MessageBox(caption, Filled(format, path.string()) + kManualHint, BoxButtons::kOk,
                   BoxIcon::kWarning);
  problems_ = true;
}

// --- One line of the list ----------------------------------------------------------

void UninstallRun::CarryOut(char letter, std::string_view argument) {
  switch (letter) {
    case 'F': DeleteFileReported(installation_, argument); return;
    case 'D': RemoveFolderReported(installation_, FolderName(argument)); return;
    case 'G': RemoveGroup(argument); return;
    case 'C':
    case 'U':
    case 'Y': break;
    default: return;  // "L", "S" and unknown letters have nothing to do here
  }
  // Folder lines are stored as they were read, letter first, so Run can pass them through CarryOut
  // again; by then deferring_ is false and they reach RemoveFromBase.
  if (argument.ends_with('/') && deferring_) {
    deferred_ += letter + std::string(argument) + "\n";
    return;
  }
  RemoveFromBase(letter, argument);
}

// Folders go only when empty; the registration and the template stay when
// another copy of the editor registered since, and a template the user
// has drawn in stays as well.
void UninstallRun::RemoveFromBase(char letter, std::string_view argument) {
  const fs::path& base =
      letter == 'C' ? folders_.dataHome : letter == 'U' ? folders_.configHome : folders_.home;
  if (argument.ends_with('/')) {
    // The cache must go first, because the removal below succeeds only on an empty folder.
    if (letter == 'C') ClearDesktopCache(FolderName(argument));
    // The result is dropped: a base folder that still holds other files stays, and that is not
    // reported as a problem.
    RemoveBelow(base, FolderName(argument), true);
    return;
  }
  const bool isTemplate = letter == 'Y' && fs::path(argument).filename() == kNewDrawingFileName;
  if ((isTemplate || (letter == 'C' && IsRegistrationFile(argument))) &&
      RegisteredElsewhere()) {
    return;
  }
  if (isTemplate) {
    const auto content = ReadBelow(base, argument);
    // Content that is missing or unreadable is not taken as empty, so the template is then kept.
    if (content && content->empty()) DeleteFileReported(base, argument);
    return;
  }
  RemoveBelow(base, argument, false);
}

// --- The menu group ------------------------------------------------------------------

void UninstallRun::RemoveGroup(std::string_view groupName) {
  const fs::path menu = MenuGroupMenuFile(groupName, folders_.configHome);
  // RemoveBelow and ReadBelow refuse absolute names, so the full path is cut back to its part
  // below configHome.
  const std::string menuName = menu.lexically_relative(folders_.configHome).string();
  // The entries are worked out from the menu file's text, so it is read here, before it is deleted
  // below; when it cannot be read, empty text takes its place.
  for (const std::string& entry : MenuGroupEntries(groupName, ReadBelow(folders_.configHome, menuName).value_or(""))) {
    RemoveBelow(folders_.dataHome / "applications", entry, false);
  }
  RemoveBelow(folders_.configHome, menuName, false);
  const fs::path directory = MenuGroupDirectoryFile(groupName, folders_.dataHome);
  RemoveBelow(folders_.dataHome, directory.lexically_relative(folders_.dataHome).string(), false);
}

// --- The desktop registration ------------------------------------------------------------

bool UninstallRun::RegisteredElsewhere() const {
  // A missing entry counts as not registered elsewhere. This also keeps the answer the same once
  // this copy's own entry has been deleted, so registration files listed after it are still
  // removed.
  const auto entry = ReadBelow(folders_.dataHome, kRegisteredDesktopEntry);
  if (!entry) return false;
  const std::string ours = "TryExec=" + DesktopStringValue((installation_ / kEditorFileName).string());
  bool elsewhere = false;
  ForEachLine(*entry, [&](std::string_view line) {
    // With several TryExec lines the last one decides; with none the answer stays false.
    if (line.starts_with("TryExec=")) elsewhere = line != ours;
  });
  return elsewhere;
}

// Run calls this after the listed files are gone and before the deferred folders, so the tools see
// the folders without the removed files and ClearDesktopCache can still clear what they write.
void UninstallRun::UpdateDesktopCaches() const {
  const std::pair<const char*, fs::path> caches[] = {
      {"update-desktop-database", folders_.dataHome / "applications"},
      {"update-mime-database", folders_.dataHome / "mime"},
  };
  std::error_code code;
  if (!fs::is_directory(folders_.dataHome / "mime" / "packages", code)) return;
  for (const auto& [tool, folder] : caches) {
    const std::string program = FindProgram(tool);
    if (!program.empty() && fs::is_directory(folder, code)) RunProgram({program, folder.string()});
  }
}

// The caches the desktop's tools made in a folder the installation made:
// the MIME database once no package is left to describe, the desktop
// entries' MIME cache once no entry is left.
void UninstallRun::ClearDesktopCache(const std::string& folder) const {
  std::error_code code;
  const fs::path path = folders_.dataHome / folder;
  // is_directory follows links, so a link is turned away first; otherwise the loop below would
  // empty the folder it points to.
  if (fs::is_symlink(path, code) || !fs::is_directory(path, code)) return;
  // Needs the "mime/packages/" line to have been carried out before "mime/"; while packages exists
  // the database is left alone.
  if (folder == "mime" && !fs::exists(path / "packages", code)) {
    for (const fs::directory_entry& entry : fs::directory_iterator(path, code)) {
      fs::remove_all(entry.path(), code);
    }
  } else if (folder == "applications") {
    const auto entries = fs::directory_iterator(path, code);
    // The cache must be the only entry: with one more file beside it the count is 2 and nothing is
    // removed.
    const bool onlyCache = std::distance(fs::begin(entries), fs::end(entries)) == 1 &&
                           fs::exists(path / "mimeinfo.cache", code);
    if (onlyCache) fs::remove(path / "mimeinfo.cache", code);
  }
}

// --- The whole run ---------------------------------------------------------------------------

int UninstallRun::Run() {
  const auto list = ReadBelow(installation_, kUninstallListName);
  if (!list) {
    host_.MessageBox("Error", "Uninstall failed. Could not find uninstall script.",
                     BoxButtons::kOk, BoxIcon::kError);
    return kExitFailed;
  }
  // Lines run in list order, so a folder's files must be listed before its "D" line, or the folder
  // is reported as not empty.
  ForEachLine(*list, [this](std::string_view line) {
    // The first character is the letter and the rest the name: "Fhelp/a.txt" deletes help/a.txt in
    // the installation folder.
    if (!line.empty()) CarryOut(line.front(), line.substr(1));
  });
  // The list and the uninstaller go after the listed files, and the folder last, since it can only
  // be removed when empty.
  DeleteFileReported(installation_, kUninstallListName);
  DeleteFileReported(installation_, kUninstallerFileName);
  RemoveFolderReported(installation_.parent_path(), installation_.filename().string());
  UpdateDesktopCaches();
  // Without this the replayed lines would only be stored again.
  deferring_ = false;
  ForEachLine(std::string(deferred_), [this](std::string_view line) {
    CarryOut(line.front(), line.substr(1));
  });
  if (problems_) {
    host_.MessageBox(
        "Uninstall Problems",
        Filled("Penmoor 95 has been uninstalled but some files or folders could not be removed. "
               "Files may be in use by another application or you may have added your own files "
               "to the Penmoor folder.\n\nUse Windows Explorer or File Manager to check the "
               "\"%s\" folder and manually delete any unwanted files or folders.",
               installation_.string()),
        BoxButtons::kOk, BoxIcon::kWarning);
    return kExitFailed;
  }
  host_.MessageBox("Completed Successfully", "Penmoor 95 has been uninstalled successfully.",
                   BoxButtons::kOk, BoxIcon::kInformation);
  return kExitDone;
}

}  // namespace penmoor
