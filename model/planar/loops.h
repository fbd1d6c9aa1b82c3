// Loops, regions and fills: the areas derived from the half-edges' fills.
// Loops are built lazily (edits discard the loops they touch and mark the
// area for rebuilding); every reader calls BuildLoops first.
//
// Face rule: next(h) is the half-edge after twin(h) in the ring of the
// vertex where h ends, so a walk keeps its face on its left on screen.
#pragma once

#include <cstdint>
#include <vector>

#include "model/geometry/path.h"
#include "model/geometry/point.h"
#include "model/planar/planar_map.h"

namespace penmoor {

class AreaSet;

int BuildLoops(PlanarMap& map);
int BuildLoopFromHalfEdge(PlanarMap& map, HalfEdge& h, Loop*& loop);
HalfEdge* NextHalfEdgeOnFace(HalfEdge& h);
// The loop whose child list holds loop (the root header for a top-level
// loop).
Loop* ParentLoop(const Loop& loop);
void ComputeLoopOrientation(Loop& loop);
bool LoopsShareEdge(const Loop& a, const Loop& b);
// 1 when b lies inside a, -1 when a lies inside b, else 0.
int CompareLoopNesting(const Loop& a, const Loop& b);
void InsertLoopInTree(Loop& parent, Loop& loop);
void UnlinkLoop(Loop& loop);
void AddChildLoop(Loop& parent, Loop& child);
void DiscardLoop(Loop& loop);
void FreeLoopTree(Loop* first);
// Takes the loop out of its map's list of loops to settle, if it is in it.
void LeaveUnsettledLoops(Loop& loop);

// Depth-first pre-order walk of the loop tree. The ancestor stack grows
// as deep as the tree goes, so every loop is visited.
struct LoopWalk {
  Loop* current;
  Loop* parent;
  Loop* pending;
  Loop** ancestors;
  uint32_t depth;
  uint32_t capacity;
  bool outOfMemory;  // the stack could not grow: the walk ended early

  LoopWalk();
  ~LoopWalk();
  LoopWalk(const LoopWalk&) = delete;
  LoopWalk& operator=(const LoopWalk&) = delete;
};

// Builds loops first; 0 or -1.
int StartLoopWalk(LoopWalk& walk, PlanarMap& map);
// The next loop, or null; walk.parent is its parent in the tree.
Loop* NextLoop(LoopWalk& walk);

bool IsPointInLoop(const Loop& loop, const Point& p);
Loop* FindInnermostLoop(Loop* first, const Point& p);
Loop* FindLoopAtPoint(PlanarMap& map, const Point& p);

void SetLoopFill(Loop& loop, uint16_t fill);
void SetLoopFillWithHoles(Loop& loop, uint16_t fill);
void ReplaceLoopFill(PlanarMap& map, uint16_t oldFill, uint16_t newFill);
void SetHalfEdgeFill(HalfEdge& h, uint16_t fill);

int NewRegion(PlanarMap& map, int16_t level, uint16_t fill, Region*& region);
int AssignRegions(PlanarMap& map);
void FreeRegions(PlanarMap& map);
// Regions of only the faces whose loops reach one of the areas (a
// merge's): a point in an area is located as with every region assigned.
// The halves linked on edges clear of every area are listed in far, for
// FreeRegionsNear, which frees the regions and clears those halves and
// every edge in the areas; in between the map may change only in the
// areas. 0 or -1.
int AssignRegionsNear(PlanarMap& map, const AreaSet& near, std::vector<HalfEdge*>& far);
void FreeRegionsNear(PlanarMap& map, const AreaSet& near, const std::vector<HalfEdge*>& far);
Region* FindRegionAtPoint(PlanarMap& map, const Point& p);

// Hole bridges of an outer filled loop; 0, -1 (memory) or -2 (the
// temporary index could not grow).
int BuildLoopBridges(Loop& loop);
struct BridgeItem {
  Loop* hole;
  int32_t bestDistance;
  HalfEdge* boundary;
  HalfEdge* holeHalf;
};
int FindBridgeCandidates(BridgeItem* items, int count, Loop& boundary, HalfEdge* takenEnd);
void ClearLoopBridges(HalfEdge& h);
// The successor on a bridged outline: the face successor, or its bridge
// partner when it has one.
HalfEdge* NextHalfEdgeOnOutline(HalfEdge& h);

// The loop's curves in twips, oriented along the loop.
int AppendLoopToPath(const Loop& loop, Path& path);
// A whole face with its holes as one outline (a slit per hole).
int AppendLoopToPathBridged(Loop& loop, Path& path);

int CopyLoopEdges(const Loop& loop, PlanarMap& target, int32_t stamp);
int CopyLoopTreeEdges(const Loop& loop, PlanarMap& target);

}  // namespace penmoor
