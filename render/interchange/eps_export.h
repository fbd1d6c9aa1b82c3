// EPS export: a group as an Encapsulated PostScript file in the DOS EPS
// binary layout, a 30-byte header, the PostScript text (CR LF line ends)
// and a Windows metafile preview of the same drawing.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

namespace penmoor {

class CPicObj;

inline constexpr uint32_t kEpsMagic = 0xC6D3D0C5;
inline constexpr std::size_t kEpsHeaderSize = 30;

struct EpsOptions {
  std::string title;            // the file's full path
  bool cmyk = false;            // colours as CMYK
  std::time_t created = 0;      // the creation date written, local time
};

struct EpsFile {
  std::vector<uint8_t> bytes;
  bool hasPreview = false;  // false: the header says no metafile
};

// The file's bytes. A drawing whose preview cannot be made still gets its
// header, with metafile offset and length 0.
EpsFile EpsFileBytes(const CPicObj& group, const EpsOptions& options);

enum class EpsResult { kWritten, kWrittenWithoutPreview, kFailed };
// Written beside and renamed into place, so a failure keeps any older file.
EpsResult ExportEpsFile(const std::string& path, const CPicObj& group, const EpsOptions& options);

}  // namespace penmoor
