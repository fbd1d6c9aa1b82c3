#include "model/planar/map_stream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "model/geometry/curve.h"
#include "model/planar/map_check.h"
#include "model/planar/styles.h"
#include "tests/support/memory_archive.h"
#include "tests/support/planar_fixtures.h"
#include "tests/support/stored_map_compare.h"

namespace penmoor {
namespace {

using Bytes = std::vector<uint8_t>;

constexpr uint32_t kRed = 0xFF0000FF;
constexpr uint32_t kBlue = 0xFFFF0000;
constexpr uint32_t kBlack = 0xFF000000;

Bytes Written(PlanarMap& map) {
  MemoryArchive archive;
  EXPECT_EQ(WritePlanarMap(map, archive), 0);
  return archive.Bytes();
}

// Reads the whole stream into map; a stream with bytes left over fails.
void ReadAll(const Bytes& bytes, PlanarMap& map) {
  MemoryArchive archive(bytes);
  ASSERT_EQ(ReadPlanarMap(map, archive), 0);
  EXPECT_EQ(archive.Unread(), 0u);
  EXPECT_EQ(CheckMapInvariants(map), "");
}

// Stream bytes written field by field, for streams the writer never makes.
class StreamBuilder {
 public:
  StreamBuilder& U8(uint8_t v) {
    archive_.WriteU8(v);
    return *this;
  }
  StreamBuilder& U16(uint16_t v) {
    archive_.WriteU16(v);
    return *this;
  }
  StreamBuilder& U32(uint32_t v) {
    archive_.WriteU32(v);
    return *this;
  }
  StreamBuilder& I16(int16_t x, int16_t y) {
    archive_.WriteI16(x);
    archive_.WriteI16(y);
    return *this;
  }
  StreamBuilder& I32(int32_t x, int32_t y) {
    archive_.WriteI32(x);
    archive_.WriteI32(y);
    return *this;
  }
  // Version, edge count and one short fill and one short solid line.
  StreamBuilder& Header(uint8_t version, uint32_t edges) {
    return U8(version).U32(edges).U16(1).U32(kRed).U16(0).U16(1).U32(kBlack).U16(20).U16(0).U16(0);
  }
  // A straight edge with styles (line 1, fill 1 | 0) as bytes, the start
  // as a short difference and the end as a short difference.
  StreamBuilder& ShortEdge(int16_t sx, int16_t sy, int16_t dx, int16_t dy) {
    return U8(kEdgeStyleChange | kEdgeStyleBytes | kDeltaShort |
              kDeltaShort << kEdgeEndEncodingShift)
        .U8(1)
        .U8(1)
        .U8(0)
        .I16(sx, sy)
        .I16(dx, dy);
  }
  // A straight edge from (0, 0) with its styles as words.
  StreamBuilder& StyledEdge(uint16_t line, uint16_t fill0, uint16_t fill1) {
    return U8(kEdgeStyleChange | kDeltaShort | kDeltaShort << kEdgeEndEncodingShift)
        .U16(line)
        .U16(fill0)
        .U16(fill1)
        .I16(0, 0)
        .I16(9, 9);
  }
  Bytes Done() const { return archive_.Bytes(); }

 private:
  MemoryArchive archive_;
};

class MapStreamTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(InitPlanarMap(map, nullptr), 0);
    ASSERT_EQ(InitPlanarMap(loaded, nullptr), 0);
  }

  // Writes map and reads it into loaded, then writes loaded and reads
  // that once more: both loads hold the map's edges and styles. Edges may
  // come back reversed with their fills swapped, as chains run either way.
  Bytes ExpectSameMapAfterLoad() {
    EXPECT_EQ(CheckMapInvariants(map), "");
    const Bytes first = Written(map);
    ReadAll(first, loaded);
    PlanarMap again;
    EXPECT_EQ(InitPlanarMap(again, nullptr), 0);
    ReadAll(Written(loaded), again);
    for (const PlanarMap* copy : {&loaded, &again}) {
      EXPECT_EQ(UndirectedEdgeStates(*copy), UndirectedEdgeStates(map));
      EXPECT_TRUE(SameStyleTable(copy->fills, map.fills, FillStylesEqual));
      EXPECT_TRUE(SameStyleTable(copy->lines, map.lines, LineStylesEqual));
    }
    return first;
  }

