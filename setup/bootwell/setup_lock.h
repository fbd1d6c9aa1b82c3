// The lock that lets one setup run at a time for a user: a file in
// $XDG_RUNTIME_DIR (else the temporary folder, named for the user) held
// with flock for as long as the holder lives.
#pragma once

#include <filesystem>

namespace penmoor {

class SetupLock {
 public:
  SetupLock();
  SetupLock(const SetupLock&) = delete;
  SetupLock& operator=(const SetupLock&) = delete;
  ~SetupLock();
  bool Held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

std::filesystem::path SetupLockFile();

}  // namespace penmoor
