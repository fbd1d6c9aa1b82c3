/*
 * Replaces a file by writing a temporary one, closing it, renaming it over path and then flushing
 * the folder. The order matters: closing first lets a late write error stop the rename, and the
 * folder can only be flushed once it holds the new entry. TemporaryFile cleans up if a step
 * throws.
 */
#include "platform/storage/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <utility>
#include <vector>

#include "platform/storage/file_sink.h"
#include "platform/storage/storage_error.h"

namespace penmoor {
namespace {

// A new file gets the usual mode of a document; one that replaces a file
// keeps that file's mode.
constexpr mode_t kNewFileMode = 0644;

// Owns the descriptor and the file's name. The destructor deletes the file unless Keep was called,
// which must wait until the rename has succeeded.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::string& path) : name_(path + ".XXXXXX") {
    // mkstemp overwrites the six X in place, so it needs a writable, terminated buffer, from which
    // name_ then takes the real name.
    std::vector<char> pattern(name_.begin(), name_.end());
    pattern.push_back('\0');
    fd_ = ::mkstemp(pattern.data());
    if (fd_ < 0) throw SystemCallError(path, "cannot create a temporary file", errno);
    name_ = pattern.data();
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!kept_) ::unlink(name_.c_str());
  }

  int fd() const { return fd_; }
  const std::string& name() const { return name_; }
  void Close(const std::string& path) {
    // Cleared before closing, so the destructor does not close the same number again when this
    // throws.
    const int fd = std::exchange(fd_, -1);
    if (::close(fd) != 0) throw SystemCallError(path, "cannot close the new file", errno);
  }
  void Keep() { kept_ = true; }

 private:
  std::string name_;
  int fd_ = -1;
  bool kept_ = false;
};

// The rename is durable only once the folder's entry is on the disk too.
void FlushFolder(const std::string& path) {
  const std::string folder = std::filesystem::path(path).parent_path().string();
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  // The new file is already in place, so this is not reported as a failed save.
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

void ReplaceFile(const std::string& path, const SinkDecorator& decorate_sink,
                 const std::function<void(ByteSink&)>& write) {
  TemporaryFile temporary(path);
  struct stat old_file;
  // The mask drops the file type bits: 0100640 becomes 0640. mkstemp makes the file readable by
  // its owner only, so the mode has to be set in either case.
  const mode_t mode = ::stat(path.c_str(), &old_file) == 0 ? (old_file.st_mode & 07777) : kNewFileMode;
  if (::fchmod(temporary.fd(), mode) != 0) throw SystemCallError(path, "cannot set the mode", errno);

  std::unique_ptr<ByteSink> sink = std::make_unique<FileSink>(temporary.fd(), path);
  if (decorate_sink) sink = decorate_sink(std::move(sink));
  // write must call Finish on the sink, as WriteCompoundFile does; nothing else here flushes the
  // bytes.
  write(*sink);
  temporary.Close(path);

  if (std::rename(temporary.name().c_str(), path.c_str()) != 0) {
    throw SystemCallError(path, "cannot replace the file", errno);
  }
  temporary.Keep();
  FlushFolder(path);
}

}  // namespace penmoor
