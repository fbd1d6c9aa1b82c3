// A drawing file read by the olefile library of the system's Python
// (python3-olefile), independently of the program's own reader, through
// tests/model/document/olefile_contents.py: its key=value lines.
#pragma once

#include <cstdio>
#include <map>
#include <sstream>
#include <string>

namespace penmoor {

// The system's interpreter, which has python3-olefile; the one on PATH
// may be another.
inline constexpr const char* kSystemPython = "/usr/bin/python3";

struct ScriptRun {
  int status = -1;
  std::string output;
};

inline ScriptRun RunOlefileScript(const std::string& script, const std::string& file) {
  const std::string command = std::string(kSystemPython) + " '" + script + "' '" + file + "' 2>&1";
  ScriptRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char chunk[512];
  while (std::fgets(chunk, sizeof chunk, pipe) != nullptr) run.output += chunk;
  run.status = pclose(pipe);
  return run;
}

using OlefileFields = std::map<std::string, std::string>;

inline OlefileFields ParseOlefileFields(const std::string& output) {
  OlefileFields fields;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t equals = line.find('=');
    if (equals != std::string::npos) fields[line.substr(0, equals)] = line.substr(equals + 1);
  }
  return fields;
}

}  // namespace penmoor
