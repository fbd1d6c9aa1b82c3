// QuadTree: a region quadtree that grows on demand. Planar maps index
// their edges and vertices in it, and a Path's curve index uses the same
// tree. Each item is linked into exactly one cell: the deepest cell that
// contains its Rect. Items straddling a centre line stay in the larger
// cell, until a cell crowded with them is striped: from then on an item
// straddling only one centre line goes down one of the cell's two strips,
// binary trees that halve the cell along the other axis, so a query
// reads the straddlers near it rather than all of them. Only items
// straddling both centre lines stay in a striped cell.
//
// Quadrants of a cell with centre (cx, cy):
//
//        x-low   x-high
//       +-------+-------+  ymin
//       |   1   |   0   |
//       +-------+-------+  cy
//       |   2   |   3   |
//       +-------+-------+  ymax
//
// Containment is half-open: r.xmin >= xmin and r.xmax < xmax (same in y).
// The root starts at level 1 and drops one level each time it doubles
// outward, down to kQuadLowestRootLevel; cells go down to kQuadMaxLevel.
#pragma once

#include <cstdint>

#include "model/geometry/rect.h"

namespace penmoor {

inline constexpr int kQuadMaxLevel = 12;
inline constexpr int16_t kQuadLowestRootLevel = -3;
// One scan-stack entry per level a tree can have: root levels 1..-3
// (five) and cell levels 2..12 (eleven), and one more for a strip's own
// root, which shares its cell's level (strip halves go down to level 12
// too).
inline constexpr int kIndexScanDepth = 17;

// Slots of QuadCell::children: the four quadrants, then the two strips.
// A strip node's halves are in slots 0 (low) and 1 (high).
inline constexpr int kQuadrantCount = 4;
inline constexpr int kStripOfXStraddlers = 4;  // items across the vertical centre line only
inline constexpr int kStripOfYStraddlers = 5;  // items across the horizontal centre line only
inline constexpr int kCellSlots = 6;

// What a cell is: a quadtree cell, or a strip node and the axis it halves.
inline constexpr uint8_t kQuadCellNode = 0;
inline constexpr uint8_t kStripHalvingY = 1;  // holds items straddling the owner's vertical centre line
inline constexpr uint8_t kStripHalvingX = 2;

// The two item lists of a cell.
inline constexpr int kQuadEdgeItems = 0;    // planar-map edges, or the curves of a path index
inline constexpr int kQuadVertexItems = 1;  // planar-map vertices

struct QuadCell;

// Link of an item in its cell's list: doubly linked, pushed at the head.
// All fields are null while the item is not indexed.
struct QuadLink {
  QuadLink* next;
  QuadLink** prevLink;  // the previous item's next field, or the cell's list head
  QuadCell* cell;       // the cell whose list holds it
};

struct QuadCell {
  Rect rect;
  // Kept by the planar map's index: while the edge list is not empty,
  // edgeReach covers the hull of every edge in it and linkedEdges counts
  // them.
  Rect edgeReach;
  QuadCell* children[kCellSlots];
  QuadLink* firstItem[2];
  uint32_t linkedEdges;
  uint16_t edgeCount;  // refreshed by edge scans
  uint8_t hasChildren;  // some slot is in use
  uint8_t overfull;
  uint8_t striped;  // items straddling one centre line only go down the strips
  uint8_t node;     // kQuadCellNode or the axis a strip node halves
};

struct QuadTree {
  QuadCell* root = nullptr;
  int16_t rootLevel = 1;
  int16_t lowestRootLevel = kQuadLowestRootLevel;
  int16_t targetDepth = 0;

  QuadTree() = default;
  QuadTree(const QuadTree&) = delete;
  QuadTree& operator=(const QuadTree&) = delete;
  ~QuadTree();
};

// The pool every cell comes from (1454 cells a chunk, empty chunks
// released). The pool is also set up on first use.
void InitCellPool();
void FreeCellPool();

// Root cell on rect, root level 1, lowest root level -3; 0 or -1.
int InitQuadTree(QuadTree& tree, const Rect& rect, int16_t targetDepth);
// A zeroed cell on rect from the cell pool; 0 or -1.
int NewCell(QuadCell*& cell, const Rect& rect);
// The cell that holds (or would hold) an item with this Rect, a strip
// node included. Never fails: when a cell cannot be made, the deepest
// cell reached is returned.
QuadCell* FindCell(QuadTree& tree, const Rect& rect, bool create);
bool CellContainsRect(const QuadCell& cell, const Rect& rect);
// 0..3, or -1 when rect straddles a centre line.
int GetChildQuadrant(const QuadCell& cell, const Rect& rect);
// The slot an item with this Rect descends into: a quadrant, a strip of
// a striped cell, a strip node's half; -1 when it stays in the cell.
int GetChildSlot(const QuadCell& cell, const Rect& rect);
void GetChildCellRect(const QuadCell& cell, int quadrant, Rect& out);
// The Rect of the cell in a slot: a quadrant's, a strip's (its cell's
// own), a strip half's.
void GetSlotRect(const QuadCell& cell, int slot, Rect& out);
// Slots a cell can use: six for a quadtree cell, two for a strip node.
inline int CellSlotCount(const QuadCell& cell) { return cell.node == kQuadCellNode ? kCellSlots : 2; }
// The cell's Rect doubled toward rect; returns the old root's quadrant in
// the new root.
int GrowRootRect(const QuadCell& cell, const Rect& rect, Rect& out);

void LinkIntoCell(QuadCell& cell, int kind, QuadLink& item);
void RemoveFromCell(QuadLink& item);

// Iterates the cells overlapping a query Rect (touching counts), strip
// nodes included, children before their parent. Items are returned without testing them against
// the query: callers test.
struct IndexScan {
  struct Entry {
    QuadCell* cell;
    int nextSlot;
  };
  Entry stack[kIndexScanDepth];
  Rect query;
  int top;  // number of stack entries in use
  int kind;
  QuadLink* item;  // the item NextIndexItem returns next, in cell
  QuadCell* cell;  // the cell whose items are being returned
};

// rect null = the root's Rect.
void StartIndexScan(IndexScan& scan, const QuadTree& tree, int kind, const Rect* rect);
// First item of the next cell whose list of the scan's kind is not empty,
// or null when no cell is left.
QuadLink* NextIndexCell(IndexScan& scan);
// The next item of the scan's kind, moving on to the next cell as needed.
QuadLink* NextIndexItem(IndexScan& scan);

// Frees empty subtrees below cell, looking only at cells meeting area
// when one is given; true when cell itself holds nothing.
bool PruneEmptyCells(QuadCell& cell, const Rect* area = nullptr);
void FreeCellTree(QuadCell* cell);
void FreeQuadTree(QuadTree& tree);

}  // namespace penmoor
