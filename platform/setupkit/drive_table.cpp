/*
 * Numbers the file systems that folders lie on and answers questions about their space. DriveOf
 * must come first: it hands out the numbers, and the other methods throw SetupFatal for one it has
 * not given. Each drive keeps an existing folder as its probe, through which free space and mount
 * point are looked up afresh on each call, while the fragment size is read once.
 */
#include "platform/setupkit/drive_table.h"

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>

#include "platform/setupkit/setup_error.h"

namespace penmoor {

namespace fs = std::filesystem;

namespace {

struct statvfs FileSystemOf(const fs::path& folder) {
  struct statvfs info {};
  if (::statvfs(folder.c_str(), &info) != 0) {
    throw SetupFatal("cannot read the file system of \"" + folder.string() + "\"");
  }
  return info;
}

}  // namespace

fs::path NearestExistingFolder(const fs::path& path) {
  fs::path folder = path.lexically_normal();
  struct stat info {};
  // Climbs one level at a time: /opt/a/b gives /opt when only that exists. A relative path of
  // which nothing exists ends up empty.
  while (::stat(folder.c_str(), &info) != 0 && folder.has_relative_path()) {
    folder = folder.parent_path();
  }
  return folder;
}

bool IsFolderWritable(const fs::path& folder) {
  if (!folder.is_absolute()) return false;
  const fs::path existing = NearestExistingFolder(folder);
  struct stat info {};
  if (::stat(existing.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return false;
  if (::access(existing.c_str(), W_OK | X_OK) != 0) return false;
  struct statvfs system {};
  return ::statvfs(existing.c_str(), &system) == 0 && (system.f_flag & ST_RDONLY) == 0;
}

size_t DriveTable::DriveOf(const fs::path& folder) {
  const fs::path normal = folder.lexically_normal();
  // A folder keeps the number it first got, even if another file system is mounted there later.
  if (const auto known = known_.find(normal); known != known_.end()) return known->second;
  const fs::path existing = NearestExistingFolder(normal);
  struct stat info {};
  if (::stat(existing.c_str(), &info) != 0) {
    throw SetupFatal("cannot find the file system of \"" + folder.string() + "\"");
  }
  size_t drive = 0;
  while (drive < drives_.size() && drives_[drive].device != info.st_dev) ++drive;
  if (drive == drives_.size()) {
    if (drives_.size() == kDriveCount) throw SetupFatal("too many file systems");
    const int64_t fragment = int64_t(FileSystemOf(existing).f_frsize);
    // The lower limit of 1 keeps RoundUp from dividing by zero if a file system reports a fragment
    // size of 0.
    drives_.push_back({info.st_dev, existing, std::max<int64_t>(1, fragment)});
  }
  known_.emplace(normal, drive + 1);
  return drive + 1;
}

const DriveTable::Drive& DriveTable::At(size_t drive) const {
  if (drive == 0 || drive > drives_.size()) throw SetupFatal("no such drive");
  return drives_[drive - 1];
}

int64_t DriveTable::FreeBytes(size_t drive) const {
  const struct statvfs info = FileSystemOf(At(drive).probe);
  return int64_t(info.f_bavail) * int64_t(info.f_frsize);
}

int64_t DriveTable::RoundUp(size_t drive, int64_t bytes) const {
  const int64_t fragment = At(drive).fragment;
  // With fragments of 4096 bytes, 1 becomes 4096, 4096 stays and 4097 becomes 8192; an empty file
  // costs 0.
  return (bytes + fragment - 1) / fragment * fragment;
}

std::string DriveTable::MountPoint(size_t drive) const {
  const Drive& entry = At(drive);
  fs::path folder = entry.probe;
  struct stat info {};
  // The mount point is the last folder before the device number changes. With /data mounted on its
  // own, a probe of /data/apps climbs to /data and stops there, since / is on another device.
  while (folder.has_relative_path() && ::stat(folder.parent_path().c_str(), &info) == 0 &&
         info.st_dev == entry.device) {
    folder = folder.parent_path();
  }
  return folder.string();
}

}  // namespace penmoor
