/*
 * Opens or creates a per-user lock file and takes an exclusive flock on it without waiting; the
 * descriptor, kept open until destruction, is what holds the lock.
 */
#include "setup/bootwell/setup_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace penmoor {

std::filesystem::path SetupLockFile() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime && runtime[0] == '/') return std::filesystem::path(runtime) / "penmoor-setup.lock";
  return std::filesystem::temp_directory_path() /
         ("penmoor-setup-" + std::to_string(::getuid()) + ".lock");
}

SetupLock::SetupLock() {
  const int fd = ::open(SetupLockFile().c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return;
  }
  // Set only after flock has succeeded, so Held() is false on either failure.
  fd_ = fd;
}

SetupLock::~SetupLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace penmoor
