// The edit bracket and the undo log: areas reported when an edit closes,
// log blocks and stamps, undo and redo by replay, and what every caller
// does when the log cannot grow. Coordinates are map units unless a name
// says twips.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/geometry/curve.h"
#include "model/geometry/point.h"
#include "model/geometry/rect.h"
#include "model/geometry/units.h"
#include "model/planar/edges.h"
#include "model/planar/map_check.h"
#include "model/planar/planar_map.h"
#include "model/planar/styles.h"
#include "tests/support/geometry_notation.h"
#include "tests/support/planar_fixtures.h"

namespace penmoor {
namespace {

int Insert(PlanarMap& map, const std::string& curve, StrokeStyle style = {}) {
  Edge* edge = nullptr;
  if (NewEdge(CurveOf(curve), edge) != 0) return -1;
  edge->line = style.line;
  edge->half[0].fill = style.fill0;
  edge->half[1].fill = style.fill1;
  return InsertEdge(map, *edge, 0, 0);
}

Edge* EdgeFrom(const PlanarMap& map, const Point& start) {
  for (Edge* e : MapEdges(map)) {
    if (e->curve.start == start) return e;
  }
  return nullptr;
}

// Plays the shape's part: each edit opens with a new log, which records
// it for undo (direction 0) or, while an undo step is replayed, for redo
// (direction 1).
class ShapeLogs {
 public:
  explicit ShapeLogs(PlanarMap& map) : map_(map) {
    map.changeCallback = &ShapeLogs::OnEditOpens;
    map.callbackOwner = this;
  }
  ~ShapeLogs() {
    for (auto& log : logs_) FreeChangeLog(*log);
  }
  ShapeLogs(const ShapeLogs&) = delete;
  ShapeLogs& operator=(const ShapeLogs&) = delete;

  MapChangeLog& Last() { return *logs_.back(); }
  int EditsOpened() const { return static_cast<int>(logs_.size()); }

  // Replays a log as one step and commits it; returns the log recorded
  // meanwhile, the way back.
  MapChangeLog& Replay(MapChangeLog& log, bool undo) {
    undoing_ = undo;
    EXPECT_EQ(ReplayChangeLog(log), 0);
    CommitEdit(map_);
    undoing_ = false;
    return Last();
  }

 private:
  static void OnEditOpens(void* owner) {
    ShapeLogs& self = *static_cast<ShapeLogs*>(owner);
    self.logs_.push_back(std::make_unique<MapChangeLog>());
    StartChangeLog(*self.logs_.back(), self.map_);
    self.logs_.back()->direction = self.undoing_ ? 1 : 0;
  }

  PlanarMap& map_;
  std::vector<std::unique_ptr<MapChangeLog>> logs_;
  bool undoing_ = false;
};

class ChangeLogTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(InitPlanarMap(map, nullptr), 0); }
  void TearDown() override { SetChangeBlockSource(nullptr); }

  PlanarMap map;
};

TEST_F(ChangeLogTest, AnEditReportsItsOldAndNewAreasInTwips) {
  ShapeLogs logs(map);
  const uint16_t line = SolidLine(map, 40, 0xFF000000);  // 20 twips either side
  ASSERT_EQ(Insert(map, "0,0 25600,0", {line, 0, 0}), 0);
  ASSERT_EQ(Insert(map, "0,25600 25600,25600", {line, 0, 0}), 0);
  EXPECT_EQ(logs.EditsOpened(), 1) << "one edit, opened once";
  Rect oldArea, newArea;
  EndMapEdit(map, oldArea, newArea);
  EXPECT_TRUE(Rect::IsEmpty(oldArea));
  EXPECT_EQ(newArea, (Rect{-20, 120, -20, 120}));
  EXPECT_EQ(map.editCounter, 2);
  EXPECT_FALSE(map.flags & kMapEditOpen);
  EXPECT_EQ(map.openLog, nullptr);
  for (Edge* e : MapEdges(map)) EXPECT_FALSE(e->flags & kEdgeChanged);

  // A style change: logged once however often it is touched.
  Edge& top = *EdgeFrom(map, {0, 0});
  ASSERT_EQ(TouchEdge(map, top), 0);
  ASSERT_EQ(TouchEdge(map, top), 0);
  top.half[0].fill = SolidFill(map, 0xFF00FF00);
  EXPECT_EQ(logs.EditsOpened(), 2);
  ASSERT_NE(logs.Last().first, nullptr);
  EXPECT_EQ(logs.Last().first->used, 1);
  EndMapEdit(map, oldArea, newArea);
  EXPECT_EQ(oldArea, (Rect{-20, 120, -20, 20}));
  EXPECT_EQ(newArea, (Rect{-20, 120, -20, 20}));
}

