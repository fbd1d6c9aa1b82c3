// Drives as the setup program counts them: each file system a folder lives
// on gets a number from 1 (at most 26, as the per-drive lists hold), shown
// by its mount point. A folder that does not exist yet belongs to the file
// system of its nearest existing ancestor.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace penmoor {

inline constexpr size_t kDriveCount = 26;

class DriveTable {
 public:
  // The drive of `folder`; a 27th file system is a fatal error.
  size_t DriveOf(const std::filesystem::path& folder);
  // Free bytes an unprivileged user may fill (f_bavail × f_frsize).
  int64_t FreeBytes(size_t drive) const;
  // `bytes` rounded up to whole fragments of the drive's file system.
  int64_t RoundUp(size_t drive, int64_t bytes) const;
  std::string MountPoint(size_t drive) const;

 private:
  struct Drive {
    dev_t device;
    std::filesystem::path probe;  // an existing folder on it
    int64_t fragment;
  };
  const Drive& At(size_t drive) const;
  std::vector<Drive> drives_;
  std::map<std::filesystem::path, size_t> known_;
};

// The nearest folder of `path`, itself included, that exists.
std::filesystem::path NearestExistingFolder(const std::filesystem::path& path);

// Whether files can be made in `folder` or, when it is missing, in its
// nearest existing ancestor: an absolute path, a folder there, write and
// search permission, and a file system not mounted read-only.
bool IsFolderWritable(const std::filesystem::path& folder);

}  // namespace penmoor
