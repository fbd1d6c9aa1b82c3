// The children of a loop that has many: held by bounds in a loose
// quadtree, so a loop placed below the parent meets only the siblings its
// bounds overlap, and appended after the remembered last child in
// constant time. The sibling list stays the truth; the index only speeds
// up looking in it, and a parent whose index could not be built (memory)
// is walked as before.
#pragma once

#include <vector>

#include "model/geometry/rect.h"
#include "model/planar/planar_map.h"

namespace penmoor {

// Up to this many children a walk of the list costs less than keeping an
// index; beyond it a new sibling would cost a walk of them all.
inline constexpr int kIndexedChildCount = 24;

// Indexes parent's current children; false when memory ran out.
bool IndexLoopChildren(Loop& parent);
void FreeLoopChildIndex(Loop& parent);
// child was just appended to the list of an indexed parent.
void IndexChildLoop(Loop& parent, Loop& child);
// child is about to leave the list of its indexParent.
void UnindexChildLoop(Loop& parent, Loop& child);
Loop* LastIndexedChild(const Loop& parent);
// parent's children whose bounds overlap rect, in sibling order.
void FindChildrenOverlapping(const Loop& parent, const Rect& rect, std::vector<Loop*>& out);

}  // namespace penmoor
