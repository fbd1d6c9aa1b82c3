// Drawings for the metafile tests and walks over the records written.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "model/objects/pic_shape.h"
#include "platform/metafile/enh_metafile.h"
#include "platform/metafile/little_endian.h"
#include "platform/metafile/wmf_format.h"
#include "tests/support/planar_fixtures.h"

namespace penmoor {

inline constexpr uint32_t kStyleRed = 0xFF0000FF;
inline constexpr uint32_t kStyleBlue = 0xFFFF0000;

// A shape of closed squares in twips, filled with the colours and
// outlined black (20 twips), placed as the editor draws them.
struct SquareSpec {
  int32_t left, top, size;
  uint32_t colour;
};

inline CPicShape* SquaresShape(const std::vector<SquareSpec>& squares) {
  auto* shape = new CPicShape();
  const uint16_t line = SolidLine(shape->map, 20, 0xFF000000);
  for (const SquareSpec& s : squares) {
    const uint16_t fill = SolidFill(shape->map, s.colour);
    const int32_t r = s.left + s.size, b = s.top + s.size;
    const std::string path = std::to_string(s.left) + "," + std::to_string(s.top) + " " + std::to_string(r) + "," +
                             std::to_string(s.top) + " " + std::to_string(r) + "," + std::to_string(b) + " " +
                             std::to_string(s.left) + "," + std::to_string(b) + " " + std::to_string(s.left) + "," +
                             std::to_string(s.top);
    // Clockwise on the screen: the inside is on the right.
    EXPECT_EQ(AddStroke(shape->map, path, {line, 0, fill}), 0);
  }
  CommitEdit(shape->map);
  return shape;
}

// A red square of an inch at (1440, 1440) and a blue one of half an inch
// beside it.
inline CPicShape* RedAndBlueSquares() {
  return SquaresShape({{1440, 1440, 1440, kStyleRed}, {3600, 1440, 720, kStyleBlue}});
}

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
