/*
 * Nested loops wait on an explicit heap stack instead of recursion, so deep nesting cannot exhaust
 * the call stack.
 */
#include "model/planar/loop_area_walk.h"

#include <new>
#include <vector>

#include "model/planar/loop_child_index.h"
#include "model/planar/loops.h"

namespace penmoor {

namespace {

struct PendingLoop {
  Loop* loop;
  Loop* parent;
};

// Pushed last child first, so they come off the stack in sibling order.
void PushChildrenOverlapping(Loop& parent, Loop* asParent, const Rect& area,
                             std::vector<Loop*>& children, std::vector<PendingLoop>& pending) {
  // The search clears children first, so one vector serves every call; its results are copied to
  // pending before the next.
  FindChildrenOverlapping(parent, area, children);
  for (auto it = children.rbegin(); it != children.rend(); ++it) pending.push_back({*it, asParent});
}

}  // namespace

int WalkLoopsOverlapping(PlanarMap& map, const Rect& area,
                         const std::function<void(Loop& loop, Loop* parent)>& visit) {
  if (BuildLoops(map) != 0) return -1;
  try {
    std::vector<Loop*> children;
    std::vector<PendingLoop> pending;
    PushChildrenOverlapping(map.loopRoot, nullptr, area, children, pending);
    while (!pending.empty()) {
      // Copied, since pop_back ends the element's life.
      const PendingLoop at = pending.back();
      pending.pop_back();
      visit(*at.loop, at.parent);
      // Read after visit returns, so visit must not free this loop or any still pending.
      if (at.loop->firstChild) PushChildrenOverlapping(*at.loop, at.loop, area, children, pending);
    }
    return 0;
  } catch (const std::bad_alloc&) {
    // A bad_alloc thrown by visit itself also lands here.
    return -1;
  }
}

}  // namespace penmoor
