// bootwell [--script FILE]: starts the setup program beside it, one setup
// at a time, and ends with its exit code (0 done, 1 stopped by the user,
// 2 failed).
#include <cstdio>
#include <string>
#include <vector>

#include "platform/setupkit/dialog_script.h"
#include "platform/setupkit/process_run.h"
#include "platform/setupkit/setup_error.h"
#include "platform/setupkit/tool_dialogs.h"
#include "setup/bootwell/setup_lock.h"

namespace {

int Report(int argc, char** argv, const char* text) {
  using namespace penmoor;
  try {
    const ToolDialogs host(argc, argv, "Penmoor Setup");
    host->MessageBox("Penmoor Setup", text, BoxButtons::kOk, BoxIcon::kError);
  } catch (const ScriptMismatch& error) {
    std::fprintf(stderr, "bootwell: script: %s\n", error.what());
  }
  return penmoor::kExitFailed;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace penmoor;
  const SetupLock lock;
  if (!lock.Held()) return Report(argc, argv, "Penmoor Setup is already running.");
  std::vector<std::string> arguments = {OwnFolder() + "/stagewell"};
  arguments.insert(arguments.end(), argv + 1, argv + argc);
  const int code = RunProgram(arguments);
  if (code < 0) return Report(argc, argv, "Unable to find the Penmoor setup program stagewell.");
  return code;
}
