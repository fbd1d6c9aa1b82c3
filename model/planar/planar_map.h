// PlanarMap: the artwork of one shape, a subdivision of the plane into
// faces by edges. Each Edge is one quadratic Curve with one line style;
// each of its two sides (HalfEdge) carries the fill of the face on its
// left as seen on screen. Edges meet only at their end points (Vertex).
// Loops are the boundary cycles of faces, nested in a containment tree;
// Regions describe faces during a merge or a lasso selection. Coordinates
// are map units (twips << 8).
//
//                 half 0 (start -> end)
//   start ●───────────────────────────────▶● end
//         ◀───────────────────────────────
//                 half 1 (end -> start)
//
// A half-edge's fill is the face on its left; y grows downward.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/geometry/curve.h"
#include "model/geometry/quad_tree.h"
#include "model/geometry/rect.h"
#include "model/planar/styles.h"

namespace penmoor {

struct Edge;
struct Loop;
struct LoopChildIndex;
struct LoopCrossingBands;
struct MapChangeLog;
struct PlanarMap;
struct Region;
struct Vertex;

// Bumped by every walk; a record counts as visited in the current walk
// when its stamp equals the counter. Stamps are never cleared.
extern int32_t VisitCounter;
inline int32_t NextVisitStamp() { return ++VisitCounter; }

inline constexpr int16_t kHalfEdgeIsSecond = 0x0001;   // half 1 of its edge
inline constexpr int16_t kHalfEdgeBridgeTaken = 0x0002;

struct HalfEdge {
  HalfEdge* next;  // next in the ring of its start vertex; null for the last
  Vertex* vertex;  // start vertex; null while not attached
  Loop* loop;
  Region* region;
  HalfEdge* bridge;  // partner across a hole bridge (a list link while bridging)
  int32_t visit;
  uint16_t fill;
  int16_t flags;
};

inline constexpr uint8_t kEdgeAwaitsReinsertion = 0x01;
inline constexpr uint8_t kEdgeChanged = 0x02;   // logged and counted in the open edit
inline constexpr uint8_t kEdgeMirrored = 0x04;  // fills swap when re-inserted

// Link of an edge in its map's ring of edges changed in the open edit;
// both fields null while the edge is in no ring.
struct ChangedLink {
  ChangedLink* next;
  ChangedLink* prev;
};

struct Edge {
  QuadLink link;  // first, so a cell's edge list link is the edge
  HalfEdge half[2];
  Curve curve;
  uint16_t line;
  uint8_t flags;
  // Edit numbers are 32-bit so they never wrap within a session: a wrap
  // would let undo delete edges that were never touched.
  int32_t editStamp;     // the edit that created or last changed it
  int32_t restoreStamp;  // the edit whose undo restored it; 0 otherwise
  ChangedLink changed;
};

// The edge a half-edge belongs to, and its other half.
inline Edge* EdgeOf(HalfEdge* h) {
  HalfEdge* first = h - (h->flags & kHalfEdgeIsSecond);
  return reinterpret_cast<Edge*>(reinterpret_cast<char*>(first) - offsetof(Edge, half));
}
inline HalfEdge* Twin(HalfEdge* h) { return (h->flags & kHalfEdgeIsSecond) ? h - 1 : h + 1; }
inline Edge* EdgeOfLink(QuadLink* link) { return reinterpret_cast<Edge*>(link); }
inline Edge* EdgeOfChangedLink(ChangedLink* link) {
  return reinterpret_cast<Edge*>(reinterpret_cast<char*>(link) - offsetof(Edge, changed));
}
// Takes the edge out of the changed ring it is in, if any.
inline void LeaveChangedRing(Edge& edge) {
  if (!edge.changed.next) return;
  edge.changed.next->prev = edge.changed.prev;
  edge.changed.prev->next = edge.changed.next;
  edge.changed = ChangedLink{};
}

inline constexpr int16_t kVertexSorted = 0x0001;      // ring sorted, loops through it valid
inline constexpr int16_t kVertexSmoothJoint = 0x0002;  // two curved edges meeting tangentially
inline constexpr int kVertexDegreeShift = 2;           // bits 2-4: half-edges leaving, capped at 4
inline constexpr int16_t kVertexDegreeMask = 0x001C;

struct Vertex {
  QuadLink link;  // first, so a cell's vertex list link is the vertex
  HalfEdge* firstHalf;
  Point point;
  int16_t flags;
};

inline Vertex* VertexOfLink(QuadLink* link) { return reinterpret_cast<Vertex*>(link); }

inline constexpr int16_t kLoopOuter = 0x0001;  // encloses the face on its left (counterclockwise)
inline constexpr int16_t kLoopZeroArea = 0x0002;
inline constexpr int16_t kLoopBridged = 0x0004;
inline constexpr int16_t kLoopFillSet = 0x0008;
inline constexpr int16_t kLoopUnsettled = 0x0010;  // in its map's list of loops to settle fills of

struct Loop {
  Loop* parent;  // recorded on the first child of a parent only
  Loop* firstChild;
  LoopChildIndex* childIndex;  // null while the children are few enough to walk
  Loop* indexParent;           // the parent whose index holds this loop, or null
  Loop* cellNext;              // the list of the index cell holding this loop
  Loop* cellPrev;
  uint32_t siblingOrder;  // grows along the sibling list of an indexed parent
  // The map's list of loops placed in the tree since fills were last made
  // uniform: new loops, and loops that moved to another parent.
  Loop* unsettledNext;
  Loop* unsettledPrev;
  // While loops are built: the loop's crossing bands, once an inside test
  // asked for them (loop_crossing_bands.h).
  mutable LoopCrossingBands* crossingBands;
  PlanarMap* map;
  Loop* next;
  Loop* prev;
  HalfEdge* firstHalf;
  Rect bounds;  // tight bounds of its edges' curves
  int32_t renderMark;
  uint16_t fill;
  uint16_t edgeCount;
  int16_t flags;
};

struct Region {
  QuadLink link;  // first, so a region index cell's list link is the region
  Region* next;
  Region* candidate;
  // Bounds of the hulls of the face's edges, with the slack an insertion
  // may move them by; kept for bounded faces only.
  Rect bounds;
  int32_t visit;
  int32_t nearPoint;  // the location whose point lies within bounds
  uint16_t fill;
  int16_t level;  // 0 the unbounded face, 1 every bounded face
  int16_t crossings;
};

// One saved edge state of an undo log.
struct SavedEdge {
  Curve curve;
  uint16_t fill0;
  uint16_t fill1;
  uint16_t line;
  int32_t savedStamp;
};

struct MapChangeBlock {
  static constexpr int kEntries = 32;
  SavedEdge entries[kEntries];
  MapChangeBlock* next;
  uint16_t used;
};

struct MapChangeLog {
  PlanarMap* map;
  MapChangeBlock* first;
  // Bounds of every edge given this log's stamp while it was open: a
  // replay finds the edges still carrying it there.
  Rect area;
  int32_t editNumber;
  int16_t direction;  // 1 when started while an undo step is replayed
};

inline constexpr int16_t kMapEditOpen = 0x0001;
inline constexpr int16_t kMapAwaitsReinsertion = 0x0002;
inline constexpr int16_t kMapHasSelection = 0x0004;
inline constexpr int16_t kMapSelectionKnown = 0x0008;

using MapChangeCallback = void (*)(void* owner);

struct PlanarMap {
  QuadTree index;
  Loop loopRoot;  // only firstChild is used: the first top-level loop
  Loop* firstUnsettledLoop;  // see Loop::unsettledNext
  Region* firstRegion;
  QuadTree regionIndex;  // the bounded regions by bounds, while regions exist
  MapChangeCallback changeCallback;
  void* callbackOwner;
  Rect changedArea;      // old areas of edges changed or removed in the open edit
  // The same areas one by one, so the repaint can follow the edit's
  // edges; incomplete when memory ran out, and the repaint takes the box.
  std::vector<Rect> changedBoxes;
  bool changedBoxesComplete = true;
  Rect changedGeometry;  // bounds of every edge added, changed or removed
  Rect rebuild;          // where loops must be rebuilt
  // Head of the ring of edges changed in the open edit (the edges that
  // carry kEdgeChanged), so closing an edit costs what it changed.
  ChangedLink changedEdges;
  // Where vertices were made or had their rings or fills changed since
  // rings were last sorted, and since orphans were last freed: the two
  // sweeps look only there, so an edit costs what it touched.
  Rect unsortedVertices;
  Rect orphanVertices;
  // Where items left the index since it was last pruned: only cells there
  // can have become empty.
  Rect emptiedCells;
  int16_t flags;
  // The mark of the paint in progress: a loop it fills carries it in its
  // renderMark.
  int32_t paintMark;
  int32_t editCounter;  // starts at 1, advanced when an edit closes
  MapChangeLog* openLog;
  StyleTable<FillStyle> fills;
  StyleTable<LineStyle> lines;
  // Edges linked into the map. 32-bit: large drawings pass 65535 edges,
  // and the stored form counts them in 32 bits too.
  uint32_t edgeCount;

