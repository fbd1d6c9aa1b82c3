/*
 * Checks the path container through its whole life: appending, reading back as curves, reversing,
 * copying, resizing, transforming, measuring, indexing and flattening. Most tests write a path in
 * a text notation, where c marks a control point, run one operation and compare the notation or
 * the curves that come back. The stored form is compact: repeated points are kept once and the
 * joint between two controls is implied, so the entry count and the curve count differ. The index
 * is a separate structure hung on the path, built on request and freed without touching the
 * entries.
 */
#include "model/geometry/path.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/geometry/point_buffer.h"
#include "model/geometry/quad_tree.h"
#include "tests/support/geometry_notation.h"

namespace penmoor {
namespace {

std::vector<Curve> CurvesOfNotation(const std::vector<std::string>& curves) {
  std::vector<Curve> out;
  for (const std::string& c : curves) out.push_back(CurveOf(c));
  return out;
}

std::vector<Point> PointsIn(const PointBuffer& buf) {
  return std::vector<Point>(buf.points, buf.points + buf.count);
}

// Appends every token of the notation through AppendEntry.
void AppendEntries(Path& path, const std::string& text) {
  // ASSERT_EQ may only be used in functions that return void, and on failure it leaves this helper
  // but not the calling test.
  for (const auto& t : notation::Tokens(text))
    ASSERT_EQ(Path::AppendEntry(path, t.point, t.control), 0);
}

TEST(PathAppendTest, CapacityGrowsBy32ThenByAQuarterAndEntry4096IsRefused) {
  Path path;
  std::vector<int> capacities;
  // Each x is new, so no append is dropped as a repeat and every round really stores an entry.
  for (int i = 0; i < kPathMaxEntries; ++i) {
    ASSERT_EQ(Path::AppendPoint(path, {i, 0}), 0) << "entry " << i;
    if (capacities.empty() || capacities.back() != path.capacity)
      capacities.push_back(path.capacity);
  }
  // Growth is the larger of 32 and a quarter of the current capacity: 128 still gains 32, 160
  // gains 40, 200 gains 50 and 250 gains 62. The last step is cut at the limit.
  const std::vector<int> start = {32, 64, 96, 128, 160, 200, 250, 312};
  EXPECT_EQ(std::vector<int>(capacities.begin(), capacities.begin() + 8), start);
  EXPECT_EQ(capacities.back(), kPathMaxEntries);
  EXPECT_EQ(path.count, kPathMaxEntries);

  // The point differs from the last entry, so the refusal comes from the limit and not from the
  // repeat rule. A refused append must leave the count and the stored entries alone.
  EXPECT_EQ(Path::AppendPoint(path, {-1, -1}), -1);
  EXPECT_EQ(path.count, kPathMaxEntries);
  EXPECT_EQ(path.entries[kPathMaxEntries - 1].x, kPathMaxEntries - 1);
}

TEST(PathAppendTest, RepeatedPointsAreStoredOnce) {
  Path path;
  // Only the last entry is compared, so the final 0,0 is stored although the path began there.
  for (const Point& p : PointsOf("0,0 0,0 5,5 5,5 5,5 0,0"))
    ASSERT_EQ(Path::AppendPoint(path, p), 0);
  EXPECT_EQ(Describe(path), "0,0 5,5 0,0");
  // The repeat test looks at the point alone, whatever the last entry's kind.
  ParsePath("0,0 c 5,5", path);
  // The path still ends in a control here, because AppendPoint drops the point and leaves the kind
  // alone. AppendEntry, tested next, turns such a control into an on-curve end.
  Path::AppendPoint(path, {5, 5});
  EXPECT_EQ(Describe(path), "0,0 c 5,5");
  EXPECT_EQ(path.entries[0].splitRatio, kDefaultSplitRatio);
}

TEST(PathAppendTest, EntriesThatCoincideWithTheLastEntryKeepThePathReadable) {
  struct Case {
    const char* appended;
    const char* stored;
  };
  // The last row traced: the second 8,8 meets the control 8,8 and makes it on-curve, so the
  // control 4,0 gets an end and the path reads as one curve.
  const Case cases[] = {
      {"0,0 c 5,5 9,0", "0,0 c 5,5 9,0"},
      {"0,0 c 0,0 10,0", "0,0 10,0"},      // a control on the point before is dropped
      {"0,0 c 10,10 10,10", "0,0 10,10"},  // an end on its control makes it on-curve
      {"0,0 c 5,5 c 5,5 9,0", "0,0 c 5,5 9,0"},
      {"0,0 c 4,0 c 8,8 8,8", "0,0 c 4,0 8,8"},
  };
  for (const Case& c : cases) {
    Path path;
    AppendEntries(path, c.appended);
    EXPECT_EQ(Describe(path), c.stored) << c.appended;
    EXPECT_FALSE(path.entries[path.count - 1].isControl) << c.appended;
  }
}

TEST(PathAppendTest, AppendCurveStoresTheCompactFormOfEachCurve) {
  struct Case {
    const char* before;
    const char* curve;
    const char* stored;
  };
  // A control on the start or the end bends nothing, so such a curve is stored as a plain line.
  // When the path already ends at the curve's start, only the control and the end are added.
  const Case cases[] = {
      {"", "0,0 50,40 100,0", "0,0 c 50,40 100,0"},
      {"", "0,0 100,0", "0,0 100,0"},
      {"0,0 10,0", "10,0 20,10 30,0", "0,0 10,0 c 20,10 30,0"},  // shared start stored once
      {"", "0,0 0,0 100,0", "0,0 100,0"},                        // control on the start
      {"", "0,0 100,0 100,0", "0,0 100,0"},                      // control on the end
  };
  for (const Case& c : cases) {
    Path path;
    ParsePath(c.before, path);
    EXPECT_EQ(Path::AppendCurve(path, CurveOf(c.curve)), 0);
    EXPECT_EQ(Describe(path), c.stored) << c.curve;
  }
}

TEST(PathAppendTest, AppendCubicChainsQuadraticPiecesFromStartToEnd) {
  Path line;
  // Both inner points sit on the ends, so the cubic is straight and must come out as one line
  // without controls.
  Path::AppendCubic(line, {{0, 0}, {0, 0}, {100, 100}, {100, 100}});
  EXPECT_EQ(Describe(line), "0,0 100,100");

  // A quarter circle of radius 1000.
  Path arc;
  // 552 is the usual control distance, 0.552 of the radius, for a cubic quarter circle. The number
  // of pieces is left open within bounds, but the two ends must be exact.
  Path::AppendCubic(arc, {{1000, 0}, {1000, 552}, {552, 1000}, {0, 1000}});
  std::vector<Curve> curves = CurvesOf(arc);
  ASSERT_GE(curves.size(), 1u);
  EXPECT_LE(curves.size(), 8u);
  EXPECT_EQ(curves.front().start, (Point{1000, 0}));
  EXPECT_EQ(curves.back().end, (Point{0, 1000}));
  EXPECT_FALSE(arc.entries[arc.count - 1].isControl);
}

TEST(PathIteratorTest, EntriesReadBackAsCurves) {
  struct Case {
    const char* path;
    std::vector<std::string> curves;
  };
  // The implied point of the first double-control row is the midpoint of 40,0 and 80,40, which is
  // 60,20: it ends one curve and starts the next. A control with no point after it yields no curve
  // of its own, but the curves before it are still produced.
  const Case cases[] = {
      {"", {}},
      {"5,5", {}},
      {"0,0 100,0 100,50", {"0,0 100,0", "100,0 100,50"}},
      {"0,0 c 50,-40 100,0", {"0,0 50,-40 100,0"}},
      // Two controls imply the on-curve point halfway between them.
      {"0,0 c 40,0 c 80,40 120,40", {"0,0 40,0 60,20", "60,20 80,40 120,40"}},
      {"0,0 c 40,0 c 80,40 c 120,0 160,0",
       {"0,0 40,0 60,20", "60,20 80,40 100,20", "100,20 120,0 160,0"}},
      {"0,0 c 50,50 100,0 200,0", {"0,0 50,50 100,0", "100,0 200,0"}},
      // A dangling control ends the path.
      {"0,0 c 40,0", {}},
      {"0,0 100,0 c 150,50", {"0,0 100,0"}},
      {"0,0 c 40,0 c 80,40", {"0,0 40,0 60,20"}},
  };
  for (const Case& c : cases) {
    Path path;
    ParsePath(c.path, path);
    PathCurveIterator it;
    // BeginCurves sets the iterator to the start, and each Next then fills curve and returns true
    // until the entries run out.
    Path::BeginCurves(path, it);
    std::vector<Curve> curves;
    Curve curve;
    while (PathCurveIterator::Next(it, curve)) curves.push_back(curve);
    EXPECT_EQ(curves, CurvesOfNotation(c.curves)) << c.path;
    EXPECT_EQ(it.curvesProduced, static_cast<int>(c.curves.size())) << c.path;
    // Calling Next again after the end must neither restart nor read past the entries.
    EXPECT_FALSE(PathCurveIterator::Next(it, curve)) << "the end stays the end";
  }
}

TEST(PathIteratorTest, TheSplitRatioOfTheFirstControlPlacesTheImpliedPoint) {
  Path path;
  ParsePath("0,0 c 0,100 c 100,100 100,0", path);
  // w = 0x4000: a quarter of the way from the second control to the first.
  path.entries[1].splitRatio = 0x2000;
  EXPECT_EQ(CurvesOf(path), CurvesOfNotation({"0,0 0,100 75,100", "75,100 100,100 100,0"}));
}

TEST(PathTest, ReverseIteratesTheSameCurvesBackwards) {
  // The second path has an implied joint at x = (41 + 80) / 2 = 60.5. It must round the same way
  // from both directions, or the reversed curves would differ by a unit.
  const char* paths[] = {
      "0,0 100,0 100,50",
      "0,0 c 41,3 c 80,47 121,40",
      "0,0 c 40,0 c 80,40 c 120,0 160,0 200,0 c 250,50 300,0 0,0",
  };
  for (const char* text : paths) {
    Path path;
    ParsePath(text, path);
    std::vector<Curve> expected;
    for (const Curve& c : CurvesOf(path)) {
      Curve back;
      Curve::Reverse(c, back);
      // Inserting at the front reverses the order of the curves, while Curve::Reverse swaps the
      // ends of each one.
      expected.insert(expected.begin(), back);
    }
    Path::Reverse(path);
    EXPECT_EQ(CurvesOf(path), expected) << text;
    // A second reversal must restore the stored entries themselves, not just equal curves.
    Path::Reverse(path);
    EXPECT_EQ(Describe(path), text);
  }
}

TEST(PathTest, CopyTakesTheEntriesButNotTheIndex) {
  Path src, dst;
  ParsePath("0,0 c 10,20 c 30,0 40,40", src);
  src.entries[1].splitRatio = 0x3000;
  // The target starts with entries and an index of its own, so the copy has to replace both.
  ParsePath("9,9 8,8", dst);
  ASSERT_EQ(Path::BuildIndex(dst), 0);

  ASSERT_EQ(Path::Copy(src, dst), 0);
  EXPECT_EQ(Describe(dst), Describe(src));
  // The capacity is cut to the source's count and does not follow its capacity.
  EXPECT_EQ(dst.capacity, src.count);
  EXPECT_EQ(dst.entries[1].splitRatio, 0x3000);
  // An index holds curves of the entries it was built from, so keeping the old one would describe
  // the replaced path.
  EXPECT_EQ(dst.index, nullptr);

  Path empty;
  // Copying an empty path leaves no entry array behind.
  ASSERT_EQ(Path::Copy(empty, dst), 0);
  EXPECT_EQ(dst.count, 0);
  EXPECT_EQ(dst.entries, nullptr);
}

TEST(PathTest, SetCapacityCutsTheCountAndZeroFreesTheEntries) {
  Path path;
  ParsePath("0,0 1,0 2,0 3,0", path);
  // A capacity below the count drops the entries at the end and keeps those at the front.
  ASSERT_EQ(Path::SetCapacity(path, 2), 0);
  EXPECT_EQ(Describe(path), "0,0 1,0");
  ASSERT_EQ(Path::SetCapacity(path, 0), 0);
  EXPECT_EQ(path.entries, nullptr);
  EXPECT_EQ(path.count, 0);
  EXPECT_EQ(path.capacity, 0);
}

TEST(PathTest, TransformAndShiftMoveEveryEntryAndKeepItsKind) {
  Path path;
  ParsePath("0,0 c 3,5 -3,7", path);
  // Doubles and then moves by (5, -5): the control 3,5 becomes 6 + 5 = 11 and 10 - 5 = 5.
  Matrix m = {0x20000, 0, 0, 0x20000, 5, -5};
  Path::Transform(path, m);
  EXPECT_EQ(Describe(path), "5,-5 c 11,5 -1,9");
  ParsePath("0,0 c 3,5 -3,7", path);
  // A negative shift shrinks here, the opposite of FixRoundShift, where a positive one does. 3
  // becomes 1.5 and then 2, and -3 becomes -1.5 and then -1.
  Path::Shift(path, -1);  // halves round up
  EXPECT_EQ(Describe(path), "0,0 c 2,3 -1,4");
}

TEST(PathTest, BoundsOfEntriesAndTightBoundsUnderAMatrix) {
  Path path;
  ParsePath("0,0 c 50,100 100,0", path);
  Rect r;
  Path::GetBounds(path, r);
  EXPECT_EQ(r, (Rect{0, 100, 0, 100})) << "control points count";

  Matrix identity, twice;
  Matrix::SetIdentity(identity);
  Matrix::SetScale(0x20000, 0x20000, twice);
  // The curve reaches only half the height of its control, 50 of 100, at its middle.
  Path::TransformedBounds(path, identity, r);
  EXPECT_EQ(r, (Rect{0, 100, 0, 50})) << "the curve's peak, not its control";
  Path::TransformedBounds(path, twice, r);
  EXPECT_EQ(r, (Rect{0, 200, 0, 100}));

  Path empty;
  Path::GetBounds(empty, r);
  EXPECT_TRUE(Rect::IsEmpty(r));
}

// A wavy closed outline of n on-curve points with a control between each
// pair, spread over a few thousand units.
void MakeWave(Path& path, int n) {
  // n must be at least 1, because the closing entry copies the first. The result has 2n + 1
  // entries and n curves: 20 columns, 300 apart, to a row, with every other point 150 lower.
  Path::Clear(path);
  for (int i = 0; i < n; ++i) {
    int32_t x = (i % 20) * 300;
    int32_t y = (i / 20) * 400 + (i % 2) * 150;
    Path::AppendPoint(path, {x, y});
    Path::AppendPoint(path, {x + 150, y + 200});
    // AppendPoint stores an on-curve entry, so the flag is set by hand afterwards. This works only
    // because the point differs from the one before and was really appended.
    path.entries[path.count - 1].isControl = 1;
  }
  Path::AppendPoint(path, {path.entries[0].x, path.entries[0].y});
}

TEST(PathIndexTest, EveryCurveIsListedOnceInTheDeepestCellHoldingItsHull) {
  struct Case {
    int points;
    int16_t depth;
  };
  // 10 curves give a tree of depth 3 and 150 give depth 4, so both a shallow and a deeper tree are
  // walked.
  for (const Case& c : {Case{10, 3}, Case{150, 4}}) {
    Path path;
    MakeWave(path, c.points);
    Rect entryBounds;
    Path::GetBounds(path, entryBounds);
    // Taken before the index exists, as the reference for both the order and the content of the
    // indexed curves.
    std::vector<Curve> curves = CurvesOf(path);
    ASSERT_EQ(Path::BuildIndex(path), 0);
    PathIndex* index = path.index;
    ASSERT_NE(index, nullptr);
    EXPECT_EQ(index->tree.targetDepth, c.depth);
    EXPECT_EQ(index->bounds, entryBounds);
    ASSERT_EQ(index->count, static_cast<int>(curves.size()));

    std::vector<int> seen(curves.size(), 0);
    IndexScan scan;
    // The null last argument sets no limit on the scan, so it must reach every listed curve.
    StartIndexScan(scan, index->tree, kQuadEdgeItems, nullptr);
    while (QuadLink* link = NextIndexItem(scan)) {
      const IndexedCurve* entry = IndexedCurveOf(link);
      // The indexed curves lie in one array in path order, so the distance from its start is the
      // curve's number. As an unsigned value, an entry from before the array would become huge and
      // fail the next check.
      std::size_t i = entry - index->curves;
      ASSERT_LT(i, curves.size());
      ++seen[i];
      EXPECT_EQ(entry->curve, curves[i]);
      Rect hull;
      Curve::HullBounds(entry->curve, hull);
      EXPECT_TRUE(CellContainsRect(*scan.cell, hull)) << "curve " << i;
      // A search for the hull must end at the cell where the scan met the curve; if the two
      // disagreed, later lookups would miss it.
      EXPECT_EQ(FindCell(index->tree, hull, false), scan.cell) << "curve " << i;
    }
    // Exactly one each: 0 would be a lost curve, 2 a curve listed twice.
    EXPECT_EQ(seen, std::vector<int>(curves.size(), 1)) << c.points << " points";

    EXPECT_EQ(Path::BuildIndex(path), 0);
    EXPECT_EQ(path.index, index) << "an existing index is kept";
    Path::FreeIndex(path);
    EXPECT_EQ(path.index, nullptr);
    EXPECT_EQ(path.count, 2 * c.points + 1) << "the entries stay";
  }
}

TEST(PathFlattenTest, CurvesAreHalvedUntilFlatAndShortEnough) {
  struct Case {
    const char* path;
    int32_t maxDeviation;
    int32_t maxSegmentLength;
    int points;
  };
  // Seven halvings give 2^7 = 128 segments and so 129 points. In the row with length 30, the
  // nearly straight 100 units are halved to 50 and then 25, which makes 5 points. The last row
  // shows that a length of 0 sets no limit.
  const Case cases[] = {
      {"", 0, 0, 0},
      {"0,0 100,0 100,50", 0, 0, 3},
      {"0,0 100,0 100,50", 0, 10, 3},  // straight segments are never cut for length
      {"0,0 c 50,100 100,0", 1000, 0, 2},
      {"0,0 c 50000,100000 100000,0", 0, 0, 129},  // seven halvings at most
      {"0,0 c 50,1 100,0", 10, 30, 5},             // flat, but cut to quarters under 30
      {"0,0 c 50,1 100,0", 10, 0, 2},
  };
  for (const Case& c : cases) {
    Path path;
    ParsePath(c.path, path);
    PointBuffer out;
    ASSERT_EQ(Path::Flatten(path, c.maxDeviation, c.maxSegmentLength, nullptr, out), 0);
    EXPECT_EQ(out.count, c.points) << c.path << " deviation " << c.maxDeviation;
    // An empty path has no first or last entry to compare. For the others, flattening must keep
    // both ends exact.
    if (path.count > 0) {
      EXPECT_EQ(out.points[0], (Point{path.entries[0].x, path.entries[0].y}));
      EXPECT_EQ(out.points[out.count - 1],
                (Point{path.entries[path.count - 1].x, path.entries[path.count - 1].y}));
    }
  }
}

TEST(PathFlattenTest, CurvesOutsideTheClipGiveOnlyTheirEnds) {
  Path path;
  ParsePath("0,0 c 50000,100000 100000,0 c 150000,-100000 200000,0", path);
  PointBuffer out;
  const Rect far = {500000, 600000, 500000, 600000};
  ASSERT_EQ(Path::Flatten(path, 0, 0, &far, out), 0);
  EXPECT_EQ(PointsIn(out), PointsOf("0,0 100000,0 200000,0"));

  // The first curve's hull has y from 0 to 100000 and misses this clip, so it adds only its end.
  // The second is cut into 128 segments: 1 start + 1 + 128 points.
  const Rect second = {150000, 150010, -60000, -50000};  // only the second curve's hull
  ASSERT_EQ(Path::Flatten(path, 0, 0, &second, out), 0);
  EXPECT_EQ(out.count, 2 + 128);
  EXPECT_EQ(out.points[1], (Point{100000, 0}));
}

TEST(PathFlattenTest, AReusedBufferHoldsOnlyTheNewPolyline) {
  Path path;
  ParsePath("0,0 100,0 100,50", path);
  PointBuffer out;
  // The buffer starts with more points than the new polyline has, so leftovers would show in the
  // comparison.
  ParsePoints("1,1 2,2 3,3 4,4", out);
  // The old points are freed (the sanitizer build reports them otherwise).
  ASSERT_EQ(Path::Flatten(path, 0, 0, nullptr, out), 0);
  EXPECT_EQ(PointsIn(out), PointsOf("0,0 100,0 100,50"));
}

TEST(PathFlattenTest, RunningOutOfPointsEndsTheWalkWithAnError) {
  Path path;
  Path::AppendPoint(path, {0, 0});
  for (int32_t x = 0; x < 63 * 100000; x += 100000) {  // 1 + 63 * 128 points: too many
    Curve c;
    // The same shape as the curve above that takes all seven halvings, so each of these 63 adds
    // 128 points. Neighbouring curves share their ends.
    Curve::Set({x, 0}, {x + 50000, 100000}, {x + 100000, 0}, c);
    Path::AppendCurve(path, c);
  }
  PointBuffer out;
  EXPECT_EQ(Path::Flatten(path, 0, 0, nullptr, out), -1);
  // The points stored before the failure stay in the buffer, which is full to its limit.
  EXPECT_EQ(out.count, kPointBufferMaxPoints);
}

}  // namespace
}  // namespace penmoor