TEST_F(ChangeLogTest, LogEntriesFillBlocksOf32AndSaveTheStampOfTheirDirection) {
  ASSERT_EQ(Insert(map, "0,0 25600,0", {7, 1, 2}), 0);
  CommitEdit(map);
  Edge& edge = *MapEdges(map)[0];
  const MapPoolUsage before = GetMapPoolUsage();
  // Stamps beyond 16 bits: a session's edits never wrap.
  constexpr int32_t kEdit = 0x12345;
  constexpr int32_t kRestore = 0x23456;
  map.editCounter = 0x34567;
  for (int16_t direction : {0, 1}) {
    SCOPED_TRACE(direction);
    edge.editStamp = kEdit;
    edge.restoreStamp = kRestore;
    MapChangeLog log;
    StartChangeLog(log, map);
    log.direction = direction;
    EXPECT_EQ(map.openLog, &log);
    for (int i = 0; i < MapChangeBlock::kEntries + 1; ++i) ASSERT_EQ(LogEdge(log, edge), 0);
    ASSERT_NE(log.first, nullptr);
    EXPECT_EQ(log.first->used, 1);
    ASSERT_NE(log.first->next, nullptr);
    EXPECT_EQ(log.first->next->used, MapChangeBlock::kEntries);
    EXPECT_EQ(log.first->next->next, nullptr);
    const SavedEdge& oldest = log.first->next->entries[0];
    EXPECT_EQ(oldest.curve, edge.curve);
    EXPECT_EQ(oldest.line, 7);
    EXPECT_EQ(oldest.fill0, 1);
    EXPECT_EQ(oldest.fill1, 2);
    EXPECT_EQ(log.editNumber, 0x34567);
    EXPECT_EQ(oldest.savedStamp, direction == 0 ? kEdit : kRestore);
    EXPECT_EQ(log.first->entries[0].savedStamp, log.editNumber) << "overwritten by the first";
    EXPECT_EQ(edge.editStamp, direction == 0 ? log.editNumber : kEdit);
    EXPECT_EQ(edge.restoreStamp, direction == 0 ? kRestore : log.editNumber);
    FreeChangeLog(log);
    map.openLog = nullptr;
    EXPECT_EQ(GetMapPoolUsage(), before);
  }
}

// Edit 2 splits edges of edit 1, changes a fill and deletes an edge.
TEST_F(ChangeLogTest, UndoThenRedoRestoresTheEdgesExactly) {
  ShapeLogs logs(map);
  const uint16_t line = SolidLine(map, 20, 0xFF000000);
  const uint16_t red = SolidFill(map, 0xFF0000FF);
  const uint16_t blue = SolidFill(map, 0xFFFF0000);
  ASSERT_EQ(AddStroke(map, "0,0 100,0 100,100 0,100 0,0", {line, red, 0}), 0);
  const uint16_t selectedLine = line | kStyleSelectedBit;
  ASSERT_EQ(AddStroke(map, "200,0 c 300,50 200,100", {selectedLine, 0, blue}), 0);
  CommitEdit(map);
  const std::vector<EdgeState> before = EdgeStates(map);

  ASSERT_EQ(AddStroke(map, "50,-50 50,150", {line, 0, 0}), 0);
  Edge& curve = *EdgeFrom(map, {TwipsToMapUnits(200), 0});
  ASSERT_EQ(TouchEdge(map, curve), 0);
  curve.half[0].fill = red | kStyleSelectedBit;
  ASSERT_EQ(DeleteEdge(map, *EdgeFrom(map, {TwipsToMapUnits(100), 0})), 0);
  CommitEdit(map);
  MapChangeLog& edit2 = logs.Last();
  const std::vector<EdgeState> after = EdgeStates(map);
  ASSERT_NE(after, before);

  MapChangeLog& redo = logs.Replay(edit2, true);
  EXPECT_EQ(CheckMapInvariants(map), "");
  EXPECT_EQ(EdgeStates(map), before);
  // The top, bottom and right sides and the curve came back from the log.
  int restored = 0;
  for (Edge* e : MapEdges(map)) {
    if (e->restoreStamp == 0) continue;
    EXPECT_EQ(e->restoreStamp, edit2.editNumber);
    ++restored;
  }
  EXPECT_EQ(restored, 4);

  MapChangeLog& undoAgain = logs.Replay(redo, false);
  EXPECT_EQ(CheckMapInvariants(map), "");
  EXPECT_EQ(EdgeStates(map), after);

  logs.Replay(undoAgain, true);
  EXPECT_EQ(CheckMapInvariants(map), "");
  EXPECT_EQ(EdgeStates(map), before);
}

