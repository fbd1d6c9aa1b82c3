// DXF files written in the tests as lists of groups, imported into a root
// shape, and the imported objects read back.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "model/objects/pic_shape.h"
#include "model/text/pic_text.h"
#include "render/interchange/dxf_import.h"
#include "tests/support/planar_fixtures.h"

namespace penmoor {

using DxfGroups = std::vector<std::pair<int, std::string>>;

inline DxfGroups operator+(DxfGroups a, const DxfGroups& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

inline std::string DxfLines(const DxfGroups& groups) {
  std::string text;
  for (const auto& [code, value] : groups) text += std::to_string(code) + "\r\n" + value + "\r\n";
  return text;
}

inline const DxfGroups kDxfSquareExtents{{9, "$EXTMIN"}, {10, "0"}, {20, "0"},
                                         {9, "$EXTMAX"}, {10, "100"}, {20, "100"}};

// A file of a HEADER, a BLOCKS section (each block from its BLOCK to its
// ENDBLK) and an ENTITIES section.
inline std::string DxfFile(const DxfGroups& entities, const DxfGroups& blocks = {},
                           const DxfGroups& header = kDxfSquareExtents) {
  return DxfLines(DxfGroups{{0, "SECTION"}, {2, "HEADER"}} + header +
                  DxfGroups{{0, "ENDSEC"}, {0, "SECTION"}, {2, "BLOCKS"}} + blocks +
                  DxfGroups{{0, "ENDSEC"}, {0, "SECTION"}, {2, "ENTITIES"}} + entities +
                  DxfGroups{{0, "ENDSEC"}, {0, "EOF"}});
}

inline DxfGroups DxfLine(double x0, double y0, double x1, double y1, int colour = 7) {
  return {{0, "LINE"},
          {8, "0"},
          {62, std::to_string(colour)},
          {10, std::to_string(x0)},
          {20, std::to_string(y0)},
          {11, std::to_string(x1)},
          {21, std::to_string(y1)}};
}

struct DxfImported {
  DxfImportResult result;
  CPicShape* shape = nullptr;  // the new shape, or null
};

// Reads a file's bytes through a temporary stream.
inline DxfImportResult ImportDxfText(const std::string& text, CPicObj* target, const Point* origin) {
  std::FILE* stream = std::tmpfile();
  std::fwrite(text.data(), 1, text.size(), stream);
  DxfImportResult result = ImportDxfFile(stream, target, origin);
  std::fclose(stream);
  return result;
}

inline Rect BoundsOf(const CPicObj& object) {
  Rect bounds;
  Rect::SetEmpty(bounds);
  object.GetBounds(bounds, true);
  return bounds;
}

// The objects inside an object, backmost first.
inline std::vector<CPicObj*> Children(const CPicObj& parent) {
  std::vector<CPicObj*> out;
  for (CPicObj* c = parent.backmost; c != nullptr; c = c->front) out.push_back(c);
  return out;
}

class DxfImportTest : public ::testing::Test {
 protected:
  ~DxfImportTest() override { root->Delete(); }

  DxfImported Import(const std::string& text, Point origin = {0, 0}) {
    root->Delete();
    root = new CPicShape();
    DxfImported out;
    out.result = ImportDxfText(text, root, &origin);
    out.shape = dynamic_cast<CPicShape*>(root->frontmost);
    return out;
  }

  CPicShape* root = new CPicShape();
};

}  // namespace penmoor
