/*
 * Finds the PostScript inside an EPS file and offers it as a FILE stream. EpsSectionStream
 * measures the file, rewinds, reads the header, and then either lends the caller's own stream or
 * copies the section into bytes_ and opens memory_ over it.
 */
#include "render/interchange/eps_section.h"

#include <algorithm>

namespace penmoor {
namespace {

uint32_t ReadLe32(const uint8_t* p) {
  return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

int64_t FileSize(std::FILE* stream) {
  if (std::fseek(stream, 0, SEEK_END) != 0) return -1;
  return std::ftell(stream);
}

}  // namespace

std::optional<EpsSection> FindEpsSection(const uint8_t* header, int64_t headerSize, int64_t fileSize) {
  if (headerSize < int64_t(kEpsHeaderSize) || ReadLe32(header) != kEpsMagic) return EpsSection{0, fileSize};
  const int64_t offset = ReadLe32(header + 4);
  const int64_t length = ReadLe32(header + 8);
  // offset is never negative, so a fileSize of -1 from a failed seek also ends here.
  if (offset >= fileSize) return std::nullopt;
  // Offset 30 and length 1000 in a file of 500 bytes give a length of 470.
  return EpsSection{offset, std::min(length, fileSize - offset)};
}

EpsSectionStream::EpsSectionStream(std::FILE* file) {
  const int64_t size = FileSize(file);
  std::rewind(file);
  uint8_t header[kEpsHeaderSize];
  const size_t read = std::fread(header, 1, sizeof header, file);
  std::rewind(file);
  if (read < sizeof header || ReadLe32(header) != kEpsMagic) {
    stream_ = file;
    return;
  }
  const std::optional<EpsSection> section = FindEpsSection(header, int64_t(read), size);
  if (!section || section->length == 0 || std::fseek(file, long(section->offset), SEEK_SET) != 0) return;
  bytes_.resize(static_cast<size_t>(section->length));
  // A short read shrinks bytes_ before fmemopen takes its address; bytes_ must not change
  // afterwards.
  bytes_.resize(std::fread(bytes_.data(), 1, bytes_.size(), file));
  if (bytes_.empty()) return;
  memory_ = fmemopen(bytes_.data(), bytes_.size(), "rb");
  stream_ = memory_;
}

EpsSectionStream::~EpsSectionStream() {
  // Only the memory stream is owned; a plain file stays open for the caller.
  if (memory_ != nullptr) std::fclose(memory_);
}

}  // namespace penmoor
