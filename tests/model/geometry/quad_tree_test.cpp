#include "model/geometry/quad_tree.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "tests/support/geometry_notation.h"

namespace penmoor {
namespace {

// A page of nine by eleven inches in map units.
constexpr Rect kPage = {0, 0x32A000, 0, 0x3DE000};
constexpr int16_t kDepth = 5;

struct Item {
  QuadLink link{};
  Rect rect;
};

Rect At(int32_t x, int32_t y) { return {x, x, y, y}; }

class QuadTreeTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(InitQuadTree(tree, kPage, kDepth), 0); }

  QuadCell* Add(Item& item, int kind = kQuadEdgeItems) {
    QuadCell* cell = FindCell(tree, item.rect, true);
    LinkIntoCell(*cell, kind, item.link);
    return cell;
  }

  std::vector<const Item*> Scan(const Rect* query, int kind = kQuadEdgeItems) {
    IndexScan scan;
    StartIndexScan(scan, tree, kind, query);
    std::vector<const Item*> found;
    while (QuadLink* link = NextIndexItem(scan)) found.push_back(reinterpret_cast<Item*>(link));
    return found;
  }

  QuadTree tree;
};

TEST(QuadCellTest, QuadrantsContainmentAndChildRects) {
  QuadCell cell{};
  cell.rect = {0, 100, 0, 100};  // centre (50, 50)
  struct Case {
    Rect r;
    int quadrant;
    bool contained;
  };
  const Case cases[] = {
      {{60, 70, 10, 20}, 0, true},     // x high, y low
      {{10, 20, 10, 20}, 1, true},     // x low, y low
      {{10, 20, 60, 70}, 2, true},     // x low, y high
      {{60, 70, 60, 70}, 3, true},     // x high, y high
      {{40, 49, 0, 49}, 1, true},      // just below both centre lines
      {{50, 99, 50, 99}, 3, true},     // the centre lines belong to the high halves
      {{40, 50, 0, 10}, -1, true},     // reaches the x centre line
      {{10, 20, 45, 55}, -1, true},    // straddles the y centre line
      {{0, 100, 0, 10}, -1, false},    // xmax is outside the half-open cell
      {{-1, 10, 0, 10}, 1, false},     // left of the cell
      {{10, 20, 10, 100}, -1, false},  // ymax is outside too
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetChildQuadrant(cell, c.r), c.quadrant) << c.r;
    EXPECT_EQ(CellContainsRect(cell, c.r), c.contained) << c.r;
  }

  const Rect children[4] = {{50, 100, 0, 50}, {0, 50, 0, 50}, {0, 50, 50, 100}, {50, 100, 50, 100}};
  for (int q = 0; q < 4; ++q) {
    Rect out;
    GetChildCellRect(cell, q, out);
    EXPECT_EQ(out, children[q]) << "quadrant " << q;
  }
}

TEST(QuadCellTest, GrowRootRectDoublesTowardTheRectAndPlacesTheOldRoot) {
  QuadCell cell{};
  cell.rect = {0, 100, 0, 100};
  struct Case {
    Rect toward;
    Rect grown;
    int quadrant;
  };
  const Case cases[] = {
      {At(-1, 10), {-100, 100, 0, 200}, 0},     // left and down
      {At(-1, -1), {-100, 100, -100, 100}, 3},  // left and up
      {At(200, 10), {0, 200, 0, 200}, 1},       // right and down
      {At(200, -5), {0, 200, -100, 100}, 2},    // right and up
  };
  for (const Case& c : cases) {
    QuadCell grown{};
    EXPECT_EQ(GrowRootRect(cell, c.toward, grown.rect), c.quadrant) << c.toward;
    EXPECT_EQ(grown.rect, c.grown) << c.toward;
    Rect oldPlace;
    GetChildCellRect(grown, c.quadrant, oldPlace);
    EXPECT_EQ(oldPlace, cell.rect) << "the old root is exactly one quadrant";
  }
}

TEST_F(QuadTreeTest, NewCellsAreZeroed) {
  QuadCell* cell = nullptr;
  ASSERT_EQ(NewCell(cell, kPage), 0);
  EXPECT_EQ(cell->rect, kPage);
  for (QuadCell* child : cell->children) EXPECT_EQ(child, nullptr);
  EXPECT_EQ(cell->firstItem[0], nullptr);
  EXPECT_EQ(cell->firstItem[1], nullptr);
  EXPECT_EQ(cell->edgeCount, 0);
  EXPECT_EQ(cell->hasChildren, 0);
  EXPECT_EQ(cell->overfull, 0);
  FreeCellTree(cell);
}

