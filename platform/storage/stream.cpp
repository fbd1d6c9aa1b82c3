/*
 * Reads and writes a stream through the byte vector of its shared node, which BytesOf loads on the
 * first non-empty Read or Write, while each handle moves its own position. Handles on one node
 * therefore see each other's writes at once.
 */
#include "platform/storage/stream.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/storage/storage_error.h"
#include "platform/storage/storage_nodes.h"

namespace penmoor {

Stream::Stream(std::shared_ptr<StreamNode> node, std::shared_ptr<FileContext> file, bool writable)
    : node_(std::move(node)), file_(std::move(file)), writable_(writable) {}

std::size_t Stream::Read(void* data, std::size_t size) {
  if (size == 0) return 0;  // data may be null then
  const std::vector<std::uint8_t>& bytes = BytesOf(*node_, *file_);
  // Also keeps the subtraction below from wrapping after a seek past the end.
  if (position_ >= bytes.size()) return 0;
  const std::size_t count = std::min<std::uint64_t>(size, bytes.size() - position_);
  std::memcpy(data, bytes.data() + position_, count);
  position_ += count;
  return count;
}

void Stream::Write(const void* data, std::size_t size) {
  if (!writable_) throw StorageError(file_->path, "stream opened for reading only");
  if (size == 0) return;  // data may be null then
  std::vector<std::uint8_t>& bytes = BytesOf(*node_, *file_);
  const std::uint64_t end = position_ + size;
  // With 4 bytes stored, writing 2 at position 10 resizes to 12 and leaves zeros at 4 to 9.
  if (end > bytes.size()) bytes.resize(end);
  std::memcpy(bytes.data() + position_, data, size);
  position_ = end;
}

std::uint64_t Stream::Seek(std::int64_t offset, SeekOrigin origin) {
  std::int64_t base = 0;
  if (origin == SeekOrigin::kCurrent) base = static_cast<std::int64_t>(position_);
  if (origin == SeekOrigin::kEnd) base = static_cast<std::int64_t>(Size());
  // At position 10 an offset of -10 goes to 0 and -11 throws.
  if (offset < -base) throw StorageError(file_->path, "seek before the start of a stream");
  position_ = static_cast<std::uint64_t>(base + offset);
  return position_;
}

std::uint64_t Stream::Size() const { return SizeOf(*node_); }

}  // namespace penmoor
