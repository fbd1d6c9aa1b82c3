// An outside tool's printed output and exit status, for tests that read
// what a tool reports (pnm_tools.h's RunTool only says whether it worked).
#pragma once

#include <sys/wait.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace penmoor {

struct ToolOutput {
  int status = -1;   // the exit status, -1 when the command could not run
  std::string text;  // standard output and error together
};

inline ToolOutput CaptureTool(const std::string& command) {
  ToolOutput out;
  FILE* pipe = popen(("(" + command + ") 2>&1").c_str(), "r");
  if (pipe == nullptr) return out;
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.text.append(buffer, n);
  const int status = pclose(pipe);
  out.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return out;
}

inline std::vector<uint8_t> ReadFileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace penmoor
