/*
 * Removes or reads one entry below a base folder by way of descriptors instead of one full path. A
 * name is first split into checked parts; each folder is then opened relative to the one before
 * it, and the last part is unlinked or opened inside the folder reached. Folders below the base
 * are opened with O_NOFOLLOW, so a symbolic link among them ends the walk with an error.
 */
#include "setup/purgeon/safe_remove.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace penmoor {

namespace {

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

// Opens the folder holding the last part; -1 with errno set on failure.
int OpenParent(const std::filesystem::path& base, const std::vector<std::string>& parts) {
  int folder = ::open(base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // For "a/b/c" this opens a, then b, and leaves c to the caller; a single part returns the base
  // itself.
  for (size_t i = 0; folder >= 0 && i + 1 < parts.size(); ++i) {
    const int next =
        ::openat(folder, parts[i].c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    // close may change errno, so the code from openat is kept for the caller to report.
    const int code = errno;
    ::close(folder);
    errno = code;
    folder = next;
  }
  return folder;
}

}  // namespace

std::optional<std::vector<std::string>> RelativeParts(std::string_view argument) {
  if (argument.empty() || argument.front() == '/' ||
      argument.find('\0') != std::string_view::npos) {
    return std::nullopt;
  }
  std::vector<std::string> parts;
  while (true) {
    const size_t slash = argument.find('/');
    const std::string_view part = argument.substr(0, slash);
    // A trailing slash is refused here too: "mime/" leaves an empty last part.
    if (part.empty() || part == "." || part == "..") return std::nullopt;
    parts.emplace_back(part);
    if (slash == std::string_view::npos) return parts;
    argument.remove_prefix(slash + 1);
  }
}

int RemoveBelow(const std::filesystem::path& base, std::string_view argument, bool folder) {
  const auto parts = RelativeParts(argument);
  if (!parts) return EINVAL;
  const Descriptor parent(OpenParent(base, *parts));
  if (parent.get() < 0) return errno;
  // errno is read into the result before parent's destructor closes the folder.
  return ::unlinkat(parent.get(), parts->back().c_str(), folder ? AT_REMOVEDIR : 0) == 0 ? 0
                                                                                          : errno;
}

std::optional<std::string> ReadBelow(const std::filesystem::path& base, std::string_view argument) {
  const auto parts = RelativeParts(argument);
  if (!parts) return std::nullopt;
  const Descriptor parent(OpenParent(base, *parts));
  if (parent.get() < 0) return std::nullopt;
  const Descriptor file(
      ::openat(parent.get(), parts->back().c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  struct stat info {};
  // The type is checked on the open descriptor, so it belongs to the very file that is read.
  if (file.get() < 0 || ::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
    return std::nullopt;
  }
  std::string content;
  char buffer[1 << 14];
  for (ssize_t got; (got = ::read(file.get(), buffer, sizeof buffer)) != 0;) {
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::nullopt;
    content.append(buffer, size_t(got));
  }
  return content;
}

}  // namespace penmoor
