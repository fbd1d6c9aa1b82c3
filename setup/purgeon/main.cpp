// purgeon [--script FILE] [/DFOLDER]: removes the Penmoor installation in
// FOLDER, or, asking first, the one it runs from. Exit code 0 removed,
// 1 not confirmed, 2 failed or removed with problems.
#include <cstdio>
#include <string_view>

#include "platform/desktop/xdg_folders.h"
#include "platform/setupkit/dialog_script.h"
#include "platform/setupkit/process_run.h"
#include "platform/setupkit/setup_error.h"
#include "platform/setupkit/tool_dialogs.h"
#include "setup/purgeon/uninstall_run.h"

namespace {

// The folder of the first argument starting with "/D", or empty.
std::string FolderArgument(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument.starts_with("/D")) return std::string(argument.substr(2));
  }
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  using namespace penmoor;
  try {
    const ToolDialogs host(argc, argv, "Uninstall Penmoor");
    std::filesystem::path folder = FolderArgument(argc, argv);
    if (folder.empty()) {
      const BoxAnswer answer =
          host->MessageBox("Uninstall Penmoor 95", "Completely remove Penmoor 95 from your computer?",
                           BoxButtons::kYesNo, BoxIcon::kError);
      if (answer != BoxAnswer::kYes) return kExitStopped;
      folder = OwnFolder();
    }
    if (!folder.is_absolute()) {
      host->MessageBox("Error", "Uninstall failed. Could not find uninstall script.",
                       BoxButtons::kOk, BoxIcon::kError);
      return kExitFailed;
    }
    UninstallRun run(*host, {UserHomeFolder(), UserConfigHome(), UserDataHome()}, folder);
    return run.Run();
  } catch (const ScriptMismatch& error) {
    std::fprintf(stderr, "purgeon: script: %s\n", error.what());
  }
  return kExitFailed;
}
