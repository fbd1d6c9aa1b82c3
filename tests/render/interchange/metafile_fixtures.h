// Walks over the records of written metafiles, and the test drawings.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/metafile/enh_metafile.h"
#include "platform/metafile/little_endian.h"
#include "platform/metafile/wmf_format.h"
#include "tests/render/interchange/square_drawings.h"

namespace penmoor {

// The Windows metafile's records after the placeable header: function
// and parameter bytes.
struct WmfRecord {
  uint16_t function;
  std::vector<uint8_t> params;
};

inline std::vector<WmfRecord> WmfRecords(const std::vector<uint8_t>& file, size_t start) {
  std::vector<WmfRecord> records;
  const MetaBytes bytes(file);
  for (size_t at = start + kWmfHeaderSize; at + kWmfRecordPrefix <= file.size();) {
    const size_t size = size_t{GetU32(bytes, at)} * 2;
    if (size < kWmfRecordPrefix || at + size > file.size()) {
      ADD_FAILURE() << "record at " << at << " overruns the file";
      break;
    }
    records.push_back({GetU16(bytes, at + 4), std::vector<uint8_t>(file.begin() + at + 6, file.begin() + at + size)});
    at += size;
  }
  return records;
}

// How many records of each type.
inline std::map<uint32_t, int> EmfRecordCounts(const EnhMetaFile& metafile) {
  std::map<uint32_t, int> counts;
  for (const EmfRecord& r : metafile.Records()) ++counts[r.type];
  return counts;
}

}  // namespace penmoor
