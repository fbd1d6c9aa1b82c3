// A compound-file stream as an archive's ByteStream. Storage failures
// become the framework's file exception, naming the stream.
#pragma once

#include <cstddef>
#include <string>
#include <utility>

#include "platform/framework/byte_stream.h"
#include "platform/framework/exceptions.h"
#include "platform/storage/storage_error.h"
#include "platform/storage/stream.h"

namespace penmoor {

class StorageByteStream : public ByteStream {
 public:
  StorageByteStream(Stream& stream, std::string name) : stream_(stream), name_(std::move(name)) {}

  std::size_t Read(void* data, std::size_t size) override {
    try {
      return stream_.Read(data, size);
    } catch (const StorageError&) {
      throw FileException(FileException::Cause::kGeneric, name_);
    }
  }
  void Write(const void* data, std::size_t size) override {
    try {
      stream_.Write(data, size);
    } catch (const StorageError&) {
      throw FileException(FileException::Cause::kGeneric, name_);
    }
  }

 private:
  Stream& stream_;
  std::string name_;
};

}  // namespace penmoor
