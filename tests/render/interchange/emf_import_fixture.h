// Imports metafiles built in the test into a root shape and reads the new
// objects back: shapes as a summary of their lines and fills, texts and
// bitmaps as themselves, in the order the records made them.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "model/objects/pic_bitmap.h"
#include "model/objects/pic_shape.h"
#include "model/text/pic_text.h"
#include "platform/metafile/enh_metafile.h"
#include "platform/metafile/metafile_builder.h"
#include "render/interchange/emf_import.h"
#include "tests/support/planar_fixtures.h"

namespace penmoor {

struct ShapeSummary {
  int edges = 0;
  int lineEdges = 0;
  int filledSides = 0;  // half-edges with a fill
  int edgesFilledBothSides = 0;
  std::set<uint32_t> lineColours;
  std::set<int16_t> lineWidths;
  std::set<uint32_t> fillColours;
  Rect bounds{};
};

inline ShapeSummary Summarize(const CPicShape& shape) {
  ShapeSummary s;
  Rect::SetEmpty(s.bounds);
  shape.GetBounds(s.bounds, true);
  for (Edge* e : MapEdges(shape.map)) {
    ++s.edges;
    if (HasStyle(e->line)) {
      ++s.lineEdges;
      LineStyle line;
      GetLineStyle(shape.map, e->line, line);
      s.lineColours.insert(line.colour);
      s.lineWidths.insert(line.width);
    }
    int sides = 0;
    for (const HalfEdge& h : e->half) {
      if (!HasStyle(h.fill)) continue;
      ++sides;
      FillStyle fill;
      GetFillStyle(shape.map, h.fill, fill);
      s.fillColours.insert(fill.colour);
    }
    s.filledSides += sides;
    s.edgesFilledBothSides += sides == 2;
  }
  return s;
}

// The frame is 10 mm square on a reference device of 0.01 mm pixels, so
// under MM_TEXT a record unit is 0.01 mm; the import maps the frame onto
// 1000 twips, making a record unit one twip.
inline constexpr RECTL32 kTestFrame{0, 0, 1000, 1000};

class EmfImportTest : public ::testing::Test {
 protected:
  ~EmfImportTest() override { root->Delete(); }
  // A fresh, empty target for the next case of a table.
  void Reset() {
    root->Delete();
    root = new CPicShape();
  }

  static EmfBuilder Builder() { return EmfBuilder(kTestFrame); }

  // The objects made, oldest (backmost) first.
  std::vector<CPicObj*> Import(const std::vector<uint8_t>& bytes, const Rect& target = {0, 1000, 0, 1000}) {
    std::optional<EnhMetaFile> file = EnhMetaFile::FromBytes(bytes);
    EXPECT_TRUE(file.has_value());
    if (!file) return {};
    const RECTL32& f = file->Header().rclFrame;
    ImportEnhMetaFile(*file, *root, target, RECT{f.left, f.top, f.right, f.bottom});
    std::vector<CPicObj*> made;
    for (CPicObj* o = root->backmost; o != nullptr; o = o->front) made.push_back(o);
    return made;
  }

  std::vector<ShapeSummary> Shapes(const std::vector<uint8_t>& bytes) {
    std::vector<ShapeSummary> out;
    for (CPicObj* o : Import(bytes)) {
      auto* shape = dynamic_cast<CPicShape*>(o);
      EXPECT_NE(shape, nullptr) << "only shapes expected";
      if (shape) out.push_back(Summarize(*shape));
    }
    return out;
  }

  CPicShape* root = new CPicShape();
};

inline constexpr uint32_t kRed = 0x0000FF;   // COLORREF
inline constexpr uint32_t kOpaqueRed = 0xFF0000FF;
inline constexpr uint32_t kBlue = 0xFF0000;
inline constexpr uint32_t kOpaqueBlue = 0xFFFF0000;

inline const std::vector<Point> kSquare{{100, 100}, {500, 100}, {500, 500}, {100, 500}};

inline void ExpectNear(const Rect& got, const Rect& want, int32_t tolerance, const std::string& what) {
  EXPECT_NEAR(got.xmin, want.xmin, tolerance) << what;
  EXPECT_NEAR(got.xmax, want.xmax, tolerance) << what;
  EXPECT_NEAR(got.ymin, want.ymin, tolerance) << what;
  EXPECT_NEAR(got.ymax, want.ymax, tolerance) << what;
}

}  // namespace penmoor
