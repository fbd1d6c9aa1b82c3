// Sections: copying the chosen files; the editor's settings; the menu
// group; the uninstall list; registering the editor; the whole step.
#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <optional>

#include "platform/desktop/registration_files.h"
#include "platform/setupkit/install_transaction.h"
#include "platform/setupkit/installation_names.h"
#include "platform/setupkit/ini_text.h"
#include "platform/setupkit/menu_group.h"
#include "platform/setupkit/process_run.h"
#include "platform/setupkit/setup_error.h"
#include "setup/stagewell/setup_program.h"
#include "setup/stagewell/uninstall_list.h"

namespace penmoor {

namespace fs = std::filesystem;

namespace {

constexpr char kReadMeFileName[] = "pmreadme.html";
constexpr char kReadMeOpener[] = "xdg-open";
constexpr char kSettingsSection[] = "Penmoor";

// Nothing when the file cannot be opened. The callers turn that into an empty text, so a first
// installation starts from an empty settings file and an empty uninstall list.
std::optional<std::string> ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Menu entries start programs by absolute path, never through a search.
std::string ReadMeOpener() {
  const std::string found = FindProgram(kReadMeOpener);
  // When the search finds nothing, the entry names "/usr/bin/xdg-open".
  return found.empty() ? std::string("/usr/bin/") + kReadMeOpener : found;
}

// The mode of the settings file: as it was, or private to the user.
mode_t SettingsMode(const fs::path& file) {
  struct stat info {};
  // The mask drops the file type bits from st_mode and keeps the permissions: 0100644 becomes
  // 0644.
  return ::stat(file.c_str(), &info) == 0 ? mode_t(info.st_mode & 07777) : mode_t(0600);
}

// Run catches the SetupFatal thrown here. The error must stay a reference: callers fill it in the
// call that forms the first argument, and a copy could be made before that call has run.
void Check(bool done, const std::string& error) {
  if (!done) throw SetupFatal(error);
}

// `path` relative to `base` when it lies inside it, else nothing.
std::optional<std::string> Inside(const fs::path& base, const fs::path& path) {
  // This compares the names only and reads nothing from disk, so symbolic links are not followed.
  // From "/opt/penmoor", the path "/opt/penmoor/drawing" gives "drawing", the base itself gives
  // "." and "/opt/other" gives "../other"; the last two count as not inside.
  const fs::path relative = path.lexically_relative(base);
  if (relative.empty() || relative == "." || *relative.begin() == "..") return std::nullopt;
  return relative.string();
}

// The folders from `file`'s up to (not including) `base` that do not exist.
std::vector<fs::path> MissingFolders(const fs::path& base, const fs::path& file) {
  std::vector<fs::path> missing;
  std::error_code code;
  // The walk goes upwards, so the deepest folder comes first. It ends at the first folder that
  // exists or on reaching the base, and a file outside the base gives an empty list.
  for (fs::path at = file.parent_path(); Inside(base, at) && !fs::exists(at, code);
       at = at.parent_path()) {
    missing.push_back(at);
  }
  return missing;
}

}  // namespace

// --- Copying the chosen files ------------------------------------------------

void SetupProgram::CopyFiles(InstallTransaction& install) {
  std::string error;
  Check(install.CreateFolder(destination_, &error), error);
  const std::vector<CopyItem>& items = copyList_.Items();
  for (size_t done = 0; done < items.size(); ++done) {
    // The host is asked before each file, with the number already copied. A refusal throws past
    // the Commit in InstallComponents.
    if (!host_.KeepCopying(done, items.size())) throw SetupStopped();
    const CopyItem& item = items[done];
    Check(install.CopyFile(item.source, item.destination, item.mode, &error), error);
  }
  // This reports the full count, as the loop stops one short of it. The answer no longer matters
  // because every file has been copied.
  host_.KeepCopying(items.size(), items.size());
  // The folder is made even if no file goes into it, because WriteSettings names it as the default
  // folder.
  Check(install.CreateFolder(Subfolder("drawing"), &error), error);
}

// --- The editor's settings -----------------------------------------------------

void SetupProgram::WriteSettings(InstallTransaction& install) {
  const fs::path file = paths_.configHome / "Larkspire Software" / "Penmoor.ini";
  // Starting from the existing text keeps the settings this step does not name.
  IniText settings(ReadFile(file).value_or(""));
  // All three keys are taken out, but only two are set again below, so "Maximize" ends up absent.
  for (const char* key : {"Maximize", "Default Dir", "First time"}) {
    settings.RemoveKey(kSettingsSection, key);
  }
  settings.SetValue(kSettingsSection, "Default Dir", Subfolder("drawing").string());
  // "First time" is "1" only when the quick start is part of the chosen setup type.
  settings.SetValue(kSettingsSection, "First time",
                    IsComponentSelected(setupType_, kQuickStart) ? "1" : "0");
  std::string error;
  Check(install.WriteFile(file, settings.Text(), SettingsMode(file), &error), error);
}

// --- The menu group ------------------------------------------------------------

void SetupProgram::WriteMenuGroup(InstallTransaction& install) {
  const std::vector<MenuGroupItem> items = {
      {"Penmoor", {Subfolder(kEditorFileName).string()}},
      {"Read Me", {ReadMeOpener(), Subfolder(kReadMeFileName).string()}},
  };
  std::string error;
  // The group name here is the one WriteUninstallList records under 'G', so the two must stay the
  // same.
  for (const MenuFile& file : MenuGroupFiles(kMenuGroupName, items, paths_.configHome, paths_.dataHome)) {
    Check(install.WriteFile(file.path, file.content, 0644, &error), error);
  }
}

// --- The uninstall list ----------------------------------------------------------

// A folder the installation made, named from the nearest base folder it
// lies in: the installation, the data home, the config home or home.
void SetupProgram::AddMadeFolder(UninstallList& list, const fs::path& folder) const {
  // The order decides the letter, since these folders may lie inside one another. With the
  // installation in ".local/opt/penmoor" under home, its drawing folder is listed as 'D'
  // "drawing/" and not as 'Y' with the long path. A folder inside none of the four gets no line.
  const std::pair<char, const fs::path*> bases[] = {
      {'D', &destination_}, {'C', &paths_.dataHome}, {'U', &paths_.configHome}, {'Y', &paths_.home}};
  for (const auto& [letter, base] : bases) {
    if (const auto relative = Inside(*base, folder)) {
      // The slash at the end is what marks the line as a folder when the list is sorted.
      list.Add(letter, *relative + "/");
      return;
    }
  }
}

void SetupProgram::WriteUninstallList(InstallTransaction& install) {
  const fs::path file = Subfolder(kUninstallListName);
  UninstallList list;
  // The old list goes in first; lines that are added again below are dropped by Add as duplicates.
  list.Merge(ReadFile(file).value_or(""));
  for (const fs::path& placed : install.PlacedFiles()) {
    // Files placed outside the installation folder get no 'F' line; the menu and the registration
    // are listed by their own letters below.
    if (const auto relative = Inside(destination_, placed)) list.Add('F', *relative);
  }
  for (const fs::path& folder : install.CreatedFolders()) AddMadeFolder(list, folder);
  if (IsComponentSelected(setupType_, kApplication)) {
    list.Add('G', kMenuGroupName);
    // Registration runs only after the commit, so the transaction knows nothing of its files.
    // Their names are listed in advance, together with the folders under home that do not exist
    // yet and would have to be made for them.
    for (const char* name : {kRegisteredDesktopEntry, kRegisteredMimeType, kRegisteredIcon}) {
      list.Add('C', name);
      for (const fs::path& folder : MissingFolders(paths_.home, paths_.dataHome / name)) {
        AddMadeFolder(list, folder);
      }
    }
    const fs::path newDrawing = paths_.templates / kNewDrawingFileName;
    // Without a templates folder, or with one outside home, there is no line, as 'Y' arguments are
    // relative to home.
    if (const auto relative = paths_.templates.empty() ? std::nullopt : Inside(paths_.home, newDrawing)) {
      list.Add('Y', *relative);
      for (const fs::path& folder : MissingFolders(paths_.home, newDrawing)) AddMadeFolder(list, folder);
    }
  }
  std::string error;
  Check(install.WriteFile(file, list.Text(), 0644, &error), error);
}

// --- Registering the editor ------------------------------------------------------

bool SetupProgram::RegisterEditor() {
  host_.ShowNote(kRegisteringNote);
  // The installed editor registers itself, so its files must be in place by now. Exit code 0 is
  // the only success; a failure is reported but leaves the installation as it is.
  const bool registered = RunProgram({Subfolder(kEditorFileName).string(), "/Reg"}) == 0;
  host_.CloseNote();
  if (!registered) {
    host_.MessageBox("Penmoor Setup", "Unable to register Penmoor", BoxButtons::kOk,
                     BoxIcon::kError);
  }
  return registered;
}

// --- The whole step --------------------------------------------------------------

bool SetupProgram::InstallComponents() {
  // The list is emptied first so that it holds the files of this setup type alone.
  copyList_.Reset();
  for (int component = kApplication; component <= kOfficeButtons; ++component) {
    AddComponentFiles(setupType_, component);
  }
  InstallTransaction install;
  CopyFiles(install);
  const bool application = IsComponentSelected(setupType_, kApplication);
  if (application) {
    WriteSettings(install);
    WriteMenuGroup(install);
  }
  // This comes after all other writes because the list is built from the files and folders the
  // transaction has handled so far. It is still part of the transaction, so it must precede
  // Commit.
  WriteUninstallList(install);
  std::string error;
  Check(install.Commit(&error), error);
  // Without the application there is nothing to register and the step counts as free of problems.
  return !application || RegisterEditor();
}

}  // namespace penmoor
