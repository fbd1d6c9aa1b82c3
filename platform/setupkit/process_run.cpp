/*
 * Starts other programs and waits for them, without a shell in between. FindProgram turns a bare
 * name into an absolute path, the only form RunProgram accepts.
 */
#include "platform/setupkit/process_run.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>
#include <filesystem>

extern char** environ;

namespace penmoor {

int RunProgram(const std::vector<std::string>& arguments) {
  if (arguments.empty() || arguments.front().empty() || arguments.front().front() != '/') return -1;
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  // posix_spawn needs a null pointer after the last argument. The pointers refer to the caller's
  // strings, which outlive the call.
  argv.push_back(nullptr);
  pid_t child = 0;
  if (::posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  // A signal may interrupt the wait; giving up then would lose the exit code.
  while (::waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string FindProgram(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string_view folders = path ? path : "/usr/bin:/bin";
  while (!folders.empty()) {
    const size_t colon = folders.find(':');
    const std::string_view folder = folders.substr(0, colon);
    folders.remove_prefix(colon == std::string_view::npos ? folders.size() : colon + 1);
    // With "/usr/bin::bin", the empty part and "bin" are both skipped, as each would depend on the
    // current folder.
    if (folder.empty() || folder.front() != '/') continue;  // never the current folder
    const std::string candidate = std::string(folder) + "/" + name;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return {};
}

std::string OwnFolder() {
  std::error_code code;
  // With the error code overload a failed read gives an empty path, and so an empty string, not an
  // exception.
  return std::filesystem::read_symlink("/proc/self/exe", code).parent_path().string();
}

}  // namespace penmoor
