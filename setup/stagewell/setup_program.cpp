// Sections: the default folders; the state and the dialogs' lists; the run.
#include "setup/stagewell/setup_program.h"

#include <unistd.h>

#include <cstdio>

#include "platform/desktop/xdg_folders.h"
#include "platform/setupkit/setup_error.h"

namespace penmoor {

namespace fs = std::filesystem;

// --- The default folders -----------------------------------------------------

SetupPaths UserSetupPaths(const fs::path& source) {
  const fs::path home = UserHomeFolder();
  const XdgFolders folders = UserXdgFolders();
  // Root installs for the whole system in "/opt/penmoor", any other user below the home folder.
  const fs::path destination =
      ::geteuid() == 0 ? fs::path("/opt/penmoor") : home / ".local" / "opt" / "penmoor";
  // The values must follow the field order of SetupPaths; as all are paths, a swapped pair would
  // still compile.
  return {source, destination, home, UserConfigHome(), folders.dataHome, folders.templates};
}

// --- The state and the dialogs' lists -----------------------------------------

SetupProgram::SetupProgram(DialogHost& host, InfFile inf, SetupPaths paths)
    : host_(host),
      inf_(std::move(inf)),
      paths_(std::move(paths)),
      destination_(paths_.destination),
      settingsDrive_(drives_.DriveOf(paths_.configHome)) {
  // Complete and custom start with every lesson and clip art section chosen, typical with none.
  // The initialisers above read paths_ and drives_, so the class must go on declaring those before
  // destination_ and settingsDrive_.
  for (auto& flags : lessons_) flags.fill(true);
  for (auto& flags : clipArt_) flags.fill(true);
  lessons_[kTypical].fill(false);
  clipArt_[kTypical].fill(false);
  symbols_.SetSymbol("STF_SRCDIR", paths_.source.string());
  InitDialogLists();
}

void SetupProgram::InitDialogLists() {
  symbols_.MakeList("DriveStatusText", 7, "");
  // Item 7 is the destination line, the same one DestinationDialog replaces when another folder is
  // accepted.
  symbols_.ReplaceItem("DriveStatusText", 7, destination_.string());
  symbols_.MakeList("InstallOptionsText", 3, "11.5 MB");
  symbols_.MakeList("CheckItemsState", kComponentCount, "ON");
  symbols_.MakeList("CheckItemsVisible", kComponentCount, "ON");
  symbols_.MakeList("StatusItemsText", kComponentCount, "");
  symbols_.MakeList("BigList", kComponentCount, "");
  symbols_.MakeList("ExtraCosts", kDriveCount, "0");
  // This list and the next serve both the lesson and the clip art dialog; ChooseSections fills in
  // the real values before showing either.
  symbols_.MakeList("CheckItemsIn", kClipArtCount, "ON");
  symbols_.MakeList("CheckBoxStatusText", kClipArtCount, "");
  // No office suite on Linux hosts our embedded objects: the buttons that
  // would insert them are neither offered nor chosen.
  if (!officePresent_) {
    symbols_.ReplaceItem("CheckItemsVisible", kOfficeButtons, "OFF");
    symbols_.ReplaceItem("CheckItemsState", kOfficeButtons, "OFF");
  }
}

// --- The run -----------------------------------------------------------------

int SetupProgram::Run() {
  try {
    // The sizes are needed before the first dialog is shown.
    ComputeInstallSizes();
    if (!SetupTypeDialog()) return kExitStopped;
    const bool withoutProblems = InstallComponents();
    // The closing dialog appears even when registering failed, since the files are in place by
    // then; only the exit code tells the difference.
    InfoDialog(kFinishedInfo);
    return withoutProblems ? kExitDone : kExitFailed;
  } catch (const SetupStopped&) {
    // Thrown by the quit dialog or by a refusal to go on copying.
    return kExitStopped;
  } catch (const SetupFatal& error) {
    // The message goes to stderr first because the dialog below can fail as well, and it is not
    // given the error text.
    std::fprintf(stderr, "stagewell: %s\n", error.what());
    try {
      InfoDialog(kCannotGoOnInfo);
    } catch (const SetupFatal&) {  // nothing more can be shown
    }
    return kExitFailed;
  }
}

}  // namespace penmoor
