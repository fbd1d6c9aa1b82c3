// IndexScan: a depth-first walk over the cells that overlap a query Rect,
// strip nodes included, children before their parent, and over the items
// of those cells.
#include <cassert>

#include "model/geometry/quad_tree.h"

namespace penmoor {

namespace {

void Push(IndexScan& scan, QuadCell* cell) {
  assert(scan.top < kIndexScanDepth && "A tree has at most kIndexScanDepth levels.");
  scan.stack[scan.top++] = {cell, 0};
}

// The next child of the top cell that overlaps the query, or null when
// the top cell has no slot left to try.
QuadCell* NextOverlappingChild(IndexScan& scan) {
  IndexScan::Entry& top = scan.stack[scan.top - 1];
  if (!top.cell->hasChildren) return nullptr;
  const int slots = CellSlotCount(*top.cell);
  while (top.nextSlot < slots) {
    QuadCell* child = top.cell->children[top.nextSlot++];
    if (child && Rect::Overlaps(child->rect, scan.query)) return child;
  }
  return nullptr;
}

}  // namespace

void StartIndexScan(IndexScan& scan, const QuadTree& tree, int kind, const Rect* rect) {
  scan.top = 0;
  scan.kind = kind;
  scan.item = nullptr;
  scan.cell = nullptr;
  if (!tree.root) {
    Rect::SetEmpty(scan.query);
    return;
  }
  scan.query = rect ? *rect : tree.root->rect;
  // The root is always visited: when it could not grow, it also holds
  // items lying outside its Rect.
  Push(scan, tree.root);
}

QuadLink* NextIndexCell(IndexScan& scan) {
  while (scan.top > 0) {
    if (QuadCell* child = NextOverlappingChild(scan)) {
      Push(scan, child);
      continue;
    }
    QuadCell* cell = scan.stack[--scan.top].cell;
    if (QuadLink* first = cell->firstItem[scan.kind]) {
      scan.cell = cell;
      scan.item = first;
      return first;
    }
  }
  scan.cell = nullptr;
  scan.item = nullptr;
  return nullptr;
}

// scan.item runs one ahead, so the caller may unlink the item it was
// given last before asking for the next one.
QuadLink* NextIndexItem(IndexScan& scan) {
  QuadLink* item = scan.item ? scan.item : NextIndexCell(scan);
  if (item) scan.item = item->next;
  return item;
}

}  // namespace penmoor
