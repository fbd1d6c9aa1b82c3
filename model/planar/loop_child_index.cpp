// The loose quadtree of a loop's children. A child sits on the level
// whose cell side s is the smallest power of two at least as long as its
// bounds' longer side, in the cell holding its bounds' centre; it then
// lies within its cell grown by s/2 on every side, so a query grown by
// s/2 finds it by its centre alone:
//
//      ┌ ─ ─ ─ ─ ─ ─ ─ ┐   s/2 of slack around the cell
//        ┌───────────┐
//      │ │   ┌───┐   │ │   a child whose centre is in the cell
//        │   │ • │   │     never reaches past the slack
//      │ │   └───┘   │ │
//        └───────────┘
//      └ ─ ─ ─ ─ ─ ─ ─ ┘
//
// Each cell heads an intrusive list through the children's cell links.
#include "model/planar/loop_child_index.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <new>
#include <unordered_map>
#include <vector>

#include "model/geometry/rect.h"
#include "model/planar/planar_map.h"

namespace penmoor {

namespace {

// Bounds are int32, so a side is below 2^32: levels up to 32.
constexpr int kLevelCount = 33;
// Loops smaller than 16 twips (2^12 map units) share the 16-twip level: a
// page is then about a thousand cells across, and a query never has to
// probe or walk levels of specks far smaller than itself.
constexpr int kLowestLevel = 12;

using CellKey = uint64_t;

struct Level {
  std::unordered_map<CellKey, Loop*> cells;
};

struct CellPlace {
  int level;
  CellKey key;
};

CellKey KeyOf(int64_t ix, int64_t iy) {
  return (static_cast<uint64_t>(static_cast<uint32_t>(ix)) << 32) |
         static_cast<uint32_t>(iy);
}

CellPlace PlaceOf(const Rect& bounds) {
  const int64_t side = std::max(static_cast<int64_t>(bounds.xmax) - bounds.xmin,
                                static_cast<int64_t>(bounds.ymax) - bounds.ymin);
  const int level = side <= 1 ? kLowestLevel
                              : std::max(kLowestLevel, static_cast<int>(std::bit_width(static_cast<uint64_t>(side - 1))));
  // Centres are floored sums; shifting a signed value floors as well.
  const int64_t cx = (static_cast<int64_t>(bounds.xmin) + bounds.xmax) >> 1;
  const int64_t cy = (static_cast<int64_t>(bounds.ymin) + bounds.ymax) >> 1;
  return {level, KeyOf(cx >> level, cy >> level)};
}

}  // namespace

struct LoopChildIndex {
  std::array<Level, kLevelCount> levels;
  Loop* lastChild = nullptr;
  uint32_t nextOrder = 0;
};

namespace {

void AddToCellList(LoopChildIndex& index, Loop& child) {
  const CellPlace place = PlaceOf(child.bounds);
  Loop*& head = index.levels[place.level].cells[place.key];
  child.cellPrev = nullptr;
  child.cellNext = head;
  if (head) head->cellPrev = &child;
  head = &child;
}

void RemoveFromCellList(LoopChildIndex& index, Loop& child) {
  if (child.cellNext) child.cellNext->cellPrev = child.cellPrev;
  if (child.cellPrev) {
    child.cellPrev->cellNext = child.cellNext;
  } else {
    const CellPlace place = PlaceOf(child.bounds);
    auto& cells = index.levels[place.level].cells;
    auto found = cells.find(place.key);
    if (child.cellNext) {
      found->second = child.cellNext;
    } else {
      cells.erase(found);
    }
  }
  child.cellNext = nullptr;
  child.cellPrev = nullptr;
}

void CollectCell(Loop* head, const Rect& rect, std::vector<Loop*>& out) {
  for (Loop* child = head; child; child = child->cellNext) {
    if (Rect::Overlaps(child->bounds, rect)) out.push_back(child);
  }
}

// Probes the cells a query reaches on one level, or walks the level's
// cells when there are fewer of them than cells to probe.
void CollectLevel(const Level& level, int shift, const Rect& rect, std::vector<Loop*>& out) {
  if (level.cells.empty()) return;
  const int64_t slack = (int64_t{1} << shift) >> 1;
  const int64_t x0 = (rect.xmin - slack) >> shift;
  const int64_t x1 = (rect.xmax + slack) >> shift;
  const int64_t y0 = (rect.ymin - slack) >> shift;
  const int64_t y1 = (rect.ymax + slack) >> shift;
  const uint64_t probes = static_cast<uint64_t>(x1 - x0 + 1) * static_cast<uint64_t>(y1 - y0 + 1);
  if (probes > level.cells.size()) {
    for (const auto& [key, head] : level.cells) CollectCell(head, rect, out);
    return;
  }
  for (int64_t x = x0; x <= x1; ++x) {
    for (int64_t y = y0; y <= y1; ++y) {
      auto found = level.cells.find(KeyOf(x, y));
      if (found != level.cells.end()) CollectCell(found->second, rect, out);
    }
  }
}

}  // namespace

bool IndexLoopChildren(Loop& parent) {
  try {
    auto* index = new LoopChildIndex;
    parent.childIndex = index;
    for (Loop* child = parent.firstChild; child; child = child->next) {
      child->indexParent = &parent;
      child->siblingOrder = index->nextOrder++;
      AddToCellList(*index, *child);
      index->lastChild = child;
    }
    return true;
  } catch (const std::bad_alloc&) {
    FreeLoopChildIndex(parent);
    return false;
  }
}

// The children's links are left as they are: their cell links are read
// only while an index holds them, and indexParent still names the parent.
void FreeLoopChildIndex(Loop& parent) {
  if (!parent.childIndex) return;
  delete parent.childIndex;
  parent.childIndex = nullptr;
}

void IndexChildLoop(Loop& parent, Loop& child) {
  LoopChildIndex& index = *parent.childIndex;
  child.indexParent = &parent;
  child.siblingOrder = index.nextOrder++;
  index.lastChild = &child;
  try {
    AddToCellList(index, child);
  } catch (const std::bad_alloc&) {
    // The list already holds the child; without the index it is walked.
    FreeLoopChildIndex(parent);
  }
}

void UnindexChildLoop(Loop& parent, Loop& child) {
  LoopChildIndex& index = *parent.childIndex;
  if (index.lastChild == &child) index.lastChild = child.prev;
  RemoveFromCellList(index, child);
  child.indexParent = nullptr;
}

Loop* LastIndexedChild(const Loop& parent) { return parent.childIndex->lastChild; }

void FindChildrenOverlapping(const Loop& parent, const Rect& rect, std::vector<Loop*>& out) {
  out.clear();
  if (!parent.childIndex) {
    for (Loop* child = parent.firstChild; child; child = child->next) {
      if (Rect::Overlaps(child->bounds, rect)) out.push_back(child);
    }
    return;
  }
  for (int level = kLowestLevel; level < kLevelCount; ++level) {
    CollectLevel(parent.childIndex->levels[level], level, rect, out);
  }
  std::sort(out.begin(), out.end(),
            [](const Loop* a, const Loop* b) { return a->siblingOrder < b->siblingOrder; });
}

}  // namespace penmoor