TEST_F(QuadTreeTest, FindCellDescendsToTheTargetDepthOrTheFirstStraddledLine) {
  struct Case {
    Rect r;
    Rect cell;
  };
  const Case cases[] = {
      // Level 5: the page halved four times.
      {At(10, 10), {0, 0x32A00, 0, 0x3DE00}},
      {At(0x32A000 - 1, 0x3DE000 - 1),
       {0x32A000 - 0x32A00, 0x32A000, 0x3DE000 - 0x3DE00, 0x3DE000}},
      // Across the centre line of a level-4 cell: it stays there.
      {{0x32A00 - 1, 0x32A00 + 1, 10, 10}, {0, 0x65400, 0, 0x7BC00}},
      // Across the centre of the root: the root.
      {{0x195000 - 1, 0x195000 + 1, 0x1EF000 - 1, 0x1EF000 + 1}, kPage},
  };
  EXPECT_EQ(FindCell(tree, cases[0].r, false), tree.root) << "no cells are made without create";
  for (const Case& c : cases) {
    QuadCell* cell = FindCell(tree, c.r, true);
    EXPECT_EQ(cell->rect, c.cell) << c.r;
    EXPECT_TRUE(CellContainsRect(*cell, c.r));
    EXPECT_EQ(FindCell(tree, c.r, false), cell) << "the created cell is found again";
  }
  EXPECT_EQ(tree.rootLevel, 1);
}

TEST_F(QuadTreeTest, AnItemAcrossTheRootCentreStaysInTheRoot) {
  Item item{{}, {0x190000, 0x1A0000, 0x1E0000, 0x200000}};
  EXPECT_EQ(Add(item), tree.root);
  EXPECT_EQ(tree.root->hasChildren, 0);
  EXPECT_EQ(tree.root->firstItem[kQuadEdgeItems], &item.link);
}

TEST_F(QuadTreeTest, TheRootGrowsFourTimesThenHoldsOutsideItems) {
  Item first{{}, At(-1, 100)};
  QuadCell* oldRoot = tree.root;
  QuadCell* cell = Add(first);
  // Left and down: the old root is the x-high, y-low quadrant.
  EXPECT_EQ(tree.root->rect, (Rect{-0x32A000, 0x32A000, 0, 0x7BC000}));
  EXPECT_EQ(tree.root->children[0], oldRoot);
  EXPECT_EQ(tree.rootLevel, 0);
  EXPECT_TRUE(CellContainsRect(*cell, first.rect));
  EXPECT_FALSE(CellContainsRect(*oldRoot, first.rect));

  std::vector<Item> further(3);
  for (int growth = 2; growth <= 4; ++growth) {
    oldRoot = tree.root;
    further[growth - 2].rect = At(oldRoot->rect.xmin - 1, 100);
    Add(further[growth - 2]);
    EXPECT_EQ(tree.rootLevel, 1 - growth);
    EXPECT_EQ(tree.root->children[0], oldRoot);
  }
  EXPECT_EQ(tree.rootLevel, kQuadLowestRootLevel);

  QuadCell* lastRoot = tree.root;
  Rect lastRect = lastRoot->rect;
  Item outside{{}, At(lastRect.xmin - 1, 100)};
  EXPECT_EQ(Add(outside), lastRoot);
  EXPECT_EQ(tree.root, lastRoot);
  EXPECT_EQ(tree.root->rect, lastRect);
  EXPECT_EQ(tree.rootLevel, kQuadLowestRootLevel);
  // A scan of the area outside the root still finds the item the root holds.
  EXPECT_EQ(Scan(&outside.rect), std::vector<const Item*>{&outside});
}

TEST_F(QuadTreeTest, FindCellWithoutCreateNeverGrowsTheRoot) {
  EXPECT_EQ(FindCell(tree, At(-1, -1), false), tree.root);
  EXPECT_EQ(tree.root->rect, kPage);
  EXPECT_EQ(tree.rootLevel, 1);
}

TEST_F(QuadTreeTest, OverfullCellsSplitBelowTheTargetDepthDownToLevelTwelve) {
  const Rect r = At(10, 10);
  QuadCell* cell = FindCell(tree, r, true);
  ASSERT_EQ(cell->rect.xmax, 0x32A000 >> 4);  // level 5
  for (int level = 5; level < 20; ++level) {
    cell->overfull = 1;
    cell = FindCell(tree, r, true);
  }
  // Level 12 is the page halved eleven times; its overfull mark is ignored.
  EXPECT_EQ(cell->rect, (Rect{0, 0x32A000 >> 11, 0, 0x3DE000 >> 11}));
  EXPECT_EQ(cell->hasChildren, 0);
}

TEST_F(QuadTreeTest, TheDeepestPossibleTreeCanBeScanned) {
  std::vector<Item> growers(4);
  for (Item& g : growers) {
    g.rect = At(tree.root->rect.xmin - 1, 100);
    Add(g);
  }
  ASSERT_EQ(tree.rootLevel, kQuadLowestRootLevel);
  Item deep{{}, At(10, 10)};
  for (int i = 0; i < 20; ++i) FindCell(tree, deep.rect, true)->overfull = 1;
  QuadCell* cell = Add(deep);
  EXPECT_EQ(cell->rect.xmax, 0x32A000 >> 11);
  EXPECT_EQ(Scan(&deep.rect).front(), &deep);
}

// Items at known places: a corner of quadrant 1 at level 5, the far
// corner of quadrant 3, the root centre, and the centre of quadrant 1.
class QuadTreeScanTest : public QuadTreeTest {
 protected:
  void SetUp() override {
    QuadTreeTest::SetUp();
    for (Item* item : {&corner, &farCorner, &rootCentre, &quadrantCentre}) Add(*item);
    Add(vertex, kQuadVertexItems);
  }

