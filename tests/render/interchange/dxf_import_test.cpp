// DXF import: the fit into the target square, the entities as edges and
// texts, inserts with their transforms, and files that are cut short,
// malformed or insert without end.
#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

#include "model/planar/map_check.h"
#include "tests/render/interchange/dxf_fixtures.h"

namespace penmoor {
namespace {

// Builds DXF files from short lists of groups, imports them and reads the resulting edges, bounds
// and texts back. Polyline, Block and Insert make pieces that are joined with + and wrapped by
// DxfFile; Import replaces the previous root shape, so pointers from one import do not outlive the
// next. Map coordinates carry kMapFracBits of fraction, which TwipsOf shifts away. Many expected
// numbers rest on the fit: the longer side of the extents becomes 5760 twips, so extents of 100
// units give 57.6 twips to the unit, with y turned downward.
Point TwipsOf(const Point& map) { return {map.x >> kMapFracBits, map.y >> kMapFracBits}; }

// Each vertex is x, y and bulge, the bulge belonging to the piece that starts there. Flag 1 closes
// the polyline. to_string writes six decimals and no exponent, so a width of 1e250 becomes a line
// of hundreds of digits.
DxfGroups Polyline(const std::vector<std::array<double, 3>>& vertices, int flags = 0, double width = 0) {
  DxfGroups g{{0, "POLYLINE"}, {8, "0"}, {66, "1"}, {70, std::to_string(flags)}, {40, std::to_string(width)}};
  for (const auto& [x, y, bulge] : vertices) {
    g = g + DxfGroups{{0, "VERTEX"}, {8, "0"}, {10, std::to_string(x)}, {20, std::to_string(y)}};
    // Writers leave out the bulges of straight pieces.
    if (bulge != 0) g.push_back({42, std::to_string(bulge)});
  }
  return g + DxfGroups{{0, "SEQEND"}};
}

// The base point is the point of the block that lands on the insert's position.
DxfGroups Block(const std::string& name, const DxfGroups& entities, double baseX = 0, double baseY = 0) {
  return DxfGroups{{0, "BLOCK"}, {8, "0"}, {2, name}, {70, "0"}, {10, std::to_string(baseX)},
                   {20, std::to_string(baseY)}} +
         entities + DxfGroups{{0, "ENDBLK"}, {8, "0"}};
}

// The optional groups are 41 and 42 for the x and y scale, 50 for the turn in degrees, 70 and 71
// for columns and rows, and 44 and 45 for their spacing.
DxfGroups Insert(const std::string& name, double x, double y, const DxfGroups& more = {}) {
  return DxfGroups{{0, "INSERT"}, {8, "0"}, {2, name}, {10, std::to_string(x)}, {20, std::to_string(y)}} + more;
}

// The shapes of inserts, nested ones included.
std::vector<CPicShape*> InsertedShapes(const CPicObj& parent) {
  // The parent itself is not listed, so edges drawn straight into its own map stay out of what the
  // callers collect.
  std::vector<CPicShape*> out;
  for (CPicObj* child : Children(parent)) {
    if (auto* shape = dynamic_cast<CPicShape*>(child)) out.push_back(shape);
    const std::vector<CPicShape*> inner = InsertedShapes(*child);
    out.insert(out.end(), inner.begin(), inner.end());
  }
  return out;
}

void ExpectSound(const DxfImported& imported) {
  ASSERT_NE(imported.shape, nullptr);
  // An empty string means that the map holds to its invariants.
  EXPECT_EQ(CheckMapInvariants(imported.shape->map), "");
  for (CPicObj* child : Children(*imported.shape)) {
    if (auto* shape = dynamic_cast<CPicShape*>(child)) {
      EXPECT_EQ(CheckMapInvariants(shape->map), "");
    }
  }
}

TEST_F(DxfImportTest, HeaderExtentsFitTheSquareFromTheOriginWithTheYAxisFlipped) {
  const DxfGroups extents{{9, "$EXTMIN"}, {10, "0"}, {20, "0"}, {9, "$EXTMAX"}, {10, "100"}, {20, "50"}};
  const DxfImported in = Import(DxfFile(DxfLine(0, 0, 100, 50), {}, extents), {1000, 2000});
  ExpectSound(in);
  EXPECT_EQ(in.result.status, 0);
  EXPECT_EQ(in.result.message, "");
  const Rect b = BoundsOf(*in.shape);
  EXPECT_EQ(b.xmin, 1000);
  // 100 units are the longer side and fill 5760 twips; the same factor of 57.6 makes 50 units
  // 2880.
  EXPECT_EQ(b.xmax, 1000 + 5760);
  EXPECT_EQ(b.ymin, 2000);
  EXPECT_EQ(b.ymax, 2000 + 2880);
  const std::vector<Edge*> edges = MapEdges(in.shape->map);
  ASSERT_EQ(edges.size(), 1u);
  // The file's origin is the bottom left.
  const Point a = TwipsOf(edges[0]->curve.start), z = TwipsOf(edges[0]->curve.end);
  EXPECT_EQ(std::min(a.y, z.y), 2000);
  // An edge may be stored in either direction, so the left end is picked by x. It is the file's
  // (0, 0) and must have the larger y, as twips run downward.
  EXPECT_EQ(a.x < z.x ? a.y : z.y, 2000 + 2880);
}

TEST_F(DxfImportTest, ExtentsTheHeaderCannotGiveComeFromTheEntities) {
  const DxfGroups noHeader{};
  // The HEADER section is still written, but without variables.
  const DxfGroups unset{{9, "$EXTMIN"}, {10, "1e+20"}, {20, "1e+20"}, {9, "$EXTMAX"}, {10, "-1e+20"}, {20, "-1e+20"}};
  const DxfGroups inverted{{9, "$EXTMIN"}, {10, "100"}, {20, "100"}, {9, "$EXTMAX"}, {10, "0"}, {20, "0"}};
  const DxfGroups onlyMin{{9, "$EXTMIN"}, {10, "0"}, {20, "0"}};
  // These lines span 20 by 10 units, which at 288 twips to the unit gives the 5760 by 2880
  // expected below.
  const DxfGroups lines = DxfLine(10, 20, 30, 20) + DxfLine(10, 20, 10, 30);
  // A flat drawing has one side of length 0, so the scale has to come from the other side alone.
  // The block case spans 10 by 5 units at 576 twips each, wherever its insert lies.
  struct Case {
    const char* name;
    DxfGroups header, entities, blocks;
    Rect expected;
  } cases[] = {
      {"no header", noHeader, lines, {}, {0, 5760, 0, 2880}},
      {"extents never set", unset, lines, {}, {0, 5760, 0, 2880}},
      {"inverted extents", inverted, lines, {}, {0, 5760, 0, 2880}},
      {"one corner", onlyMin, lines, {}, {0, 5760, 0, 2880}},
      {"flat drawing fits by its width", noHeader, DxfLine(0, 5, 50, 5), {}, {0, 5760, 0, 0}},
      {"flat drawing fits by its height", noHeader, DxfLine(5, 0, 5, 50), {}, {0, 0, 0, 5760}},
      {"a block through its insert", noHeader, Insert("B", 100, 100), Block("B", DxfLine(0, 0, 10, 5)),
       {0, 5760, 0, 2880}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DxfImported in = Import(DxfFile(c.entities, c.blocks, c.header));
    ExpectSound(in);
    EXPECT_EQ(in.result.status, 0);
    const Rect b = BoundsOf(*in.shape);
    EXPECT_NEAR(b.xmin, c.expected.xmin, 1);
    EXPECT_NEAR(b.xmax, c.expected.xmax, 1);
    EXPECT_NEAR(b.ymin, c.expected.ymin, 1);
    EXPECT_NEAR(b.ymax, c.expected.ymax, 1);
  }
}

TEST_F(DxfImportTest, CurvesPolylinesAndArcsTakeTheirShapes) {
  // A closed polyline of two half-circle bulges is a circle of 8 pieces.
  DxfImported in = Import(DxfFile(Polyline({{0, 50, 1}, {100, 50, 1}}, 1)));
  ExpectSound(in);
  std::vector<Edge*> edges = MapEdges(in.shape->map);
  EXPECT_EQ(edges.size(), 8u);
  for (Edge* e : edges) EXPECT_FALSE(e->curve.isLine);
  Rect b = BoundsOf(*in.shape);
  EXPECT_NEAR(b.xmax - b.xmin, 5760, 3);
  EXPECT_NEAR(b.ymax - b.ymin, 5760, 3);

  in = Import(DxfFile(Polyline({{0, 0, 0}, {100, 100, 0}})));
  edges = MapEdges(in.shape->map);
  ASSERT_EQ(edges.size(), 1u);
  EXPECT_TRUE(edges[0]->curve.isLine);

  // Points close together on a circle's quarter come back as fitted curves.
  std::vector<std::array<double, 3>> quarter;
  // The 61 points stand 1.5 degrees apart on a radius of 100.
  for (int i = 0; i <= 60; ++i)
    quarter.push_back({100 * std::cos(i * M_PI / 120), 100 * std::sin(i * M_PI / 120), 0});
  in = Import(DxfFile(Polyline(quarter)));
  ExpectSound(in);
  edges = MapEdges(in.shape->map);
  EXPECT_TRUE(std::any_of(edges.begin(), edges.end(), [](Edge* e) { return !e->curve.isLine; }));

  // An arc from 350 to 10 degrees sweeps the 20 degrees through 0.
  in = Import(DxfFile({{0, "ARC"}, {10, "50"}, {20, "50"}, {40, "50"}, {50, "350"}, {51, "10"}}));
  ExpectSound(in);
  b = BoundsOf(*in.shape);
  EXPECT_NEAR(b.xmax, 5760, 2);
  // The 20 degree sweep is 50 * (1 - cos 10) = 0.76 units wide, about 44 twips, and 17.4 units
  // high, about 1000 twips. Going the other way round would give nearly the whole circle.
  EXPECT_NEAR(b.xmax - b.xmin, 57.6 * 50 * (1 - std::cos(10 * M_PI / 180)), 3);
  EXPECT_NEAR(b.ymax - b.ymin, 57.6 * 100 * std::sin(10 * M_PI / 180), 3);
}

TEST_F(DxfImportTest, ColourIndicesGiveTheLineColour) {
  const struct {
    int index;
    // Indices outside 1 to 255 come out black. Colours keep red in the lowest byte, so 1 is red
    // and 5 is blue.
    uint32_t colour;
  } cases[] = {{0, 0xFF000000}, {256, 0xFF000000}, {-3, 0xFF000000}, {1, 0xFF0000FF}, {5, 0xFFFF0000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    const DxfImported in = Import(DxfFile(DxfLine(0, 0, 100, 100, c.index)));
    const std::vector<Edge*> edges = MapEdges(in.shape->map);
    ASSERT_EQ(edges.size(), 1u);
    LineStyle line;
    GetLineStyle(in.shape->map, edges[0]->line, line);
    EXPECT_EQ(line.colour, c.colour);
    EXPECT_EQ(line.width, 1);
  }
}

TEST_F(DxfImportTest, AMalformedGroupKeepsWhatCameBeforeAndSaysSo) {
  const struct {
    const char* name;
    DxfGroups bad;
  } cases[] = {
      {"code not a number", {{0, "LINE"}}},
      {"negative code", {{-1, "x"}}},
      {"code past 2000", {{2001, "x"}}},
      {"real with junk", {{0, "LINE"}, {10, "1.5x"}}},
      {"real not finite", {{0, "LINE"}, {10, "nan"}}},
      {"real infinite", {{0, "LINE"}, {10, "inf"}}},
      {"whole number with junk", {{0, "LINE"}, {62, "seven"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The bad group stands between two sound lines: the first must survive, while the unfinished
    // entity and the line after it add no edge.
    std::string text = DxfLines(DxfGroups{{0, "SECTION"}, {2, "ENTITIES"}} + DxfLine(0, 0, 10, 10) + c.bad);
    // DxfLines can write nothing but numbers as codes, so this case adds its text by hand: LINE
    // stands where a code is due.
    if (std::string(c.name) == "code not a number") text += "LINE\r\nabc\r\n";
    text += DxfLines(DxfLine(50, 50, 90, 10) + DxfGroups{{0, "ENDSEC"}, {0, "EOF"}});
    const DxfImported in = Import(text);
    ExpectSound(in);
    EXPECT_EQ(in.result.status, 0);
    EXPECT_NE(in.result.message.find("did not completely understand"), std::string::npos);
    EXPECT_EQ(MapEdges(in.shape->map).size(), 1u);
  }
  // A file cut after a code line.
  const DxfImported cut = Import(DxfLines(DxfGroups{{0, "SECTION"}, {2, "ENTITIES"}} + DxfLine(0, 0, 10, 10)) + "0\r\n");
  EXPECT_EQ(MapEdges(cut.shape->map).size(), 1u);
  EXPECT_NE(cut.result.message.find("did not completely understand"), std::string::npos);
}

TEST_F(DxfImportTest, InsertsPlaceTheirBlocksScaledTurnedAndRepeated) {
  const DxfGroups unitLine = DxfLine(0, 0, 1, 0);
  const struct {
    const char* name;
    DxfGroups entities, blocks;
    // Scaled and turned: the unit line grows to 20 and points up from (50, 50). Base point: the
    // line's start lies 1 unit left of the base, so it begins at 50 - 10 = 40. Array: the spacings
    // 20 and 30 are not multiplied by the scale of 5. Nested: the inner line from (10, 5) to (15,
    // 5) is doubled and moved by 20, giving (40, 10) to (50, 10).
    std::vector<std::pair<Point, Point>> lines;  // file units, sorted
  } cases[] = {
      {"scaled and turned", Insert("U", 50, 50, {{41, "20"}, {42, "10"}, {50, "90"}}), Block("U", unitLine),
       {{{50, 50}, {50, 70}}}},
      {"base point", Insert("U", 50, 50, {{41, "10"}}), Block("U", unitLine, 1, 0), {{{40, 50}, {50, 50}}}},
      {"array", Insert("U", 10, 10, {{41, "5"}, {70, "2"}, {71, "2"}, {44, "20"}, {45, "30"}}), Block("U", unitLine),
       {{{10, 10}, {15, 10}}, {{10, 40}, {15, 40}}, {{30, 10}, {35, 10}}, {{30, 40}, {35, 40}}}},
      {"nested", Insert("O", 20, 0, {{41, "2"}, {42, "2"}}),
       Block("I", unitLine) + Block("O", Insert("I", 10, 5, {{41, "5"}})), {{{40, 10}, {50, 10}}}},
  };
  const DxfGroups frame = DxfLine(0, 0, 100, 0) + DxfLine(0, 0, 0, 100);  // keeps the fit at 57.6 twips
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const DxfImported in = Import(DxfFile(frame + c.entities, c.blocks));
    ExpectSound(in);
    EXPECT_EQ(in.result.message, "");
    std::vector<std::pair<Point, Point>> found;
    for (CPicShape* shape : InsertedShapes(*in.shape)) {
      for (Edge* e : MapEdges(shape->map)) {
        auto unit = [](const Point& map) {
          const Point t = TwipsOf(map);
          // Undoes the fit and the flip, rounding away the loss to whole twips: y = 2880 is (5760
          // - 2880) / 57.6 = 50.
          return Point{int32_t(std::lround(t.x / 57.6)), int32_t(std::lround((5760 - t.y) / 57.6))};
        };
        Point a = unit(e->curve.start), z = unit(e->curve.end);
        // Puts the lower left end first, since an edge may run either way.
        if (z.x < a.x || (z.x == a.x && z.y < a.y)) std::swap(a, z);
        found.push_back({a, z});
      }
    }
    std::sort(found.begin(), found.end(), [](const auto& l, const auto& r) {
      return std::tie(l.first.x, l.first.y) < std::tie(r.first.x, r.first.y);
    });
    EXPECT_EQ(found, c.lines);
  }
}

TEST_F(DxfImportTest, UnequalScalesStretchCirclesAndArcs) {
  const DxfGroups frame = DxfLine(0, 0, 100, 0) + DxfLine(0, 0, 0, 100);
  const DxfImported in = Import(DxfFile(frame + Insert("C", 50, 50, {{41, "3"}, {42, "1"}}),
                                        Block("C", {{0, "CIRCLE"}, {10, "0"}, {20, "0"}, {40, "10"}})));
  ExpectSound(in);
  const std::vector<CPicObj*> children = Children(*in.shape);
  // The frame's lines are edges of the shape's own map, so the insert is the sole child.
  ASSERT_EQ(children.size(), 1u);
  const Rect b = BoundsOf(*children[0]);
  // The diameter of 20 units is stretched to 3 * 20 = 60 across and stays 20 high.
  EXPECT_NEAR(b.xmax - b.xmin, 60 * 57.6, 3);
  EXPECT_NEAR(b.ymax - b.ymin, 20 * 57.6, 3);
}

TEST_F(DxfImportTest, BlocksThatInsertWithoutEndStopWithAMessage) {
  // Each block inserts the one before twice, so B40 would place B0 2^40 times, about a million
  // million. The depth is just 40, so a depth limit sized for the three hundred levels below need
  // not catch it.
  DxfGroups exponential = Block("B0", DxfLine(0, 0, 1, 1));
  for (int i = 1; i <= 40; ++i) {
    const std::string inner = "B" + std::to_string(i - 1);
    exponential = exponential + Block("B" + std::to_string(i), Insert(inner, 0, 0) + Insert(inner, 1, 0));
  }
  // Deeper than a document nests its objects.
  DxfGroups deep = Block("D0", DxfLine(0, 0, 1, 1));
  for (int i = 1; i <= 300; ++i)
    deep = deep + Block("D" + std::to_string(i), Insert("D" + std::to_string(i - 1), 0, 0));
  const struct {
    const char* name;
    DxfGroups entities, blocks;
    // A fragment of the expected message. The status stays 0 in these cases, as an insert that is
    // cut off or unknown does not fail the import.
    const char* says;
  } cases[] = {
      {"three hundred levels", Insert("D300", 0, 0) + DxfLine(0, 0, 1, 1), deep, "nested too deep"},
      {"itself", Insert("A", 0, 0), Block("A", DxfLine(0, 0, 5, 5) + Insert("A", 1, 1)), "into itself"},
      {"each other", Insert("A", 0, 0),
       Block("A", DxfLine(0, 0, 5, 5) + Insert("B", 1, 1)) + Block("B", Insert("A", 1, 1)), "into itself"},
      {"doubling forty times", Insert("B40", 0, 0), exponential, "stopped there"},
      {"unknown block", Insert("Nowhere", 0, 0) + DxfLine(0, 0, 1, 1), {}, "does not define"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const DxfImported in = Import(DxfFile(c.entities, c.blocks));
    ExpectSound(in);
    EXPECT_EQ(in.result.status, 0);
    EXPECT_NE(in.result.message.find(c.says), std::string::npos) << in.result.message;
  }
}

TEST_F(DxfImportTest, EntitiesLeftOutAreCountedByKind) {
  const DxfImported in =
      Import(DxfFile(DxfGroups{{0, "LWPOLYLINE"}, {10, "1"}, {20, "1"}, {0, "MTEXT"}, {1, "a"}, {0, "MTEXT"}} +
                     DxfLine(0, 0, 10, 10)));
  ExpectSound(in);
  EXPECT_EQ(MapEdges(in.shape->map).size(), 1u);
  EXPECT_NE(in.result.message.find("1 LWPOLYLINE, 2 MTEXT"), std::string::npos) << in.result.message;
}

TEST_F(DxfImportTest, OutOfRangeValuesSaturateOrAreLeftOut) {
  const struct {
    const char* name;
    DxfGroups entities;
    // An upper bound on the edges, not an exact count; 0 demands that the entity is left out. The
    // 8 is the number of curves in a full circle.
    size_t edges;
  } cases[] = {
      {"huge line end", DxfLine(0, 0, 1e300, -1e300), 1},
      {"huge angles", {{0, "ARC"}, {10, "50"}, {20, "50"}, {40, "10"}, {50, "1e300"}, {51, "-1e300"}}, 0},
      {"negative radius", {{0, "CIRCLE"}, {10, "50"}, {20, "50"}, {40, "-5"}}, 0},
      {"zero radius", {{0, "CIRCLE"}, {10, "50"}, {20, "50"}, {40, "0"}}, 0},
      {"huge radius", {{0, "CIRCLE"}, {10, "50"}, {20, "50"}, {40, "1e200"}}, 8},
      {"huge polyline width", Polyline({{0, 0, 0}, {10, 10, 0}}, 0, 1e250), 1},
      {"huge colour index", DxfLine(0, 0, 10, 10, 99999), 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const DxfImported in = Import(DxfFile(c.entities));
    ExpectSound(in);
    EXPECT_LE(MapEdges(in.shape->map).size(), c.edges);
    const Rect b = BoundsOf(*in.shape);
    // Entities that were left out leave empty bounds with nothing to measure.
    if (Rect::IsEmpty(b)) continue;
    // No side may lie further than 131,073 twips from the origin, however large the values in the
    // file.
    EXPECT_LE(std::max({-b.xmin, b.xmax, -b.ymin, b.ymax}), (1 << 17) + 1);
  }
}

TEST_F(DxfImportTest, LongPolylinesGoOnInPiecesToTheirEnd) {
  std::vector<std::array<double, 3>> zigzag;
  // The last x is 5999 / 60 = 99.98 units, about 5759 twips, so a lost piece at the end would show
  // as a narrower drawing.
  for (int i = 0; i < 6000; ++i) zigzag.push_back({i / 60.0, (i % 2) * 1.0, 0});
  const DxfImported in = Import(DxfFile(Polyline(zigzag)));
  ExpectSound(in);
  const Rect b = BoundsOf(*in.shape);
  EXPECT_NEAR(b.xmax - b.xmin, 5999 / 60.0 * 57.6, 10);
}

TEST_F(DxfImportTest, TextsKeepTheirWholeStringSizeAndJustification) {
  const std::string longText(300, 'x');
  const DxfImported in = Import(DxfFile(
      DxfGroups{{0, "TEXT"}, {7, "ROMANC"}, {40, "5"}, {1, longText}, {10, "10"}, {20, "10"}} +
      DxfGroups{{0, "TEXT"}, {40, "1e30"}, {1, "big"}, {10, "10"}, {20, "10"}} +
      DxfGroups{{0, "TEXT"}, {40, "5"}, {72, "2"}, {1, "right"}, {10, "0"}, {20, "0"}, {11, "90"}, {21, "50"}}));
  const std::vector<CPicObj*> texts = Children(*in.shape);
  ASSERT_EQ(texts.size(), 3u);
  auto* roman = dynamic_cast<CPicText*>(texts[0]);
  // The children come in the order of the file, backmost first, so the three texts can be taken by
  // index.
  ASSERT_NE(roman, nullptr);
  // The characters and the paragraph's end.
  EXPECT_EQ(roman->CharCount(), 301);
  TextStyle style = roman->StyleOf(0);
  EXPECT_STREQ(style.faceName, "ROMANC");
  EXPECT_EQ(style.pitchAndFamily, 0x12);
  // 5 units are 288 twips, and times 1.4 that is 403.2, cut to 403.
  EXPECT_EQ(style.size, int16_t(std::trunc(5 * 57.6 * 1.4)));
  auto* big = dynamic_cast<CPicText*>(texts[1]);
  ASSERT_NE(big, nullptr);
  style = big->StyleOf(0);
  // A height of 1e30 must be held to a size that is still positive, not wrap round to a negative
  // one.
  EXPECT_GT(style.size, 0);
  // Right-justified at the second point: the text ends there, give or
  // take the frame's margin.
  EXPECT_NEAR(BoundsOf(*texts[2]).xmax, 90 * 57.6, 60);
  // The start lies beyond 60 units, so the first point at (0, 0) has no part in placing this text.
  EXPECT_GT(BoundsOf(*texts[2]).xmin, 60 * 57.6);
}

TEST_F(DxfImportTest, TheProbeTakesOnlyFilesWithASection) {
  for (const auto& [text, accepted] : std::vector<std::pair<std::string, bool>>{
           {DxfFile({}), true}, {"999\r\ncomment\r\n0\r\nSECTION\r\n", true}, {"%!PS-Adobe-3.0\r\n", false}, {"", false}}) {
    // A null target asks merely whether the file would be taken: 0 for yes and -1 for no. A
    // leading comment group with code 999 does not hide the section, and the file may end right
    // after it.
    EXPECT_EQ(ImportDxfText(text, nullptr, nullptr).status, accepted ? 0 : -1) << text;
  }
}

}  // namespace
}  // namespace penmoor
