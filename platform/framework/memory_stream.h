// A ByteStream over a byte vector: writes append, reads consume from the
// front. Flat archives for the clipboard and drag data live in memory.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/framework/byte_stream.h"

namespace penmoor {

class MemoryStream : public ByteStream {
 public:
  MemoryStream() = default;
  explicit MemoryStream(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}

  std::size_t Read(void* data, std::size_t size) override {
    const std::size_t n = std::min(size, bytes_.size() - readPos_);
    if (n != 0) std::memcpy(data, bytes_.data() + readPos_, n);
    readPos_ += n;
    return n;
  }

  void Write(const void* data, std::size_t size) override {
    const auto* p = static_cast<const uint8_t*>(data);
    bytes_.insert(bytes_.end(), p, p + size);
  }

  const std::vector<uint8_t>& Bytes() const { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
  std::size_t readPos_ = 0;
};

}  // namespace penmoor
