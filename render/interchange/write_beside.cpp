/*
 * Sends the produced bytes through one descriptor to a temporary file, which takes the target's
 * name only after they have been synced and the descriptor closed; a failure once the file exists
 * skips the remaining steps and removes it.
 */
#include "render/interchange/write_beside.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace penmoor {
namespace {

constexpr mode_t kNewFileMode = 0666;

// write may take fewer bytes than asked, so the loop goes on from where it stopped.
bool WriteAll(int fd, const uint8_t* bytes, size_t count) {
  size_t done = 0;
  while (done < count) {
    const ssize_t written = ::write(fd, bytes + done, count - done);
    if (written <= 0) return false;
    done += static_cast<size_t>(written);
  }
  return true;
}

}  // namespace

bool WriteFileBeside(const std::string& path, const std::vector<uint8_t>& bytes) {
  return WriteFileBeside(path, [&bytes](const ByteSink& sink) { return sink(bytes.data(), bytes.size()); });
}

bool WriteFileBeside(const std::string& path, const std::function<bool(const ByteSink&)>& produce) {
  std::string temporary = path + ".XXXXXX";
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return false;
  // mkstemp makes the file private; the result gets the usual rights.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  const ByteSink sink = [fd](const uint8_t* bytes, size_t count) { return WriteAll(fd, bytes, count); };
  bool ok = ::fchmod(fd, kNewFileMode & ~mask) == 0 && produce(sink) && ::fsync(fd) == 0;
  // close stands first so that it runs even after an earlier failure.
  ok = ::close(fd) == 0 && ok;
  ok = ok && std::rename(temporary.c_str(), path.c_str()) == 0;
  if (!ok) std::remove(temporary.c_str());
  return ok;
}

}  // namespace penmoor
