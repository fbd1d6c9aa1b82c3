// QuadTree core: the cell pool, cell geometry, the descent that finds an
// item's cell (growing the root on demand), item links, pruning and
// freeing.
#include "model/geometry/quad_tree.h"

#include <cassert>
#include <cstdint>
#include <new>

#include "model/geometry/block_pool.h"

namespace penmoor {

namespace {

// About 160 KiB of 112-byte slots: the few thousand cells of a drawing
// take a handful of chunks, so edits rarely reach the system heap.
constexpr uint32_t kCellsPerChunk = 1454;
// Tags the chunks with their record kind, so that a block handed to the
// wrong pool is caught.
constexpr uint32_t kCellChunkTag = 0x11111111;

BlockPool g_cellPool;
bool g_cellPoolReady = false;

BlockPool& CellPool() {
  if (!g_cellPoolReady) InitCellPool();
  return g_cellPool;
}

// Centre line of a cell on one axis; the sum is taken wide because a
// grown root may span more than half the int32 range.
int32_t Centre(int32_t lo, int32_t hi) {
  return static_cast<int32_t>((static_cast<int64_t>(lo) + hi) >> 1);
}

int32_t ClampToInt32(int64_t v) {
  if (v > INT32_MAX) return INT32_MAX;
  if (v < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(v);
}

// Half of the quadrant: 0 low, 1 high, -1 straddling the centre line.
int AxisHalf(int32_t lo, int32_t hi, int32_t centre) {
  if (hi < centre) return 0;
  if (lo < centre) return -1;
  return 1;
}

// Quadrant numbers by x half and y half (see the picture in the header).
constexpr int kQuadrantOf[2][2] = {
    {1, 2},  // x low:  y low, y high
    {0, 3},  // x high: y low, y high
};

bool QuadrantIsXHigh(int quadrant) { return quadrant == 0 || quadrant == 3; }
bool QuadrantIsYHigh(int quadrant) { return quadrant == 2 || quadrant == 3; }

// Replaces the root by a cell twice its size that holds it as a child;
// false when no such cell can be made.
bool GrowRoot(QuadTree& tree, const Rect& toward) {
  Rect grown;
  int quadrant = GrowRootRect(*tree.root, toward, grown);
  QuadCell* root = nullptr;
  if (NewCell(root, grown) != 0) return false;
  // Near the edge of the int32 range the doubled Rect is clamped and the
  // old root no longer matches its quadrant: treat it as a failed growth.
  Rect oldPlace;
  GetChildCellRect(*root, quadrant, oldPlace);
  if (oldPlace != tree.root->rect) {
    FreeCellTree(root);
    return false;
  }
  root->children[quadrant] = tree.root;
  root->hasChildren = 1;
  tree.root = root;
  --tree.rootLevel;
  return true;
}

// A strip node descends only when crowded: it has no target depth.
bool Descends(const QuadTree& tree, const QuadCell& cell, int level) {
  if (cell.hasChildren || (level < kQuadMaxLevel && cell.overfull)) return true;
  return cell.node == kQuadCellNode && level < tree.targetDepth;
}

// A strip spans its whole cell, so its root shares the cell's level.
bool IsStripRoot(const QuadCell& cell, int slot) {
  return cell.node == kQuadCellNode && slot >= kQuadrantCount;
}

uint8_t ChildNode(const QuadCell& cell, int slot) {
  if (cell.node != kQuadCellNode) return cell.node;
  if (slot == kStripOfXStraddlers) return kStripHalvingY;
  if (slot == kStripOfYStraddlers) return kStripHalvingX;
  return kQuadCellNode;
}

bool CellIsEmpty(const QuadCell& cell) {
  return !cell.hasChildren && !cell.firstItem[kQuadEdgeItems] && !cell.firstItem[kQuadVertexItems];
}

}  // namespace

QuadTree::~QuadTree() {
  if (root) FreeQuadTree(*this);
}

void InitCellPool() {
  if (g_cellPoolReady) return;
  BlockPool::Init(g_cellPool, sizeof(QuadCell), kCellsPerChunk, false, kCellChunkTag);
  g_cellPoolReady = true;
}

void FreeCellPool() {
  if (!g_cellPoolReady) return;
  BlockPool::FreeAll(g_cellPool);
  g_cellPoolReady = false;
}

int InitQuadTree(QuadTree& tree, const Rect& rect, int16_t targetDepth) {
  assert(!tree.root && "InitQuadTree needs a tree without cells; free the old ones first.");
  assert(targetDepth <= kQuadMaxLevel && "Cells go no deeper than kQuadMaxLevel.");
  tree.rootLevel = 1;
  tree.lowestRootLevel = kQuadLowestRootLevel;
  tree.targetDepth = targetDepth;
  return NewCell(tree.root, rect);
}

int NewCell(QuadCell*& cell, const Rect& rect) {
  void* block = BlockPool::Alloc(CellPool());
  if (!block) {
    cell = nullptr;
    return -1;
  }
  cell = new (block) QuadCell{};
  cell->rect = rect;
  return 0;
}

QuadCell* FindCell(QuadTree& tree, const Rect& rect, bool create) {
  assert(tree.root && "FindCell needs an initialised tree.");
  assert(!Rect::IsEmpty(rect) && "An item's Rect is never empty.");
  while (!CellContainsRect(*tree.root, rect)) {
    if (!create || tree.lowestRootLevel >= tree.rootLevel) return tree.root;
    if (!GrowRoot(tree, rect)) {
      tree.lowestRootLevel = tree.rootLevel;
      return tree.root;
    }
  }

  QuadCell* cell = tree.root;
  int level = tree.rootLevel;
  while (Descends(tree, *cell, level)) {
    int slot = GetChildSlot(*cell, rect);
    if (slot < 0) break;
    QuadCell*& child = cell->children[slot];
    if (!child) {
      Rect childRect;
      GetSlotRect(*cell, slot, childRect);
      if (!create || NewCell(child, childRect) != 0) break;
      child->node = ChildNode(*cell, slot);
      cell->hasChildren = 1;
    }
    if (!IsStripRoot(*cell, slot)) ++level;
    cell = child;
  }
  return cell;
}

bool CellContainsRect(const QuadCell& cell, const Rect& rect) {
  const Rect& c = cell.rect;
  return rect.xmin >= c.xmin && rect.xmax < c.xmax && rect.ymin >= c.ymin && rect.ymax < c.ymax;
}

int GetChildQuadrant(const QuadCell& cell, const Rect& rect) {
  const Rect& c = cell.rect;
  int x = AxisHalf(rect.xmin, rect.xmax, Centre(c.xmin, c.xmax));
  int y = AxisHalf(rect.ymin, rect.ymax, Centre(c.ymin, c.ymax));
  if (x < 0 || y < 0) return -1;
  return kQuadrantOf[x][y];
}

int GetChildSlot(const QuadCell& cell, const Rect& rect) {
  const Rect& c = cell.rect;
  int x = AxisHalf(rect.xmin, rect.xmax, Centre(c.xmin, c.xmax));
  int y = AxisHalf(rect.ymin, rect.ymax, Centre(c.ymin, c.ymax));
  if (cell.node == kStripHalvingY) return y;
  if (cell.node == kStripHalvingX) return x;
  if (x >= 0 && y >= 0) return kQuadrantOf[x][y];
  if (!cell.striped || (x < 0 && y < 0)) return -1;
  return x < 0 ? kStripOfXStraddlers : kStripOfYStraddlers;
}

void GetSlotRect(const QuadCell& cell, int slot, Rect& out) {
  if (cell.node == kQuadCellNode && slot < kQuadrantCount) return GetChildCellRect(cell, slot, out);
  const Rect c = cell.rect;  // out may be the cell's own Rect
  out = c;
  if (cell.node == kStripHalvingY) (slot == 0 ? out.ymax : out.ymin) = Centre(c.ymin, c.ymax);
  if (cell.node == kStripHalvingX) (slot == 0 ? out.xmax : out.xmin) = Centre(c.xmin, c.xmax);
}

void GetChildCellRect(const QuadCell& cell, int quadrant, Rect& out) {
  const Rect c = cell.rect;  // out may be the cell's own Rect
  int32_t cx = Centre(c.xmin, c.xmax);
  int32_t cy = Centre(c.ymin, c.ymax);
  bool xHigh = QuadrantIsXHigh(quadrant);
  bool yHigh = QuadrantIsYHigh(quadrant);
  out.xmin = xHigh ? cx : c.xmin;
  out.xmax = xHigh ? c.xmax : cx;
  out.ymin = yHigh ? cy : c.ymin;
  out.ymax = yHigh ? c.ymax : cy;
}

int GrowRootRect(const QuadCell& cell, const Rect& rect, Rect& out) {
  const Rect c = cell.rect;  // out may be the cell's own Rect
  int64_t width = static_cast<int64_t>(c.xmax) - c.xmin;
  int64_t height = static_cast<int64_t>(c.ymax) - c.ymin;
  bool left = rect.xmin < c.xmin;
  bool up = rect.ymin < c.ymin;
  out.xmin = left ? ClampToInt32(c.xmin - width) : c.xmin;
  out.xmax = left ? c.xmax : ClampToInt32(c.xmax + width);
  out.ymin = up ? ClampToInt32(c.ymin - height) : c.ymin;
  out.ymax = up ? c.ymax : ClampToInt32(c.ymax + height);
  // The old root keeps the side it grew away from.
  return kQuadrantOf[left ? 1 : 0][up ? 1 : 0];
}

void LinkIntoCell(QuadCell& cell, int kind, QuadLink& item) {
  assert(!item.prevLink && "An item is linked into one cell only.");
  QuadLink*& head = cell.firstItem[kind];
  item.next = head;
  if (head) head->prevLink = &item.next;
  item.prevLink = &head;
  item.cell = &cell;
  head = &item;
}

void RemoveFromCell(QuadLink& item) {
  if (item.prevLink) *item.prevLink = item.next;
  if (item.next) item.next->prevLink = item.prevLink;
  item.next = nullptr;
  item.prevLink = nullptr;
  item.cell = nullptr;
}

bool PruneEmptyCells(QuadCell& cell, const Rect* area) {
  if (cell.hasChildren) {
    bool childLeft = false;
    for (QuadCell*& child : cell.children) {
      if (!child) continue;
      if ((!area || Rect::Overlaps(child->rect, *area)) && PruneEmptyCells(*child, area)) {
        FreeCellTree(child);
        child = nullptr;
      } else {
        childLeft = true;
      }
    }
    cell.hasChildren = childLeft ? 1 : 0;
  }
  return CellIsEmpty(cell);
}

void FreeCellTree(QuadCell* cell) {
  if (!cell) return;
  for (QuadCell* child : cell->children) FreeCellTree(child);
  BlockPool::Free(CellPool(), cell);
}

void FreeQuadTree(QuadTree& tree) {
  FreeCellTree(tree.root);
  tree.root = nullptr;
  tree.rootLevel = 1;
  tree.lowestRootLevel = kQuadLowestRootLevel;
}

}  // namespace penmoor
