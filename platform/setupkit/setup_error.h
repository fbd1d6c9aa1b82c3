// The two ways a setup run ends early: a failure the program cannot go on
// from, and the user choosing to leave.
#pragma once

#include <stdexcept>
#include <string>

namespace penmoor {

class SetupFatal : public std::runtime_error {
 public:
  explicit SetupFatal(const std::string& what) : std::runtime_error(what) {}
};

class SetupStopped : public std::runtime_error {
 public:
  SetupStopped() : std::runtime_error("stopped by the user") {}
};

// Exit codes of the setup tools.
inline constexpr int kExitDone = 0;
inline constexpr int kExitStopped = 1;
inline constexpr int kExitFailed = 2;

}  // namespace penmoor
