// The PostScript section of an EPS file: all of a plain file, or the
// part a DOS EPS binary header points to (whose metafile or TIFF preview
// follows it and is no PostScript).
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "render/interchange/eps_export.h"

namespace penmoor {

struct EpsSection {
  int64_t offset = 0;
  int64_t length = 0;
};

// From a file of fileSize bytes whose first bytes are header (at least
// kEpsHeaderSize of them, else the file is plain): the section the
// header names, cut at the end of the file; nothing when it starts past
// the end. A file without the magic is all PostScript.
std::optional<EpsSection> FindEpsSection(const uint8_t* header, int64_t headerSize, int64_t fileSize);

// Reads only the PostScript section of a stream: the stream itself,
// rewound, for a plain file, else a memory stream of the section, which
// lives as long as this object.
class EpsSectionStream {
 public:
  explicit EpsSectionStream(std::FILE* file);
  ~EpsSectionStream();
  EpsSectionStream(const EpsSectionStream&) = delete;
  EpsSectionStream& operator=(const EpsSectionStream&) = delete;

  // Null when the header names no section inside the file.
  std::FILE* Get() const { return stream_; }

 private:
  std::string bytes_;
  std::FILE* memory_ = nullptr;
  std::FILE* stream_ = nullptr;
};

}  // namespace penmoor
