/*
 * Carries failed system calls as StorageError: the errno value is sorted into a reason a caller
 * can act on, and strerror supplies the readable cause.
 */
#include "platform/storage/storage_error.h"

#include <cerrno>
#include <cstring>
#include <utility>

namespace penmoor {

namespace {

StorageError::Reason ReasonOf(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR: return StorageError::Reason::kNotFound;
    case EACCES:
    case EPERM:
    case EROFS: return StorageError::Reason::kAccessDenied;
    case ENOSPC:
    case EDQUOT: return StorageError::Reason::kDiskFull;
    default: return StorageError::Reason::kOther;
  }
}

}  // namespace

// Bases are initialised before members, so the message is built while file and cause are still
// unmoved.
StorageError::StorageError(std::string file, std::string cause, Reason reason)
    : std::runtime_error(file + ": " + cause), file_(std::move(file)), cause_(std::move(cause)), reason_(reason) {}

StorageError SystemCallError(const std::string& file, const char* what, int error) {
  return StorageError(file, std::string(what) + ": " + std::strerror(error), ReasonOf(error));
}

}  // namespace penmoor
