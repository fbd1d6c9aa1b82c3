// Glyph outlines in the native record form: synthetic FreeType outlines
// written in a small notation check each kind of contour, and the
// Liberation faces check real glyphs end to end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "platform/fonts/font_face.h"
#include "platform/fonts/outline_convert.h"

namespace penmoor {
namespace {

constexpr int32_t kOne = 0x10000;  // 16.16

// A synthetic outline from "x,y tag ..." with tag o (on), q (conic
// control) or c (cubic control), contours separated by "|".
struct SyntheticOutline {
  std::vector<FT_Vector> points;
  std::vector<char> tags;
  std::vector<short> ends;
  FT_Outline outline{};

  explicit SyntheticOutline(const std::string& text) {
    std::istringstream in(text);
    std::string word;
    while (in >> word) {
      if (word == "|") {
        ends.push_back(static_cast<short>(points.size() - 1));
        continue;
      }
      FT_Vector p;
      char tag;
      std::sscanf(word.c_str(), "%ld,%ld%c", &p.x, &p.y, &tag);
      points.push_back(p);
      tags.push_back(tag == 'o' ? FT_CURVE_TAG_ON : tag == 'q' ? FT_CURVE_TAG_CONIC : FT_CURVE_TAG_CUBIC);
    }
    ends.push_back(static_cast<short>(points.size() - 1));
    outline.n_contours = static_cast<short>(ends.size());
    outline.n_points = static_cast<short>(points.size());
    outline.points = points.data();
    outline.tags = tags.data();
    outline.contours = ends.data();
  }
};

// One font unit per caller unit.
const FontScale kUnitScale = FontScale::For(2048, 0, 2048, 1000);

// Writes each contour as "start ; L x,y x,y ; Q x,y x,y" in whole units,
// y as stored (downward), contours separated by " |".
std::string Describe(const GlyphOutline& outline) {
  std::ostringstream out;
  auto point = [&out](Point p) { out << ' ' << p.x / kOne << ',' << p.y / kOne; };
  for (const GlyphContour& contour : outline.contours) {
    if (&contour != &outline.contours.front()) out << " |";
    point(contour.start);
    for (const GlyphRecord& r : contour.records) {
      out << (r.kind == GlyphRecord::Kind::kLine ? " ; L" : " ; Q");
      for (Point p : r.points) point(p);
    }
  }
  return out.str();
}

TEST(ConvertOutline, QuadraticContoursKeepTheirPoints) {
  struct Case {
    const char* outline;
    const char* expected;
  } cases[] = {
      // Straight sides: one line record; the closing side is implied.
      {"0,0o 10,0o 10,10o 0,10o", " 0,0 ; L 10,0 10,-10 0,-10"},
      // Controls between on-curve points: each spline ends on a point.
      {"0,0o 10,0q 10,10o 0,10q", " 0,0 ; Q 10,0 10,-10 ; Q 0,-10 0,0"},
      // Starting on a control: the contour starts at the last point.
      {"10,0q 10,10o 0,10o 0,0o", " 0,0 ; Q 10,0 10,-10 ; L 0,-10"},
      // Only controls: the start is implied halfway between last and
      // first, and one spline goes all the way round.
      {"0,0q 10,0q 10,10q 0,10q", " 0,-5 ; Q 0,0 10,0 10,-10 0,-10 0,-5"},
      // A lone point is a contour with no records.
      {"3,4o", " 3,-4"},
      // Two contours.
      {"0,0o 4,0o 4,4o | 1,1o 1,2o 2,1o", " 0,0 ; L 4,0 4,-4 | 1,-1 ; L 1,-2 2,-1"},
  };
  for (const Case& c : cases) {
    SyntheticOutline synthetic(c.outline);
    GlyphOutline out;
    ASSERT_TRUE(ConvertOutline(synthetic.outline, kUnitScale, out)) << c.outline;
    EXPECT_EQ(Describe(out), c.expected) << c.outline;
  }
}

TEST(ConvertOutline, CubicPiecesBecomeQuadraticSplinesEndingOnTheCubicsEnd) {
  SyntheticOutline synthetic("0,0o 0,600c 1000,600c 1000,0o 500,-300o");
  GlyphOutline out;
  ASSERT_TRUE(ConvertOutline(synthetic.outline, kUnitScale, out));
  ASSERT_EQ(out.contours.size(), 1u);
  const GlyphContour& contour = out.contours[0];
  ASSERT_GE(contour.records.size(), 2u);
  const GlyphRecord& last = contour.records.back();
  EXPECT_EQ(last.kind, GlyphRecord::Kind::kLine);
  ASSERT_EQ(last.points.size(), 1u);
  EXPECT_EQ(last.points[0], (Point{500 * kOne, 300 * kOne}));
  // Every curved record is a chain of single-control quadratics that
  // reaches (1000, 0) exactly and climbs no higher than the cubic (450).
  const GlyphRecord& joint = contour.records[contour.records.size() - 2];
  EXPECT_EQ(joint.points.back(), (Point{1000 * kOne, 0}));
  for (std::size_t i = 0; i + 1 < contour.records.size(); ++i) {
    EXPECT_EQ(contour.records[i].kind, GlyphRecord::Kind::kQSpline);
    EXPECT_EQ(contour.records[i].points.size(), 2u);
    EXPECT_GE(contour.records[i].points.back().y, -451 * kOne);
  }
}

TEST(ConvertOutline, RefusesDamagedContoursAndPointsBeyond16Dot16) {
  SyntheticOutline damaged("0,0o 10,0o 10,10o");
  damaged.ends[0] = 5;  // past the last point
  GlyphOutline out;
  EXPECT_FALSE(ConvertOutline(damaged.outline, kUnitScale, out));
  EXPECT_TRUE(out.contours.empty());

  // 2048 units at a height of 40000 are 40000 units: beyond 32767.
  SyntheticOutline big("0,0o 2048,0o 2048,2048o");
  EXPECT_FALSE(ConvertOutline(big.outline, FontScale::For(40000, 0, 2048, 1000), out));
  EXPECT_TRUE(out.contours.empty());
  EXPECT_TRUE(ConvertOutline(big.outline, FontScale::For(30000, 0, 2048, 1000), out));
}

std::unique_ptr<FontFace> OutlineFace(const char* name) {
  FontRequest request;
  request.faceName = name;
  request.height = 2048;
  return FontFace::Open(request);
}

// Twice the area enclosed by a contour's points taken as a polygon: the
// sign tells the direction.
int64_t PolygonArea2(const GlyphContour& contour) {
  std::vector<Point> points{contour.start};
  for (const GlyphRecord& r : contour.records) points.insert(points.end(), r.points.begin(), r.points.end());
  int64_t area = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Point a = points[i], b = points[(i + 1) % points.size()];
    area += (static_cast<int64_t>(a.x) * b.y - static_cast<int64_t>(b.x) * a.y) >> 16;
  }
  return area;
}

TEST(FontFaceOutline, LetterOHasTwoOppositeQuadraticContoursAboveTheBaseline) {
  for (const char* name : {"Arial", "Times New Roman"}) {
    auto face = OutlineFace(name);
    ASSERT_NE(face, nullptr);
    GlyphOutline o;
    ASSERT_TRUE(face->Outline('o', o)) << name;
    ASSERT_EQ(o.contours.size(), 2u) << name;
    EXPECT_LT(PolygonArea2(o.contours[0]) ^ PolygonArea2(o.contours[1]), 0)
        << name << ": the counter must run against the outer contour";
    int32_t top = 0;
    for (const GlyphContour& contour : o.contours) {
      bool curved = false;
      for (const GlyphRecord& r : contour.records) {
        if (r.kind == GlyphRecord::Kind::kQSpline) {
          curved = true;
          EXPECT_GE(r.points.size(), 2u) << name;
        }
        for (Point p : r.points) {
          top = std::min(top, p.y);
          EXPECT_GE(p.x, 0);
          EXPECT_LE(p.x, face->Advance('o') * kOne);
        }
      }
      EXPECT_TRUE(curved) << name;
    }
    // The x-height is about 1000 units up, and up is negative y.
    EXPECT_LT(top, -900 * kOne) << name;
    EXPECT_GT(top, -1200 * kOne) << name;
  }
}

TEST(FontFaceOutline, StraightAndBlankGlyphs) {
  auto face = OutlineFace("Arial");
  ASSERT_NE(face, nullptr);
  GlyphOutline i;
  ASSERT_TRUE(face->Outline('I', i));
  ASSERT_EQ(i.contours.size(), 1u);
  ASSERT_EQ(i.contours[0].records.size(), 1u);
  EXPECT_EQ(i.contours[0].records[0].kind, GlyphRecord::Kind::kLine);
  EXPECT_EQ(i.contours[0].records[0].points.size(), 3u) << "four corners, the last side implied";

  GlyphOutline space;
  EXPECT_TRUE(face->Outline(' ', space));
  EXPECT_TRUE(space.contours.empty());
}

TEST(FontFaceOutline, ScalesWithTheHeight) {
  auto full = OutlineFace("Arial");
  FontRequest half;
  half.faceName = "Arial";
  half.height = 1024;
  auto halfFace = FontFace::Open(half);
  ASSERT_NE(full, nullptr);
  ASSERT_NE(halfFace, nullptr);
  GlyphOutline a, b;
  ASSERT_TRUE(full->Outline('I', a));
  ASSERT_TRUE(halfFace->Outline('I', b));
  ASSERT_EQ(a.contours.size(), b.contours.size());
  EXPECT_EQ(b.contours[0].start.x * 2, a.contours[0].start.x);
  EXPECT_EQ(b.contours[0].records[0].points[1].y * 2, a.contours[0].records[0].points[1].y);
}

}  // namespace
}  // namespace penmoor