  PlanarMap();
  ~PlanarMap();
  PlanarMap(const PlanarMap&) = delete;
  PlanarMap& operator=(const PlanarMap&) = delete;
};

// Whether the open edit changed any edge; without one, no edge in the
// index carries kEdgeChanged.
inline bool HasChangedEdges(const PlanarMap& map) { return map.changedEdges.next != &map.changedEdges; }

// Default page of a new map: nine by eleven inches in map units.
inline constexpr Rect kDefaultMapBounds = {0, 0x32A000, 0, 0x3DE000};
inline constexpr int16_t kMapIndexDepth = 5;
inline constexpr int16_t kTemporaryIndexDepth = 3;

// The pools every map draws its records from, set up once for the program
// (they are also set up on first use).
void InitPlanarMapPools();
void FreePlanarMapPools();

// A map is usable only after this call; 0, or -1 when the index root
// cannot be made (the map is then left without index).
int InitPlanarMap(PlanarMap& map, const Rect* bounds);
// Frees loops, edges, vertices, cells and both style tables.
void FreePlanarMapContents(PlanarMap& map);

uint16_t FindOrAddFillStyle(PlanarMap& map, const FillStyle& style);
uint16_t FindOrAddLineStyle(PlanarMap& map, const LineStyle& style);
void GetFillStyle(const PlanarMap& map, uint16_t index, FillStyle& out);
void GetLineStyle(const PlanarMap& map, uint16_t index, LineStyle& out);
uint16_t RemapFillStyle(const PlanarMap& source, uint16_t index, PlanarMap& target);
uint16_t RemapLineStyle(const PlanarMap& source, uint16_t index, PlanarMap& target);
// Line index, both fills and both region links, between edges of one map.
void CopyEdgeStyles(const Edge& from, Edge& to);
void CopyEdgeStylesAcross(const PlanarMap& sourceMap, const Edge& sourceEdge,
                          PlanarMap& targetMap, Edge& targetEdge);

// Pooled records.
Edge* AllocEdge();
void FreeEdgeRecord(Edge* edge);
Vertex* AllocVertex();
void FreeVertexRecord(Vertex* vertex);
Loop* AllocLoop();
void FreeLoopRecord(Loop* loop);
Region* AllocRegion();
void FreeRegionRecord(Region* region);
MapChangeBlock* AllocChangeBlock();
void FreeChangeBlock(MapChangeBlock* block);

// Records handed out by the pools and not yet given back, over all maps;
// tests compare it before and after to show nothing was leaked.
struct MapPoolUsage {
  int32_t edges;
  int32_t vertices;
  int32_t loops;
  int32_t regions;
  int32_t changeBlocks;

  friend constexpr bool operator==(const MapPoolUsage&, const MapPoolUsage&) = default;
};
MapPoolUsage GetMapPoolUsage();

// The map's index (the quadtree core is in model/geometry/quad_tree.h).
// Links an item into the cell for rect; an edge counts toward its cell
// and a ninth edge in a childless cell splits it; a cell crowded with
// straddling edges is striped.
void AddToCell(PlanarMap& map, int kind, QuadLink& item, const Rect& rect);
void SplitOverfullCell(PlanarMap& map, QuadCell& cell);
// The Rect an item of this kind is indexed by: an edge's tight curve
// bounds, a vertex's point.
Rect IndexedRect(int kind, QuadLink* link);
// Edge and vertex walks over an index scan; NextEdge refreshes the cell
// edge counts as it goes.
Edge* NextEdge(IndexScan& scan);
// NextEdge without the cells whose edges' hulls all miss the scan's
// Rect, for callers that pass over such edges anyway.
Edge* NextEdgeNear(IndexScan& scan, const PlanarMap& map);
// Takes an indexed edge out of its cell.
void RemoveEdgeFromCell(Edge& edge);
Vertex* NextVertex(IndexScan& scan);
void PruneMapIndex(PlanarMap& map);

}  // namespace penmoor
