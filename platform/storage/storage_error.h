// StorageError: a compound file could not be read or written. It names the
// file and says why, so the framework's file exception can wrap it.
#pragma once

#include <stdexcept>
#include <string>

namespace penmoor {

class StorageError : public std::runtime_error {
 public:
  StorageError(std::string file, std::string cause);

  const std::string& file() const { return file_; }
  const std::string& cause() const { return cause_; }

 private:
  std::string file_;
  std::string cause_;
};

}  // namespace penmoor
