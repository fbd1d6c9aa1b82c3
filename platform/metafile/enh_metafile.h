// EnhMetaFile: the bytes of an enhanced metafile, checked once when it is
// made, so that everything reading it afterwards may take each record's
// size for granted: the header lies within the file, and every record's
// size is at least 8, a multiple of 4 and within the file. Fields inside
// a record are checked by whoever reads them (EmfRecord's accessors).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/metafile/emf_format.h"
#include "platform/metafile/wmf_format.h"

namespace penmoor {

// One record: its type and its bytes from the type field on.
struct EmfRecord {
  uint32_t type;
  MetaBytes bytes;

  size_t Size() const { return bytes.size(); }
  // True when [offset, offset + length) lies within the record; offset
  // and length come from the record itself, so both are checked wide.
  bool Holds(uint64_t offset, uint64_t length) const {
    return offset <= bytes.size() && length <= bytes.size() - offset;
  }
};

class EnhMetaFile {
 public:
  // A metafile when the bytes hold a valid header and a chain of valid
  // records (ending at EMR_EOF or the end of the bytes); nothing otherwise.
  // An empty frame is replaced by the bounds (in 0.01 mm of the reference
  // device); a file whose frame and bounds are both empty is refused.
  static std::optional<EnhMetaFile> FromBytes(std::vector<uint8_t> bytes);
  static std::optional<EnhMetaFile> Load(const std::string& path);

  const EmfHeader& Header() const { return header_; }
  const std::vector<uint8_t>& Bytes() const { return bytes_; }
  // Every record, the header first.
  const std::vector<EmfRecord>& Records() const { return records_; }

  // Copies share nothing with the original: records point into bytes_.
  EnhMetaFile(const EnhMetaFile& other);
  EnhMetaFile& operator=(const EnhMetaFile& other);
  EnhMetaFile(EnhMetaFile&&) = default;
  EnhMetaFile& operator=(EnhMetaFile&&) = default;

 private:
  EnhMetaFile() = default;
  void IndexRecords(const std::vector<size_t>& offsets);

  std::vector<uint8_t> bytes_;
  EmfHeader header_;
  std::vector<EmfRecord> records_;
};

// The old-to-enhanced step: the records of a Windows metafile (its
// 18-byte header first, as after a placeable header) drawn into an
// enhanced metafile whose frame the picture description gives (extents in
// 0.01 mm; for other map modes the metafile's own extents). Nothing when
// the metafile's header is not valid or the picture's size is zero,
// negative or absurd.
std::optional<EnhMetaFile> ConvertWindowsMetaFile(std::span<const uint8_t> records,
                                                  const MetaFilePicture& picture);

}  // namespace penmoor