  // The loaded map writes back the very same bytes, whatever order its
  // index and rings hold.
  void ExpectSameBytesAfterLoad() { EXPECT_EQ(Written(loaded), ExpectSameMapAfterLoad()); }

  PlanarMap map;
  PlanarMap loaded;
};

// ---- Encodings -----------------------------------------------------------

TEST(PointDeltaTest, SmallestEncodingAndItsBytes) {
  struct Case {
    Point d;
    int encoding;
    Bytes stored;
  };
  const Case cases[] = {
      {{0, 0}, kDeltaZero, {}},
      {{256, -128}, kDeltaShort, {0x00, 0x01, 0x80, 0xFF}},
      {{0x7FFF, -0x7FFF}, kDeltaShort, {0xFF, 0x7F, 0x01, 0x80}},
      {{0x8000, 0}, kDeltaCoarse, {0x00, 0x01, 0x00, 0x00}},
      {{-0x8000, 0x3FFF80}, kDeltaCoarse, {0x00, 0xFF, 0xFF, 0x7F}},
      {{0x8001, 0}, kDeltaLong, {0x01, 0x80, 0, 0, 0, 0, 0, 0}},
      {{0x400000, 0}, kDeltaLong, {0x00, 0x00, 0x40, 0x00, 0, 0, 0, 0}},
      {{-0x7FFFFF00, 5}, kDeltaLong, {0x00, 0x01, 0x00, 0x80, 5, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.d);
    EXPECT_EQ(ClassifyPointDelta(c.d), c.encoding);
    MemoryArchive archive;
    WritePointDelta(archive, c.d, c.encoding);
    EXPECT_EQ(archive.Bytes(), c.stored);
    Point back{7, 7};
    ReadPointDelta(archive, back, c.encoding);
    EXPECT_EQ(back, c.d);
  }
}

LineStyle Line(uint8_t kind, uint8_t flags, std::vector<int16_t> params) {
  LineStyle style{};
  style.kind = kind;
  style.flags = flags;
  style.colour = kBlack;
  style.width = 20;
  std::copy(params.begin(), params.end(), style.params);
  return style;
}

TEST(LineStyleWordsTest, DottedWithBreakAtCorners) {
  MemoryArchive archive;
  WriteLineStyleWords(Line(kLineDotted, kLineBreakAtCorners, {100}), archive);
  EXPECT_EQ(archive.Bytes(), (Bytes{0, 0, (2 | 100 << 3) & 0xFF, (0x8000 | 100 << 3) >> 8}));
  LineStyle back{};
  ReadLineStyleWords(back, archive);
  EXPECT_EQ(back.kind, kLineDotted);
  EXPECT_EQ(back.flags, kLineBreakAtCorners);
  EXPECT_EQ(back.params[0], 100);
}

// Which lines the two short words keep exactly, and that those read back.
TEST(LineStyleWordsTest, ShortFormKeepsOnlyWhatFits) {
  struct Case {
    const char* name;
    LineStyle style;
    bool fits;
  };
  const Case cases[] = {
      {"solid with break", Line(kLineSolid, kLineBreakAtCorners, {}), true},
      {"dashed", Line(kLineDashed, 0, {60, 0x7FFF}), true},
      {"dashed, dash 0", Line(kLineDashed, 0, {0, 30}), false},
      {"dashed, gap over 15 bits", Line(kLineDashed, 0, {60, -1}), false},
      {"dotted, dot space 4095", Line(kLineDotted, 0, {4095}), true},
      {"dotted, dot space 4096", Line(kLineDotted, 0, {4096}), false},
      {"ragged", Line(kLineRagged, kLineBreakAtCorners, {7, 3, 2}), true},
      {"ragged, pattern 8", Line(kLineRagged, 0, {8, 0, 0}), false},
      {"stipple", Line(kLineStipple, 0, {1, 2, 3}), true},
      {"hatched", Line(kLineHatched, kLineBreakAtCorners, {1, 2, 3, 3, 2, 1}), true},
      {"hatched, length 4", Line(kLineHatched, 0, {0, 0, 0, 0, 0, 4}), false},
      {"dotted with a stray parameter", Line(kLineDotted, 0, {10, 1}), false},
      {"unknown flag", Line(kLineSolid, 0x01, {}), false},
      {"kind beyond hatched", Line(6, 0, {}), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LineFitsShortRecord(c.style), c.fits);
    if (!c.fits) continue;
    MemoryArchive archive;
    WriteLineStyleWords(c.style, archive);
    LineStyle back = c.style;
    back.kind = 0xFF;
    ReadLineStyleWords(back, archive);
    EXPECT_TRUE(LineStylesEqual(back, c.style));
  }
}

// ---- Writing ---------------------------------------------------------------

TEST_F(MapStreamTest, EmptyMapIsTenBytes) {
  EXPECT_EQ(Written(map), (Bytes{2, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  ReadAll(Written(map), loaded);
  EXPECT_EQ(loaded.edgeCount, 0u);
}

// One line and one fill around a square: one chain, one style change,
// and every record after the first starts where the last one ended.
TEST_F(MapStreamTest, ClosedSquareIsOneChain) {
  const uint16_t line = SolidLine(map, 20, kBlack);
  const uint16_t fill = SolidFill(map, kRed);
  ASSERT_EQ(AddStroke(map, "100,100 200,100 200,200 100,200 100,100", {line, fill, 0}), 0);
  CommitEdit(map);
  ASSERT_EQ(map.edgeCount, 4u);

  const Bytes bytes = Written(map);
  // Version, count, one short fill (6 bytes), one short line (10 bytes).
  constexpr size_t kHeader = 1 + 4 + 2 + 6 + 2 + 10;
  constexpr size_t kFirst = 1 + 3 + 4 + 4;  // flag, style bytes, start, end
  constexpr size_t kNext = 1 + 4;           // flag, end
  ASSERT_EQ(bytes.size(), kHeader + kFirst + 3 * kNext + 1);
  // The first record jumps to the chain's start (a short or coarse
  // difference, whichever corner the chain starts at) with the styles.
  EXPECT_EQ(bytes[kHeader] & ~kEdgeEncodingMask,
            kEdgeStyleChange | kEdgeStyleBytes | kDeltaShort << kEdgeEndEncodingShift);
  EXPECT_NE(bytes[kHeader] & kEdgeEncodingMask, kDeltaLong);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(bytes[kHeader + kFirst + i * kNext], kDeltaShort << kEdgeEndEncodingShift)
        << "record " << i + 2;
  }
  EXPECT_EQ(bytes.back(), kEndOfEdges);
}

TEST_F(MapStreamTest, SelectedLineForcesWordStyleValues) {
  const uint16_t line = SolidLine(map, 20, kBlack) | kStyleSelectedBit;
  ASSERT_EQ(AddStroke(map, "0,0 100,0", {line, 0, 0}), 0);
  CommitEdit(map);

  const Bytes bytes = Written(map);
  constexpr size_t kHeader = 1 + 4 + 2 + 2 + 10;
  ASSERT_GT(bytes.size(), kHeader + 7);
  EXPECT_EQ(bytes[kHeader] & (kEdgeStyleChange | kEdgeStyleBytes), kEdgeStyleChange);
  const Bytes styleValues(bytes.begin() + kHeader + 1, bytes.begin() + kHeader + 7);
  EXPECT_EQ(styleValues, (Bytes{0x01, 0x80, 0, 0, 0, 0}));
  ExpectSameBytesAfterLoad();
  EXPECT_EQ(MapEdges(loaded).front()->line, line);
}

// ---- Round trips -------------------------------------------------------------

void ResetMaps(PlanarMap& a, PlanarMap& b) {
  for (PlanarMap* m : {&a, &b}) {
    FreePlanarMapContents(*m);
    ASSERT_EQ(InitPlanarMap(*m, nullptr), 0);
  }
}

struct RoundTripCase {
  const char* name;
  std::vector<std::string> strokes;
};

// Strokes alternate between two lines and two fills, the second of each
// selected.
void AddStrokes(PlanarMap& map, const RoundTripCase& c) {
  const uint16_t lines[] = {SolidLine(map, 20, kBlack),
                            static_cast<uint16_t>(SolidLine(map, 40, kBlue) | kStyleSelectedBit)};
  const uint16_t fills[] = {SolidFill(map, kRed),
                            static_cast<uint16_t>(SolidFill(map, kBlue) | kStyleSelectedBit)};
  for (size_t i = 0; i < c.strokes.size(); ++i) {
    const size_t k = (i + 1) % 2;  // the first stroke takes the selected styles
    ASSERT_EQ(AddStroke(map, c.strokes[i], {lines[k], fills[k], fills[1 - k]}), 0);
  }
  CommitEdit(map);
}

TEST_F(MapStreamTest, LoadedMapsWriteBackTheSameBytes) {
  const RoundTripCase cases[] = {
      {"crossing strokes", {"0,0 400,400", "0,400 400,0", "0,200 400,200"}},
      {"curves",
       {"0,0 c 100,-80 200,0 c 300,80 400,0", "0,300 c 250,400 350,50", "50,50 c 250,400 350,50"}},
      {"far apart", {"10,10 20,10", "20000,10 20500,10", "-30000,-30000 -29000,-29990"}},
      {"nested squares and a dangling line",
       {"0,0 900,0 900,900 0,900 0,0", "300,300 600,300 600,600 300,600 300,300",
        "600,600 800,800"}},
  };
  for (const RoundTripCase& c : cases) {
    SCOPED_TRACE(c.name);
    ResetMaps(map, loaded);
    AddStrokes(map, c);
    ExpectSameBytesAfterLoad();
  }
}

// 0x8000 map units is 128 twips, 0x400000 is 16384 twips.
TEST_F(MapStreamTest, SingleChainsWriteBackTheSameBytes) {
  const RoundTripCase cases[] = {
      {"closed square", {"100,100 200,100 200,200 100,200 100,100"}},
      {"curves and jumps of every size, selected styles",
       {"-300,-300 c 100,-80 200,0 c 300,80 400,0 528,0 20400,1 c 20400,20000 0,20000"}},
  };
  for (const RoundTripCase& c : cases) {
    SCOPED_TRACE(c.name);
    ResetMaps(map, loaded);
    AddStrokes(map, c);
    ExpectSameBytesAfterLoad();
  }
}

// Control encoding 0 means straight, so a zero control difference must
// still be stored for a curve.
TEST_F(MapStreamTest, CurveWithItsControlOnItsStartStaysCurved) {
  Curve curve;
  Curve::Set({0x1000, 0x1000}, {0x1000, 0x1000}, {0x9000, 0x3000}, curve);
  Edge* edge = nullptr;
  ASSERT_EQ(NewEdge(curve, edge), 0);
  ASSERT_EQ(LinkEdge(map, *edge), 0);
  CommitEdit(map);
  ExpectSameBytesAfterLoad();
  EXPECT_FALSE(MapEdges(loaded).front()->curve.isLine);
}

// Past 1200 edges the loaded map's index is one level deeper.
TEST_F(MapStreamTest, LargeMapRoundTripsIntoADeeperIndex) {
  const uint16_t a = SolidFill(map, kRed);
  const uint16_t b = SolidFill(map, kBlue);
  ASSERT_EQ(LinkGridEdges(map, 25, 100, {0, 0}, a, b), 0);  // 1300 edges
  ExpectSameBytesAfterLoad();
  EXPECT_EQ(loaded.index.targetDepth, kMapIndexDepth + 1);
}

// Styles the short records cannot hold put the whole map in the long form.
TEST_F(MapStreamTest, GradientsAndDashZeroLinesSurvive) {
  FillStyle gradient{};
  gradient.kind = kFillLinearGradient;
  gradient.flags = 0x01;
  gradient.colour = kRed;
  gradient.renderMode = 3;
  gradient.secondColour = kBlue;
  gradient.matrix = {0x10000, -0x2000, 0x2000, 0x10000, -5000, 70000};
  const int16_t params[] = {1, -2, 300, 4};
  std::copy(std::begin(params), std::end(params), gradient.params);
  const uint16_t solidFill = SolidFill(map, kBlue);
  const uint16_t gradientFill = FindOrAddFillStyle(map, gradient);
  const uint16_t dashZero = FindOrAddLineStyle(map, Line(kLineDashed, 0, {0, 30}));
  const uint16_t dotted = FindOrAddLineStyle(map, Line(kLineDotted, kLineBreakAtCorners, {100}));
  ASSERT_EQ(AddStroke(map, "0,0 100,0 100,100 0,0", {dashZero, gradientFill, solidFill}), 0);
  ASSERT_EQ(AddStroke(map, "200,0 300,0", {dotted, 0, 0}), 0);
  CommitEdit(map);

  ExpectSameMapAfterLoad();
  EXPECT_EQ(Written(map).front(), kMapStreamLongStyles);
  FillStyle back;
  GetFillStyle(loaded, gradientFill, back);
  EXPECT_TRUE(FillStylesEqual(back, gradient));
  LineStyle line;
  GetLineStyle(loaded, dashZero, line);
  EXPECT_EQ(line.kind, kLineDashed);
  EXPECT_EQ(line.params[0], 0);
  EXPECT_EQ(line.params[1], 30);
}

TEST_F(MapStreamTest, ShortStylesKeepVersionTwo) {
  SolidFill(map, kRed);
  FindOrAddLineStyle(map, Line(kLineHatched, 0, {1, 2, 3, 0, 1, 2}));
  ExpectSameBytesAfterLoad();
  EXPECT_EQ(Written(map).front(), kMapStreamShortStyles);
}

// A fill kind the short form has no field for reads back as a solid fill
// of its colour; version 1 holds the tables and nothing after them.
TEST_F(MapStreamTest, VersionOneHoldsStylesOnly) {
  const Bytes bytes = StreamBuilder()
                          .U8(1)
                          .U32(0)
                          .U16(2)
                          .U32(kRed)
                          .U16(4)
                          .U32(kBlue)
                          .U16(0)
                          .U16(1)
                          .U32(kBlack)
                          .U16(30)
                          .U16(0)
                          .U16(kLineDotted | 9 << 3)
                          .Done();
  ReadAll(bytes, loaded);
  EXPECT_EQ(loaded.edgeCount, 0u);
  ASSERT_EQ(loaded.fills.count, 2);
  EXPECT_EQ(loaded.fills.items[0].kind, kFillSolid);
  EXPECT_EQ(loaded.fills.items[0].colour, kRed);
  EXPECT_EQ(loaded.fills.items[0].renderMode, 4);
  ASSERT_EQ(loaded.lines.count, 1);
  LineStyle dotted = Line(kLineDotted, 0, {9});
  dotted.width = 30;
  EXPECT_TRUE(LineStylesEqual(loaded.lines.items[0], dotted));
}

// Loading is not an edit: the owner's change callback stays silent, and
// the loaded map's loops are rebuilt everywhere on first use.
TEST_F(MapStreamTest, LoadingIsNotAnEdit) {
  ASSERT_EQ(AddStroke(map, "0,0 100,0 100,100 0,0", {0, SolidFill(map, kRed), 0}), 0);
  CommitEdit(map);
  int calls = 0;
  loaded.changeCallback = [](void* owner) { ++*static_cast<int*>(owner); };
  loaded.callbackOwner = &calls;
  ReadAll(Written(map), loaded);
  EXPECT_EQ(calls, 0);
  EXPECT_NE(loaded.changeCallback, nullptr);
  EXPECT_EQ(loaded.flags & kMapEditOpen, 0);
  for (const Edge* e : MapEdges(loaded)) EXPECT_EQ(e->flags & kEdgeChanged, 0);
  EXPECT_EQ(CountBoundedFaces(loaded), 1);
}

// ---- Damaged streams -----------------------------------------------------------

// After a refused stream the map is as InitPlanarMap left it, nothing is
// leaked, and it loads a good stream.
void ExpectRefusedCleanly(const Bytes& bytes, const std::string& reason) {
  const MapPoolUsage before = GetMapPoolUsage();
  PlanarMap map;
  ASSERT_EQ(InitPlanarMap(map, nullptr), 0);
  MemoryArchive archive(bytes);
  try {
    ReadPlanarMap(map, archive);
    ADD_FAILURE() << "stream accepted";
  } catch (const ArchiveFormatError& e) {
    EXPECT_NE(std::string(e.what()).find(reason), std::string::npos) << e.what();
  }
  EXPECT_EQ(CheckMapInvariants(map), "");
  EXPECT_EQ(map.edgeCount, 0u);
  EXPECT_EQ(map.fills.count, 0);
  EXPECT_EQ(map.lines.count, 0);
  EXPECT_EQ(map.fills.items, nullptr);
  EXPECT_EQ(map.index.targetDepth, kMapIndexDepth);
  EXPECT_EQ(GetMapPoolUsage(), before);
  ReadAll(StreamBuilder().Header(2, 1).ShortEdge(0, 0, 100, 0).U8(0).Done(), map);
  EXPECT_EQ(map.edgeCount, 1u);
}

// A version 2 stream counting edges, up to its first edge record.
StreamBuilder Header(uint32_t edges = 1) {
  StreamBuilder builder;
  builder.Header(2, edges);
  return builder;
}

TEST(MapStreamDamageTest, MalformedStreamsAreRefused) {
  struct Case {
    const char* name;
    Bytes bytes;
    const char* reason;
  };
  const Case cases[] = {
      {"version 0", StreamBuilder().Header(0, 0).U8(0).Done(), "version"},
      {"version 4", StreamBuilder().Header(4, 0).U8(0).Done(), "version"},
      {"1365 fills", StreamBuilder().U8(2).U32(0).U16(1365).Done(), "table"},
      {"2730 lines", StreamBuilder().U8(2).U32(0).U16(0).U16(2730).Done(), "table"},
      {"0xFFFF fills", StreamBuilder().U8(3).U32(0).U16(0xFFFF).Done(), "table"},
      {"line index beyond the table", Header().StyledEdge(2, 1, 0).U8(0).Done(), "index"},
      {"fill index beyond the table, selected", Header().StyledEdge(1, 0x8002, 0).U8(0).Done(),
       "index"},
      {"erase marker as fill", Header().StyledEdge(1, 0, EraseFillMarker).U8(0).Done(), "index"},
      {"point beyond the map", Header().U8(0x12).I32(0x3FFFFF00, 0).I16(0x100, 0).U8(0).Done(),
       "range"},
      {"coordinate sum beyond 32 bits",
       Header(2).ShortEdge(0, 0, 100, 0).U8(0x22).I32(0x7FFFFFFF, 0).I32(1, 1).U8(0).Done(),
       "range"},
      {"control beyond the map",
       Header().U8(0x1A).I32(0x3FFFFF00, 0).I32(0x100, 0).I16(-5, 5).U8(0).Done(), "range"},
      {"degenerate edge", Header().ShortEdge(5, 5, 0, 0).U8(0).Done(), "equal"},
      {"degenerate curve", Header().U8(0x05).I16(5, 5).I16(9, 9).U8(0).Done(), "equal"},
      {"edge read twice", Header(2).ShortEdge(0, 0, 100, 0).ShortEdge(-100, 0, 100, 0).U8(0).Done(),
       "repeats"},
      {"edge read twice, reversed",
       Header(2).ShortEdge(0, 0, 100, 0).U8(0x10).I16(-100, 0).U8(0).Done(), "repeats"},
      {"fewer edges than counted", Header(2).ShortEdge(0, 0, 100, 0).U8(0).Done(), "count"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectRefusedCleanly(c.bytes, c.reason);
  }
}

// Every cut of a real stream ends inside some field the reader needs.
TEST(MapStreamDamageTest, EveryTruncationIsRefused) {
  PlanarMap map;
  ASSERT_EQ(InitPlanarMap(map, nullptr), 0);
  const uint16_t line = SolidLine(map, 20, kBlack);
  ASSERT_EQ(AddStroke(map, "0,0 c 100,-50 200,0 20000,0", {line, SolidFill(map, kRed), 0}), 0);
  CommitEdit(map);
  const Bytes whole = Written(map);
  for (size_t size = 0; size < whole.size(); ++size) {
    SCOPED_TRACE(testing::Message() << "first " << size << " bytes");
    ExpectRefusedCleanly(Bytes(whole.begin(), whole.begin() + size), "past the end");
  }
}

}  // namespace
}  // namespace penmoor
