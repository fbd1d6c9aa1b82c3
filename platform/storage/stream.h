// Stream: a handle on one named stream of a compound file, with its own
// position. Writes change the in-memory copy; the file changes on commit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace penmoor {

struct FileContext;
struct StreamNode;

enum class SeekOrigin { kBegin, kCurrent, kEnd };

class Stream {
 public:
  Stream(std::shared_ptr<StreamNode> node, std::shared_ptr<FileContext> file, bool writable);

  // Copies up to size bytes from the position; fewer at the end.
  std::size_t Read(void* data, std::size_t size);
  // Writes at the position, growing the stream (a gap reads as zeros).
  void Write(const void* data, std::size_t size);
  // Moves the position and returns it; before the start is an error, past
  // the end is allowed.
  std::uint64_t Seek(std::int64_t offset, SeekOrigin origin);
  std::uint64_t Position() const { return position_; }
  std::uint64_t Size() const;

 private:
  std::shared_ptr<StreamNode> node_;
  std::shared_ptr<FileContext> file_;
  bool writable_;
  std::uint64_t position_ = 0;
};

}  // namespace penmoor
