// A DXF file as read: the header's extents, the blocks by name and the
// entities of the drawing, each entity with the group values the import
// uses. Reading the whole file first lets inserts name blocks in any
// order and lets the extents come from the entities when the header has
// none.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace penmoor {

enum class DxfKind : uint8_t { kLine, kCircle, kArc, kText, kPolyline, kInsert };

struct DxfVertex {
  double x, y;
  double bulge;
};

struct DxfEntity {
  DxfKind kind = DxfKind::kLine;
  // Codes 10/20 and 11/21.
  double x = 0, y = 0, x2 = 0, y2 = 0;
  double r40 = 0;       // radius, text height, polyline width
  double r41 = 1;       // text width factor, insert x scale
  double r42 = 0;       // vertex bulge, insert y scale
  double r44 = 0, r45 = 0;  // insert column and row spacing
  double r50 = 0, r51 = 0;  // angles in degrees
  int16_t colour = 0;   // 62
  int16_t flags = 0;    // 70: closed polyline, insert column count
  int16_t i71 = 1;      // insert row count
  int16_t i72 = 0, i73 = 0;  // text justification
  std::string text;     // 1
  std::string name;     // 2: block name
  std::string style;    // 7
  std::vector<DxfVertex> vertices;
};

struct DxfBlock {
  double baseX = 0, baseY = 0;
  std::vector<DxfEntity> entities;
};

struct DxfExtents {
  double minX, minY, maxX, maxY;
};

struct DxfDocument {
  std::optional<double> extMinX, extMinY, extMaxX, extMaxY;
  std::map<std::string, DxfBlock> blocks;
  std::vector<DxfEntity> entities;
  // Entities read but not drawn, by name.
  std::map<std::string, int32_t> skipped;
  // A group could not be read: the rest of the file is missing.
  bool malformed = false;
};

}  // namespace penmoor
