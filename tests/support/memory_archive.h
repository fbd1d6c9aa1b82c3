// A ByteArchive over a byte vector, for tests and the fuzzer: writes
// append, reads consume from the front, and both the end of the data and
// damaged data throw ArchiveFormatError, as the document's archive throws
// its own errors.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <utility>
#include <vector>

#include "model/geometry/byte_archive.h"

namespace penmoor {

class ArchiveFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class MemoryArchive : public ByteArchive {
 public:
  MemoryArchive() = default;
  explicit MemoryArchive(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}
  MemoryArchive(const uint8_t* data, std::size_t size) : bytes_(data, data + size) {}

  void WriteBytes(const void* data, std::size_t size) override {
    const auto* p = static_cast<const uint8_t*>(data);
    bytes_.insert(bytes_.end(), p, p + size);
  }

  void ReadBytes(void* data, std::size_t size) override {
    if (size > bytes_.size() - readPos_) throw ArchiveFormatError("read past the end");
    std::memcpy(data, bytes_.data() + readPos_, size);
    readPos_ += size;
  }

  [[noreturn]] void FailBadFormat(const char* why) override { throw ArchiveFormatError(why); }

  const std::vector<uint8_t>& Bytes() const { return bytes_; }
  std::size_t Unread() const { return bytes_.size() - readPos_; }

 private:
  std::vector<uint8_t> bytes_;
  std::size_t readPos_ = 0;
};

}  // namespace penmoor