  Item corner{{}, At(10, 10)};
  Item farCorner{{}, At(0x320000, 0x3D0000)};
  Item rootCentre{{}, {0x195000 - 5, 0x195000 + 5, 100, 0x3D0000}};
  Item quadrantCentre{{}, {0xCA800 - 5, 0xCA800 + 5, 0xF7800 - 5, 0xF7800 + 5}};
  Item vertex{{}, At(20, 20)};
};

TEST_F(QuadTreeScanTest, AScanVisitsOverlappingCellsChildrenFirst) {
  using Items = std::vector<const Item*>;
  const Rect nearCorner = {0, 100, 0, 100};
  const Rect emptyArea = {0x300000, 0x310000, 0x100000, 0x110000};
  EXPECT_EQ(Scan(&nearCorner), (Items{&corner, &quadrantCentre, &rootCentre}));
  // Only the cells on the way down that hold straddling items.
  EXPECT_EQ(Scan(&emptyArea), (Items{&rootCentre}));
  EXPECT_EQ(Scan(&nearCorner, kQuadVertexItems), (Items{&vertex}));

  Items all = Scan(nullptr);
  EXPECT_EQ(std::set<const Item*>(all.begin(), all.end()),
            (std::set<const Item*>{&corner, &farCorner, &rootCentre, &quadrantCentre}));
  EXPECT_EQ(all.size(), 4u);
  EXPECT_EQ(all.back(), &rootCentre);
}

TEST_F(QuadTreeScanTest, NextIndexCellReturnsTheFirstItemOfEachNonEmptyCell) {
  Item sameCell{{}, At(11, 11)};
  Add(sameCell);
  IndexScan scan;
  StartIndexScan(scan, tree, kQuadEdgeItems, nullptr);
  std::vector<QuadCell*> cells;
  while (QuadLink* first = NextIndexCell(scan)) {
    EXPECT_EQ(first, scan.cell->firstItem[kQuadEdgeItems]);
    cells.push_back(scan.cell);
  }
  EXPECT_EQ(cells.size(), 4u);  // two items share the corner cell
  EXPECT_EQ(cells.back(), tree.root);
}

TEST_F(QuadTreeScanTest, TheItemReturnedLastMayBeUnlinkedDuringTheScan) {
  Item sameCell{{}, At(11, 11)};
  Add(sameCell);
  IndexScan scan;
  StartIndexScan(scan, tree, kQuadEdgeItems, nullptr);
  int visited = 0;
  while (QuadLink* link = NextIndexItem(scan)) {
    RemoveFromCell(*link);
    ++visited;
  }
  EXPECT_EQ(visited, 5);
  EXPECT_TRUE(Scan(nullptr).empty());
}

TEST_F(QuadTreeScanTest, PruningFreesEmptiedCellsAndKeepsTheRoot) {
  RemoveFromCell(corner.link);
  RemoveFromCell(vertex.link);
  EXPECT_FALSE(PruneEmptyCells(*tree.root));
  // Quadrant 1 keeps quadrantCentre; the chain below it to the corner is gone.
  QuadCell* quadrant1 = tree.root->children[1];
  ASSERT_NE(quadrant1, nullptr);
  EXPECT_EQ(quadrant1->hasChildren, 0);
  for (QuadCell* child : quadrant1->children) EXPECT_EQ(child, nullptr);
  EXPECT_NE(tree.root->children[3], nullptr);  // farCorner's branch

  for (Item* item : {&farCorner, &rootCentre, &quadrantCentre}) RemoveFromCell(item->link);
  EXPECT_TRUE(PruneEmptyCells(*tree.root));
  EXPECT_EQ(tree.root->hasChildren, 0);
  for (QuadCell* child : tree.root->children) EXPECT_EQ(child, nullptr);
}

TEST(QuadLinkTest, ItemsArePushedAtTheHeadAndUnlinkFromAnyPlace) {
  QuadCell cell{};
  Item a, b, c;
  for (Item* item : {&a, &b, &c}) LinkIntoCell(cell, kQuadEdgeItems, item->link);
  EXPECT_EQ(cell.firstItem[kQuadEdgeItems], &c.link);
  EXPECT_EQ(c.link.next, &b.link);

  RemoveFromCell(b.link);  // from the middle
  EXPECT_EQ(c.link.next, &a.link);
  EXPECT_EQ(a.link.prevLink, &c.link.next);
  RemoveFromCell(c.link);  // the head
  EXPECT_EQ(cell.firstItem[kQuadEdgeItems], &a.link);
  EXPECT_EQ(a.link.prevLink, &cell.firstItem[kQuadEdgeItems]);
  RemoveFromCell(a.link);
  EXPECT_EQ(cell.firstItem[kQuadEdgeItems], nullptr);
  for (Item* item : {&a, &b, &c}) {
    EXPECT_EQ(item->link.next, nullptr);
    EXPECT_EQ(item->link.prevLink, nullptr);
  }
}

}  // namespace
}  // namespace penmoor
