// FileSink: a ByteSink on an open file descriptor that Finish flushes to
// the disk (fsync). It does not close the descriptor.
#pragma once

#include <string>
#include <utility>

#include "platform/storage/byte_sink.h"

namespace penmoor {

class FileSink : public ByteSink {
 public:
  FileSink(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}

  void Write(const std::uint8_t* data, std::size_t size) override;
  void Finish() override;

 private:
  int fd_;
  std::string path_;
};

}  // namespace penmoor
