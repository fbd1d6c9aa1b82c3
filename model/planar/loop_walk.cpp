// Depth-first pre-order walk of the loop tree with a growable ancestor
// stack: concentric rings nest one level per loop, so a fixed depth would
// leave the inner rings of a target or a spiral unvisited.
#include <cstddef>
#include <cstdint>

#include "model/geometry/mem.h"
#include "model/planar/loops.h"
#include "model/planar/planar_map.h"

namespace penmoor {

namespace {

// Most drawings nest a handful of levels; the stack doubles beyond that.
constexpr uint32_t kInitialWalkDepth = 32;

bool PushAncestor(LoopWalk& walk, Loop* loop) {
  if (walk.depth == walk.capacity) {
    const uint32_t capacity = walk.capacity ? walk.capacity * 2 : kInitialWalkDepth;
    void* block = walk.ancestors;
    if (MemResize(std::size_t{capacity} * sizeof(Loop*), block) != 0) return false;
    walk.ancestors = static_cast<Loop**>(block);
    walk.capacity = capacity;
  }
  walk.ancestors[walk.depth++] = loop;
  return true;
}

// The next sibling of loop or of its nearest stacked ancestor that has
// one, popping the ancestors passed; null when the tree is done.
Loop* NextAfterSubtree(LoopWalk& walk, Loop* loop) {
  while (!loop->next) {
    if (walk.depth == 0) return nullptr;
    loop = walk.ancestors[--walk.depth];
  }
  return loop->next;
}

}  // namespace

LoopWalk::LoopWalk()
    : current(nullptr),
      parent(nullptr),
      pending(nullptr),
      ancestors(nullptr),
      depth(0),
      capacity(0),
      outOfMemory(false) {}

LoopWalk::~LoopWalk() { MemFree(ancestors); }

int StartLoopWalk(LoopWalk& walk, PlanarMap& map) {
  walk.current = nullptr;
  walk.parent = nullptr;
  walk.pending = nullptr;
  walk.depth = 0;
  walk.outOfMemory = false;
  if (BuildLoops(map) != 0) return -1;
  walk.pending = map.loopRoot.firstChild;
  return 0;
}

Loop* NextLoop(LoopWalk& walk) {
  Loop* loop = walk.pending;
  walk.current = loop;
  walk.parent = loop && walk.depth ? walk.ancestors[walk.depth - 1] : nullptr;
  if (!loop) return nullptr;
  if (loop->firstChild) {
    if (PushAncestor(walk, loop)) {
      walk.pending = loop->firstChild;
    } else {
      walk.outOfMemory = true;  // ends the walk rather than skip a subtree unnoticed
      walk.pending = nullptr;
    }
  } else {
    walk.pending = NextAfterSubtree(walk, loop);
  }
  return loop;
}

}  // namespace penmoor
