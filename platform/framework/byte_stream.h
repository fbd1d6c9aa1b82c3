// What an archive reads from and writes to: a compound-file stream in the
// program, memory for the clipboard and the tests.
#pragma once

#include <cstddef>

namespace penmoor {

class ByteStream {
 public:
  virtual ~ByteStream() = default;

  // Up to size bytes; fewer only at the end of the data (0 there).
  // Failures throw the framework's exceptions.
  virtual std::size_t Read(void* data, std::size_t size) = 0;
  // All size bytes, or throws.
  virtual void Write(const void* data, std::size_t size) = 0;
};

}  // namespace penmoor
