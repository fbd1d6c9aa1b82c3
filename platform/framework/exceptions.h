// The framework's exceptions: what the document code throws and catches
// when memory, a file, an archive or a compound-file call fails. Each
// carries its cause so a caller can tell a short stream from a foreign one.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace penmoor {

class FrameworkException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class MemoryException : public FrameworkException {
 public:
  MemoryException() : FrameworkException("out of memory") {}
};

class FileException : public FrameworkException {
 public:
  enum class Cause { kGeneric, kFileNotFound, kAccessDenied, kDiskFull };

  FileException(Cause cause, std::string fileName);

  Cause cause() const { return cause_; }
  const std::string& fileName() const { return fileName_; }

 private:
  Cause cause_;
  std::string fileName_;
};

class ArchiveException : public FrameworkException {
 public:
  enum class Cause {
    kGeneric,    // damaged data the record reader refused
    kEndOfFile,  // the data ended inside a record
    kBadIndex,   // a tag naming no usable entry, or the index counter ran out
    kBadClass,   // a class name that is unknown, malformed or not the one expected
    kBadSchema,  // a known class stored with another schema
  };

  ArchiveException(Cause cause, const std::string& detail);

  Cause cause() const { return cause_; }

 private:
  Cause cause_;
};

// The result code of a storage call that failed for a reason of its own.
inline constexpr int32_t kResultStorageFailure = static_cast<int32_t>(0x80004005);

// A compound-file call failed; the result code is the call's own.
class OleException : public FrameworkException {
 public:
  explicit OleException(int32_t resultCode);

  int32_t resultCode() const { return resultCode_; }

 private:
  int32_t resultCode_;
};

}  // namespace penmoor
