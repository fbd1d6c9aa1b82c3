/*
 * Writes bytes to a descriptor and reports failures, with errno, as exceptions.
 */
#include "platform/storage/file_sink.h"

#include <unistd.h>

#include <cerrno>

#include "platform/storage/storage_error.h"

namespace penmoor {

void FileSink::Write(const std::uint8_t* data, std::size_t size) {
  while (size > 0) {
    // write may take fewer bytes than offered: if 60 of 100 are taken, the next round offers the
    // other 40.
    const ssize_t written = ::write(fd_, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      throw SystemCallError(path_, "write failed", errno);
    }
    data += written;
    size -= static_cast<std::size_t>(written);
  }
}

void FileSink::Finish() {
  if (::fsync(fd_) != 0) {
    throw SystemCallError(path_, "flush failed", errno);
  }
}

}  // namespace penmoor
