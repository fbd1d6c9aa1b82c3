// StorageError: a compound file could not be read or written. It names the
// file and says why, so the framework's file exception can wrap it.
#pragma once

#include <stdexcept>
#include <string>

namespace penmoor {

class StorageError : public std::runtime_error {
 public:
  // What a user can do something about; kOther for everything else.
  enum class Reason { kOther, kNotFound, kAccessDenied, kDiskFull, kNotCompoundFile, kDamaged };

  StorageError(std::string file, std::string cause, Reason reason = Reason::kOther);

  const std::string& file() const { return file_; }
  const std::string& cause() const { return cause_; }
  Reason reason() const { return reason_; }

 private:
  std::string file_;
  std::string cause_;
  Reason reason_;
};

// A failed system call on file, with errno's text after what and its
// reason.
StorageError SystemCallError(const std::string& file, const char* what, int error);

}  // namespace penmoor