MapChangeBlock* NoBlock() { return nullptr; }

// The changed bit is what keeps an edge from being logged twice, so it
// must not be set when the log failed: the retry then logs it.
TEST_F(ChangeLogTest, ATouchThatCannotBeLoggedLeavesTheEdgeUnmarked) {
  ShapeLogs logs(map);
  const uint16_t line = SolidLine(map, 40, 0xFF000000);
  ASSERT_EQ(Insert(map, "0,0 25600,0", {line, 0, 0}), 0);
  CommitEdit(map);
  Edge& edge = *MapEdges(map)[0];

  SetChangeBlockSource(NoBlock);
  EXPECT_EQ(TouchEdge(map, edge), -1);
  EXPECT_FALSE(edge.flags & kEdgeChanged);
  EXPECT_TRUE(Rect::IsEmpty(map.changedArea));
  EXPECT_EQ(logs.Last().first, nullptr);

  SetChangeBlockSource(nullptr);
  EXPECT_EQ(TouchEdge(map, edge), 0);
  EXPECT_TRUE(edge.flags & kEdgeChanged);
  ASSERT_NE(logs.Last().first, nullptr);
  EXPECT_EQ(logs.Last().first->used, 1);
  EXPECT_FALSE(Rect::IsEmpty(map.changedArea));
}

// Every operation that changes an existing edge fails before changing
// anything when its log cannot grow, and frees what it made.
TEST_F(ChangeLogTest, OperationsPassALoggingFailureOnAndLeaveTheMapAsItWas) {
  const struct {
    const char* name;
    std::function<int(PlanarMap&)> operation;
  } cases[] = {
      {"a crossing edge", [](PlanarMap& m) { return Insert(m, "12800,-12800 12800,12800"); }},
      {"a coincident copy", [](PlanarMap& m) { return Insert(m, "25600,0 0,0", {0, 3, 3}); }},
      {"a deletion", [](PlanarMap& m) { return DeleteEdge(m, *EdgeFrom(m, {0, 0})); }},
      {"an unlinking", [](PlanarMap& m) { return UnlinkEdge(m, *EdgeFrom(m, {0, 0})); }},
      {"a near-parallel split", [](PlanarMap& m) { return SortVertexRings(m); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PlanarMap fresh;
    ASSERT_EQ(InitPlanarMap(fresh, nullptr), 0);
    ShapeLogs logs(fresh);
    // The second edge leaves (0,0) half a degree from the first.
    ASSERT_EQ(Insert(fresh, "0,0 25600,0"), 0);
    ASSERT_EQ(Insert(fresh, "0,0 51200,448"), 0);
    CommitEdit(fresh);
    const std::vector<EdgeState> before = EdgeStates(fresh);
    const MapPoolUsage pools = GetMapPoolUsage();

    SetChangeBlockSource(NoBlock);
    EXPECT_EQ(c.operation(fresh), -1);
    SetChangeBlockSource(nullptr);
    EXPECT_EQ(CheckMapInvariants(fresh), "");
    EXPECT_EQ(EdgeStates(fresh), before);
    EXPECT_EQ(GetMapPoolUsage().edges, pools.edges);
    CommitEdit(fresh);
  }
}

// Undoing an edit that made an edge deletes it, logged for redo.
TEST_F(ChangeLogTest, AReplayThatCannotLogItsDeletionsFails) {
  ShapeLogs logs(map);
  ASSERT_EQ(Insert(map, "0,0 25600,0"), 0);
  CommitEdit(map);
  MapChangeLog& edit1 = logs.Last();
  SetChangeBlockSource(NoBlock);
  EXPECT_EQ(ReplayChangeLog(edit1), -1);
  EXPECT_EQ(map.edgeCount, 1) << "the edge that could not be logged stays";
  SetChangeBlockSource(nullptr);
  EXPECT_EQ(ReplayChangeLog(edit1), 0);
  EXPECT_EQ(map.edgeCount, 0);
  CommitEdit(map);
}

}  // namespace
}  // namespace penmoor
