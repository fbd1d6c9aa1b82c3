// DXF export: the file's fixed layout, polylines cut at 190 vertices,
// the colour index of outlines and fills, text heights and width factors.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <vector>

#include "model/geometry/path.h"
#include "model/text/text_style.h"
#include "render/interchange/dxf_colors.h"
#include "render/interchange/dxf_export.h"
#include "render/interchange/dxf_renderer.h"
#include "tests/render/interchange/square_drawings.h"

namespace penmoor {
namespace {

using Groups = std::vector<std::pair<std::string, std::string>>;

// The file's groups; every line must end in CR LF.
Groups GroupsOf(const std::string& text) {
  Groups groups;
  std::vector<std::string> lines;
  for (size_t start = 0; start < text.size();) {
    const size_t end = text.find("\r\n", start);
    EXPECT_NE(end, std::string::npos) << "a line without CR LF";
    // Leaving the loop matters: npos + 2 wraps to 1, and the scan would start over without end.
    if (end == std::string::npos) break;
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  // Pairs code and value lines by position. Empty lines were kept above, as an empty value, such
  // as the one after code 4 in STYLE, would otherwise shift the pairs behind it. An odd last line
  // is dropped.
  for (size_t i = 0; i + 1 < lines.size(); i += 2) groups.push_back({lines[i], lines[i + 1]});
  return groups;
}

// The groups of the ENTITIES section.
Groups EntityGroups(const std::string& text) {
  Groups groups = GroupsOf(text);
  // Starting here keeps the tables out of the counts: the layers carry code 62 as well. Without
  // the section the result is empty.
  const auto start = std::find(groups.begin(), groups.end(), std::pair<std::string, std::string>{"2", "ENTITIES"});
  EXPECT_NE(start, groups.end());
  return Groups(start, groups.end());
}

// The value lines of the given code, in order.
std::vector<std::string> Values(const Groups& groups, const std::string& code) {
  std::vector<std::string> out;
  for (const auto& [c, v] : groups)
    if (c == code) out.push_back(v);
  return out;
}

TEST(DxfColors, IndicesAndNearestIndices) {
  // The last two rows lie outside 1 to 255 and are expected as black.
  const struct {
    int32_t index;
    uint32_t rgb;  // 0xRRGGBB
  } table[] = {{1, 0xFF0000},  {2, 0xFFFF00},  {7, 0x000000},  {8, 0x6D6D6D},  {10, 0xFF0000},
               {11, 0xFF7F7F}, {20, 0xFF3F00}, {42, 0xA57C00}, {60, 0xBFFF00}, {250, 0x545454},
               {255, 0xFFFFFF}, {0, 0x000000}, {256, 0x000000}};
  for (const auto& c : table) {
    SCOPED_TRACE(c.index);
    const uint32_t colour = DxfColor(c.index);
    EXPECT_EQ(colour >> 24, 0xFFu);
    // Swaps red and blue, since colours keep red in the lowest byte: index 20 is 0xFF003FFF and
    // compares as 0xFF3F00.
    EXPECT_EQ(((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF), c.rgb);
  }
  EXPECT_EQ(NearestDxfColor(0xFFFFFFFF), 255);
  EXPECT_EQ(NearestDxfColor(0xFF000000), 7);
  // Every index comes back as the first index of its colour.
  for (int32_t i = 1; i < 256; ++i) EXPECT_EQ(DxfColor(NearestDxfColor(DxfColor(i))), DxfColor(i)) << i;
}

TEST(DxfExport, AnEmptyDrawingIsAnInchAtTheOriginInTheFixedLayout) {
  const std::unique_ptr<CPicShape> empty(new CPicShape());
  const std::string text = DxfFileText(*empty);
  const std::string expectedStart =
      "0\r\nSECTION\r\n2\r\nHEADER\r\n9\r\n$LTSCALE\r\n40\r\n1.0\r\n"
      "9\r\n$LIMMIN\r\n10\r\n0\r\n20\r\n0\r\n9\r\n$LIMMAX\r\n10\r\n1440\r\n20\r\n1440\r\n"
      "9\r\n$EXTMIN\r\n10\r\n0\r\n20\r\n0\r\n9\r\n$EXTMAX\r\n10\r\n1440\r\n20\r\n1440\r\n"
      "9\r\n$SNAPMODE\r\n70\r\n0\r\n9\r\n$SNAPUNIT\r\n10\r\n1.0\r\n20\r\n1.0\r\n";
  EXPECT_EQ(text.substr(0, expectedStart.size()), expectedStart);
  const std::string expectedTablesStart =
      "9\r\n$SPLINESEGS\r\n70\r\n8\r\n0\r\nENDSEC\r\n0\r\nSECTION\r\n2\r\nTABLES\r\n0\r\nTABLE\r\n2\r\nLTYPE\r\n70\r\n9\r\n"
      "0\r\nLTYPE\r\n2\r\nCONTINUOUS\r\n70\r\n64\r\n3\r\nSolid line\r\n72\r\n65\r\n73\r\n0\r\n40\r\n0.0\r\n0\r\nENDTAB\r\n"
      "0\r\nTABLE\r\n2\r\nSTYLE\r\n70\r\n5\r\n0\r\nSTYLE\r\n2\r\nROMANS\r\n70\r\n0\r\n40\r\n0.000\r\n41\r\n1.000\r\n"
      "50\r\n0.000\r\n71\r\n0\r\n42\r\n0.000\r\n3\r\nROMANS\r\n4\r\n\r\n";
  EXPECT_NE(text.find(expectedTablesStart), std::string::npos);
  const std::string expectedEnd =
      "0\r\nLAYER\r\n2\r\n10\r\n70\r\n0\r\n62\r\n7\r\n6\r\nCONTINUOUS\r\n0\r\nENDTAB\r\n0\r\nENDSEC\r\n"
      "0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\nENDSEC\r\n0\r\nEOF\r\n";
  // Without this the subtraction below would wrap on a text shorter than the expected end.
  ASSERT_GE(text.size(), expectedEnd.size());
  EXPECT_EQ(text.substr(text.size() - expectedEnd.size()), expectedEnd);
  const Groups groups = GroupsOf(text);
  // Code 9 names a header variable, so this is the number of variables.
  EXPECT_EQ(Values(groups, "9").size(), 24u);
  // Code 2 carries the names of sections, tables and table entries, so the list fixes both what is
  // there and in which order.
  EXPECT_EQ(Values(groups, "2"), (std::vector<std::string>{"HEADER", "TABLES", "LTYPE", "CONTINUOUS", "STYLE", "ROMANS",
                                                           "ROMANC", "SCRIPTC", "MONOTXT", "ITALICC", "LAYER", "1", "2",
                                                           "3", "4", "5", "6", "7", "8", "9", "10", "ENTITIES"}));
}

TEST(DxfExport, LongPolylinesGoOnFromTheirLastVertex) {
  DxfWriter out;
  CDxfRenderer renderer(out);
  Path path;
  for (int i = 0; i < 400; ++i) ASSERT_EQ(Path::AppendPoint(path, {i * 10, (i % 2) * 10}), 0);
  LineStyle line{};
  line.kind = kLineSolid;
  line.colour = 0xFF0000FF;
  line.width = 30;
  renderer.DrawPath(path, &line, nullptr);
  const Groups groups = GroupsOf(out.Text());
  std::vector<int> vertices;
  std::vector<std::string> xs = Values(groups, "10");
  for (const auto& [code, value] : groups) {
    if (code == "0" && value == "POLYLINE") vertices.push_back(0);
    // A vertex counts for the latest POLYLINE, so one must have come before it.
    if (code == "0" && value == "VERTEX") ++vertices.back();
  }
  // Each later piece repeats the last vertex of the one before: 190 + 189 + 21 new vertices make
  // the 400, and the two repeats bring the total to 402.
  EXPECT_EQ(vertices, (std::vector<int>{190, 190, 22}));
  ASSERT_EQ(xs.size(), 402u);
  EXPECT_EQ(xs[189], xs[190]);
  EXPECT_EQ(xs[379], xs[380]);
  EXPECT_EQ(xs.back(), "3990");
  // Each of the three pieces must repeat the colour and the widths, as each is a polyline of its
  // own. 40 is the starting width and 41 the ending one.
  EXPECT_EQ(Values(groups, "62"), (std::vector<std::string>(3, "1")));
  EXPECT_EQ(Values(groups, "40"), (std::vector<std::string>(3, "30")));
  EXPECT_EQ(Values(groups, "41"), Values(groups, "40"));
}

TEST(DxfExport, CurvesFlattenedPastAPointBuffersSizeAreWrittenWhole) {
  DxfWriter out;
  CDxfRenderer renderer(out);
  // 2,000 deep arches: far more flattened points than one buffer holds.
  Path path;
  ASSERT_EQ(Path::AppendPoint(path, {0, 0}), 0);
  for (int i = 0; i < 2000; ++i) {
    // The control point at 20,000 pulls the arch to half that height, 10,000, over a base of just
    // 100, so each arch needs several points when flattened.
    ASSERT_EQ(Path::AppendEntry(path, {i * 100 + 50, 20000}, true), 0);
    ASSERT_EQ(Path::AppendEntry(path, {i * 100 + 100, 0}, false), 0);
  }
  LineStyle line{};
  line.width = 1;
  renderer.DrawPath(path, &line, nullptr);
  const Groups groups = GroupsOf(out.Text());
  const std::vector<std::string> xs = Values(groups, "10");
  // More than 8,000 vertices for 2,000 arches means over four per arch on average; the last x,
  // 1999 * 100 + 100, shows that the end was not lost.
  EXPECT_GT(xs.size(), 8000u);
  EXPECT_EQ(xs.front(), "0");
  EXPECT_EQ(xs.back(), "200000");
}

TEST(DxfExport, EdgesWithoutALineTakeTheColoursOfTheirFills) {
  // A red and a blue square side by side, no lines.
  const std::unique_ptr<CPicShape> shape(new CPicShape());
  const uint16_t red = SolidFill(shape->map, kStyleRed), blue = SolidFill(shape->map, kStyleBlue);
  ASSERT_EQ(AddStroke(shape->map, ClockwiseSquare(0, 0, 1000, 1000), {0, 0, red}), 0);
  // This square shares the edge at x = 1000 with the red one, so that edge has a fill on both
  // sides.
  ASSERT_EQ(AddStroke(shape->map, ClockwiseSquare(1000, 0, 2000, 1000), {0, 0, blue}), 0);
  CommitEdit(shape->map);
  const Groups groups = EntityGroups(DxfFileText(*shape));
  const std::vector<std::string> colours = Values(groups, "62");
  // The shared edge takes the mean of its two fills, half red and half blue, matched to the
  // nearest index.
  const std::string purple = std::to_string(NearestDxfColor(0xFF7F007F));
  const auto count = [&](const std::string& c) { return std::count(colours.begin(), colours.end(), c); };
  // The red square's outside, the edge between, the blue one's outside.
  EXPECT_EQ(count(purple), 1);
  EXPECT_EQ(count("1"), 1);
  EXPECT_EQ(count("5"), 1);
  for (const std::string& width : Values(groups, "41")) EXPECT_EQ(width, "1");
}

TEST(DxfExport, TextHeightsAndWidthFactors) {
  TextStyle style;
  style.SetDefault();
  const struct {
    const char* name;
    Matrix matrix;
    uint8_t pitchAndFamily;
    uint8_t italic;
    // An empty list means that the group must be missing: a width factor of 1 and a rotation of 0
    // are not written. The height 171 comes from size 240, as 240 / 1.4 is 171.4.
    std::vector<std::string> height, factor, rotation, styleName;
  } cases[] = {
      {"upright", {0x10000, 0, 0, 0x10000, 0, 0}, 0x22, 0, {"171"}, {}, {}, {"ROMANS"}},
      {"twice as wide", {0x20000, 0, 0, 0x10000, 0, 0}, 0x12, 0, {"171"}, {"2"}, {}, {"ROMANC"}},
      {"turned a quarter", {0, 0x10000, -0x10000, 0, 0, 0}, 0x31, 0, {"171"}, {}, {"90"}, {"MONOTXT"}},
      {"italic script", {0x10000, 0, 0, 0x10000, 0, 0}, 0x42, 1, {"171"}, {}, {}, {"ITALICC"}},
      {"script", {0x10000, 0, 0, 0x10000, 0, 0}, 0x42, 0, {"171"}, {}, {}, {"SCRIPTC"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DxfWriter out;
    CDxfRenderer renderer(out);
    renderer.ConcatMatrix(c.matrix);
    style.size = 240;
    // The high four bits are the Windows font family: 1 roman, 2 swiss, 3 modern, 4 script. They
    // choose the style name, and for the script family the italic flag turns SCRIPTC into ITALICC.
    style.pitchAndFamily = c.pitchAndFamily;
    style.italic = c.italic;
    ASSERT_TRUE(renderer.DrawText(3, {100, 200}, "abc", nullptr, style));
    const Groups groups = GroupsOf(out.Text());
    EXPECT_EQ(Values(groups, "40"), c.height);
    EXPECT_EQ(Values(groups, "41"), c.factor);
    EXPECT_EQ(Values(groups, "50"), c.rotation);
    EXPECT_EQ(Values(groups, "7"), c.styleName);
    EXPECT_EQ(Values(groups, "1"), (std::vector<std::string>{"abc"}));
    EXPECT_EQ(Values(groups, "62"), (std::vector<std::string>{"7"}));
  }
}

}  // namespace
}  // namespace penmoor
