/*
 * Writes a set of files so that they appear together or not at all. CopyFile and WriteFile both go
 * through Stage, which creates missing folders and writes a temporary file next to the
 * destination; Commit then moves old files aside and renames the new ones into place. The lists
 * staged_ and createdFolders_ record each step as it is taken, and RollBack walks them backwards.
 * The destructor calls it unless Commit reached its end.
 */
#include "platform/setupkit/install_transaction.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace penmoor {

namespace fs = std::filesystem;

namespace {

bool Fail(std::string* error, const std::string& what, const fs::path& path, int code) {
  if (error) *error = what + " \"" + path.string() + "\": " + std::strerror(code);
  return false;
}

// The name stays in the destination's own folder, so the renames do not cross file systems. With
// process 4321 and kind "new", "/opt/penmoor" becomes "/opt/.penmoor.new-4321".
fs::path BesideName(const fs::path& file, std::string_view kind) {
  return file.parent_path() /
         ("." + file.filename().string() + "." + std::string(kind) + "-" + std::to_string(getpid()));
}

// Returns 0 or the error number.
int WriteAll(int fd, std::string_view content) {
  // A write may take only part of the content, so the rest is tried again. A result of 0 counts as
  // an error, or the loop might never end.
  while (!content.empty()) {
    const ssize_t written = ::write(fd, content.data(), content.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return written == 0 ? EIO : errno;
    content.remove_prefix(size_t(written));
  }
  return 0;
}

int CopyContent(int from, int to) {
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = ::read(from, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return errno;
    if (got == 0) return 0;
    if (const int code = WriteAll(to, std::string_view(buffer, size_t(got)))) return code;
  }
}

}  // namespace

InstallTransaction::~InstallTransaction() {
  if (!committed_) RollBack();
}

bool InstallTransaction::CreateFolder(const fs::path& folder, std::string* error) {
  std::vector<fs::path> missing;
  struct stat info {};
  // Climbs from the folder to the first ancestor that exists, noting the missing ones deepest
  // first; they are then made in reverse, parents before children.
  for (fs::path at = folder.lexically_normal(); ::lstat(at.c_str(), &info) != 0;
       at = at.parent_path()) {
    missing.push_back(at);
    if (!at.has_relative_path()) break;
  }
  for (auto at = missing.rbegin(); at != missing.rend(); ++at) {
    if (::mkdir(at->c_str(), 0755) != 0) return Fail(error, "Cannot create the folder", *at, errno);
    // Recorded one by one, so a failure halfway still lets RollBack remove those already made.
    createdFolders_.push_back(*at);
  }
  if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
    return Fail(error, "Cannot create the folder", folder, ENOTDIR);
  }
  return true;
}

bool InstallTransaction::Stage(const fs::path& destination, mode_t mode, std::string* error,
                               const auto& write) {
  if (!CreateFolder(destination.parent_path(), error)) return false;
  const fs::path temporary = BesideName(destination, "new");
  // O_EXCL refuses an existing name, so staging one destination twice fails here. Mode 0600 keeps
  // others out until the content is complete.
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return Fail(error, "Cannot write", destination, errno);
  // Listed before the writing starts, so that RollBack also removes a half-written file.
  staged_.push_back({temporary, destination, {}, false});
  int code = write(fd);
  // Unlike the mode given to open, the one set by fchmod is not reduced by the umask.
  if (code == 0 && ::fchmod(fd, mode) != 0) code = errno;
  // Some file systems report a failed write only on close; an earlier error takes precedence.
  if (::close(fd) != 0 && code == 0) code = errno;
  return code == 0 || Fail(error, "Cannot write", destination, code);
}

bool InstallTransaction::CopyFile(const fs::path& source, const fs::path& destination,
                                  mode_t mode, std::string* error) {
  const int from = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
  if (from < 0) return Fail(error, "Cannot read", source, errno);
  const bool done =
      Stage(destination, mode, error, [from](int to) { return CopyContent(from, to); });
  ::close(from);
  return done;
}

bool InstallTransaction::WriteFile(const fs::path& destination, std::string_view content,
                                   mode_t mode, std::string* error) {
  return Stage(destination, mode, error, [content](int to) { return WriteAll(to, content); });
}

bool InstallTransaction::Commit(std::string* error) {
  for (Staged& file : staged_) {
    struct stat info {};
    if (::lstat(file.destination.c_str(), &info) == 0) {
      // A folder could be renamed aside, but the unlink at the end could not remove it.
      if (S_ISDIR(info.st_mode)) return Fail(error, "Cannot replace", file.destination, EISDIR);
      const fs::path aside = BesideName(file.destination, "old");
      if (::rename(file.destination.c_str(), aside.c_str()) != 0) {
        return Fail(error, "Cannot replace", file.destination, errno);
      }
      // Set as soon as the old file has moved, so RollBack puts it back even when the next rename
      // fails.
      file.keptAside = aside;
    }
    if (::rename(file.temporary.c_str(), file.destination.c_str()) != 0) {
      return Fail(error, "Cannot place", file.destination, errno);
    }
    file.placed = true;
  }
  // Old files are dropped only after every new one is in place; until then each can still be
  // restored.
  for (const Staged& file : staged_) {
    if (!file.keptAside.empty()) ::unlink(file.keptAside.c_str());
  }
  committed_ = true;
  return true;
}

void InstallTransaction::RollBack() {
  // A file not yet placed still has its temporary name, so that one is removed. The new file goes
  // before the old one returns to its place.
  for (auto file = staged_.rbegin(); file != staged_.rend(); ++file) {
    ::unlink((file->placed ? file->destination : file->temporary).c_str());
    if (!file->keptAside.empty()) ::rename(file->keptAside.c_str(), file->destination.c_str());
  }
  staged_.clear();
  // Children go before parents. rmdir fails on a folder that is not empty, so files put there by
  // others stay.
  for (auto folder = createdFolders_.rbegin(); folder != createdFolders_.rend(); ++folder) {
    ::rmdir(folder->c_str());
  }
  createdFolders_.clear();
}

// Staged files are listed too, so the list tells what is in place only after Commit has returned
// true.
std::vector<fs::path> InstallTransaction::PlacedFiles() const {
  std::vector<fs::path> files;
  files.reserve(staged_.size());
  for (const Staged& file : staged_) files.push_back(file.destination);
  return files;
}

}  // namespace penmoor
