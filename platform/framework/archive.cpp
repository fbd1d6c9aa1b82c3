// The archive's buffered byte transfer.
#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/framework/archive.h"
#include "platform/framework/exceptions.h"

namespace penmoor {

Archive::Archive(ByteStream& stream, Mode mode) : stream_(stream), mode_(mode) {}

void Archive::WriteBytes(const void* data, std::size_t size) {
  assert(IsStoring() && "a loading archive cannot write");
  const auto* p = static_cast<const uint8_t*>(data);
  while (size != 0) {
    // Emptied only when more bytes are waiting, so a buffer filled exactly stays put until the
    // next write or Close. On an empty buffer, 600 bytes go in as 512, one flush, then 88 left
    // behind.
    if (bufferPos_ == kArchiveBufferSize) Flush();
    const std::size_t n = std::min(size, kArchiveBufferSize - bufferPos_);
    std::memcpy(buffer_ + bufferPos_, p, n);
    bufferPos_ += n;
    p += n;
    size -= n;
  }
}

void Archive::ReadBytes(void* data, std::size_t size) {
  assert(IsLoading() && "a storing archive cannot read");
  auto* p = static_cast<uint8_t*>(data);
  while (size != 0) {
    // Refilled only while bytes are still wanted, so a read that ends exactly at the end of the
    // data does not throw.
    if (bufferPos_ == bufferEnd_) FillBuffer();
    const std::size_t n = std::min(size, bufferEnd_ - bufferPos_);
    std::memcpy(p, buffer_ + bufferPos_, n);
    bufferPos_ += n;
    p += n;
    size -= n;
  }
}

void Archive::FailBadFormat(const char* why) {
  throw ArchiveException(ArchiveException::Cause::kGeneric, why);
}

void Archive::FillBuffer() {
  bufferPos_ = 0;
  bufferEnd_ = stream_.Read(buffer_, kArchiveBufferSize);
  if (bufferEnd_ == 0) {
    throw ArchiveException(ArchiveException::Cause::kEndOfFile, "the data ends inside a record");
  }
}

void Archive::Flush() {
  // When loading, bufferPos_ is the read position, so Flush must leave it alone. Storing, it is
  // reset only after Write returns.
  if (IsStoring() && bufferPos_ != 0) {
    stream_.Write(buffer_, bufferPos_);
    bufferPos_ = 0;
  }
}

void Archive::Close() { Flush(); }

}  // namespace penmoor
