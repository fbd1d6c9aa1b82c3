// Starting a program by absolute path with an argument vector, never
// through a shell or the current folder's files.
#pragma once

#include <string>
#include <vector>

namespace penmoor {

// The program's exit code, or -1 when it could not be started or did not
// exit normally.
int RunProgram(const std::vector<std::string>& arguments);

// The absolute path of `name` found on PATH, or empty.
std::string FindProgram(const std::string& name);

// The folder of the running program, from /proc/self/exe.
std::string OwnFolder();

}  // namespace penmoor
