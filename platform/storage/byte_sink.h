// ByteSink: where a commit writes the new file. Commit goes through this so
// tests can make writing fail part way, as a full disk would.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

namespace penmoor {

class ByteSink {
 public:
  virtual ~ByteSink() = default;
  // Both throw StorageError on failure.
  virtual void Write(const std::uint8_t* data, std::size_t size) = 0;
  // Everything written is on the disk when this returns.
  virtual void Finish() = 0;
};

// Wraps the sink of the new file; identity unless a test puts a fault in.
using SinkDecorator = std::function<std::unique_ptr<ByteSink>(std::unique_ptr<ByteSink>)>;

}  // namespace penmoor
