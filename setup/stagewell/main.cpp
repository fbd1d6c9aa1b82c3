// stagewell [--script FILE] [--source FOLDER]: installs Penmoor from the
// setup folder it runs in (or FOLDER). Exit code 0 done, 1 stopped by the
// user, 2 failed or installed with problems.
#include <cstdio>
#include <string_view>

#include "platform/setupkit/dialog_script.h"
#include "platform/setupkit/process_run.h"
#include "platform/setupkit/setup_error.h"
#include "platform/setupkit/tool_dialogs.h"
#include "setup/stagewell/setup_program.h"

namespace {

std::filesystem::path SourceFolder(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::string_view(argv[i]) == "--source") return argv[i + 1];
  }
  return penmoor::OwnFolder();
}

}  // namespace

int main(int argc, char** argv) {
  using namespace penmoor;
  try {
    const ToolDialogs host(argc, argv, "Penmoor 1.0 Setup");
    const std::filesystem::path source = SourceFolder(argc, argv);
    std::optional<InfFile> inf = InfFile::Open(source / "tablo.inf");
    if (!inf) {
      std::fprintf(stderr, "stagewell: cannot read %s/tablo.inf\n", source.c_str());
      SetupSymbols symbols;
      host->DoDialog(kCannotGoOnInfo, symbols);
      return kExitFailed;
    }
    SetupProgram program(*host, std::move(*inf), UserSetupPaths(source));
    return program.Run();
  } catch (const ScriptMismatch& error) {
    std::fprintf(stderr, "stagewell: script: %s\n", error.what());
  } catch (const SetupFatal& error) {
    std::fprintf(stderr, "stagewell: %s\n", error.what());
  }
  return kExitFailed;
}
