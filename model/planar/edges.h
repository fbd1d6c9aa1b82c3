// Edges entering, changing in and leaving a planar map: insertion with
// splitting at crossings and merging of coincident edges, end points
// snapped to half twips, vertex rings sorted by leaving angle, the edit
// bracket, and the undo log of an edit with its replay.
#pragma once

#include <cstdint>

#include "model/geometry/curve.h"
#include "model/geometry/path.h"
#include "model/planar/planar_map.h"
#include "model/planar/rect_pieces.h"

namespace penmoor {

// End points of inserted edges lie on multiples of half a twip.
inline constexpr int32_t kHalfTwip = 128;
inline constexpr int kHalfTwipBits = 7;

// InsertEdge flags: on coincidence the inserted edge's line wins (bit 0),
// its fills win (bit 1).
inline constexpr int kInsertLineWins = 0x1;
inline constexpr int kInsertFillsWin = 0x2;

// A zeroed pooled edge holding the curve; 0 or -1.
int NewEdge(const Curve& curve, Edge*& edge);
void IndexEdge(PlanarMap& map, Edge& edge);
// Puts an edge in without looking for crossings; 0 or -1.
int LinkEdge(PlanarMap& map, Edge& edge);
// Inserts with rounding, splitting and merging; stamp (0 = none) marks
// edges of one batch that are not intersected with each other. 0 or -1.
// The map takes the edge: afterwards it is linked, merged away or freed,
// also on -1, so the caller must not use it again.
int InsertEdge(PlanarMap& map, Edge& edge, int32_t stamp, int flags);
// Each curve of a path in twips becomes an edge with these styles.
int AddPathEdges(PlanarMap& map, const Path& path, uint16_t line, uint16_t fill0,
                 uint16_t fill1);
// Before an edge's curve or styles change. 0, or -1 when the undo log
// cannot record it (the edge then stays unchanged by the caller).
int TouchEdge(PlanarMap& map, Edge& edge);
// Takes an indexed edge out of the map; 0 or -1 as TouchEdge.
int UnlinkEdge(PlanarMap& map, Edge& edge);
// UnlinkEdge, then back to the pool; 0 or -1.
int DeleteEdge(PlanarMap& map, Edge& edge);
void AddEdgeChangedArea(const PlanarMap& map, const Edge& edge, Rect& area);

void BeginMapChange(PlanarMap& map);
// The edge no longer counts as changed in the open edit (a loaded edge).
void ForgetEdgeChange(Edge& edge);
// Old and new changed areas in twips; closes the edit. Pieces (when given)
// receive, in twips, a closer cover of both areas: what a repaint needs.
void EndMapEdit(PlanarMap& map, Rect& oldArea, Rect& newArea, RectPieces* pieces = nullptr);

void StartChangeLog(MapChangeLog& log, PlanarMap& map);
// Saves the edge's state and stamps it with the log's edit number; 0, or
// -1 when no block is left (the edge is then unchanged).
int LogEdge(MapChangeLog& log, Edge& edge);
// Widens the log's area to the edge, which carries or is about to carry
// the log's stamp.
void NoteStampedEdge(MapChangeLog& log, const Edge& edge);
int ReplayChangeLog(MapChangeLog& log);
void FreeChangeLog(MapChangeLog& log);
// Where LogEdge takes its blocks: AllocChangeBlock unless replaced. Tests
// replace it to see how callers handle a log that cannot grow; null
// restores the pool.
using ChangeBlockSource = MapChangeBlock* (*)();
void SetChangeBlockSource(ChangeBlockSource source);

// Vertices and rings.
int AttachHalfEdge(PlanarMap& map, HalfEdge& half);
void AddHalfEdgeToVertex(Vertex& vertex, HalfEdge& half);
void RemoveHalfEdgeFromVertex(HalfEdge& half);
void FreeVertex(Vertex& vertex);
void FreeOrphanVertices(PlanarMap& map);
void InvalidateVertexLoops(Vertex& vertex);
// Records that the vertex (where the index holds it) is to be looked at
// by the next ring sort and orphan sweep; NoteAllVertices, that all are.
void NoteVertexChange(PlanarMap& map, const Vertex& vertex);
void NoteAllVertices(PlanarMap& map);
HalfEdge* PrevHalfEdgeAtVertex(HalfEdge& half);
// The edge's curve oriented away from the half's start vertex.
void GetHalfEdgeCurve(const HalfEdge& half, Curve& out);
int32_t GetHalfEdgeAngle(const HalfEdge& half);
// |a - b| folded into 0..180 degrees.
int32_t AngleDistance(int32_t a, int32_t b);
int SortVertexRings(PlanarMap& map);
bool IsSmoothJoint(const HalfEdge& h0, const HalfEdge& h1, const Vertex& v);
int SplitNearParallelEdges(PlanarMap& map, HalfEdge& h1, HalfEdge& h2);

// The program-wide cache of the two vertices found or made last.
void ForgetVertexAttachCache();

void RoundPointToHalfTwip(Point& p);
void RoundCurveEnds(Curve& c);

}  // namespace penmoor
