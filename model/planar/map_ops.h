// Whole-map operations that turn drawing actions into planar-map edits:
// merging a temporary map into a drawing's map, lasso selection,
// transforms with deferred re-insertion, normalisation at the end of an
// edit, and the selection state of lines and fills (bit 15 of indices).
#pragma once

#include <cstdint>

#include "model/geometry/matrix.h"
#include "model/geometry/path.h"
#include "model/geometry/point.h"
#include "model/geometry/rect.h"
#include "model/planar/planar_map.h"

namespace penmoor {

// Merge mode bits: where the source has a filled face, target lines
// beneath it are erased (bit 0; else source lines in a filled target
// face are); target edges beneath a filled source face take its fill on
// both sides (bit 1; else only their empty sides do).
inline constexpr int kMergeSourceLinesOnTop = 0x1;
inline constexpr int kMergeSourceFillsOnTop = 0x2;
inline constexpr int kMergePaste = kMergeSourceLinesOnTop | kMergeSourceFillsOnTop;  // 3
inline constexpr int kMergeStroke = kMergeSourceLinesOnTop;                           // 1
inline constexpr int kMergeGapFill = 0;

int MergePlanarMap(PlanarMap& source, PlanarMap& target, int mode);
// A copy of every edge of source, line and fills remapped into target's
// tables, put in with InsertEdge(target, copy, stamp, flags); 0 or -1.
int InsertEdgeCopies(const PlanarMap& source, PlanarMap& target, int32_t stamp, int flags);
// Returns 0, or -1 when the undo log could not record a change.
int SetEdgeSideFills(PlanarMap& map, Edge& edge, bool overwrite, bool removeLine, uint16_t fill);
// The path in twips.
int LassoSelect(PlanarMap& map, const Path& path);
// The matrix's translation in twips. Re-insertion waits for
// ReinsertPendingEdges (normalisation runs it). -1 when the undo log
// cannot record the edges; the map is then unchanged.
int TransformPlanarMap(PlanarMap& map, const Matrix& m);
int ReinsertPendingEdges(PlanarMap& map);
int NormalizePlanarMap(PlanarMap& map);
int RemoveRedundantEdges(PlanarMap& map, const Rect& rect);
int MendEdgeEnds(PlanarMap& map, int32_t minimumLength, int32_t snapDistance,
                 int32_t joinTolerance, const Rect& rect);
// The edge (other than skip) with the nearest curve point closer than
// maxDistance; that point in twips into out.
Edge* FindNearestEdge(PlanarMap& map, const Point& p, int32_t maxDistance, const Edge* skip,
                      Point* out);
// Map units; empty when there is nothing.
void GetMapBounds(PlanarMap& map, bool selectedOnly, Rect* plain, Rect* widened);

// Selection.
int SetEdgeLineSelected(PlanarMap& map, Edge& edge, bool on);
bool IsEdgeLineSelected(const Edge& edge);
bool EdgeHasSelection(const Edge& edge);
bool VertexHasSelection(const Vertex& vertex);
bool MapHasSelection(PlanarMap& map);
bool IsLoopFillSelected(const Loop& loop);
void SetLoopFillSelected(Loop& loop, bool on);
int SelectAllInMap(PlanarMap& map, bool on);
int CopySelectionToMap(PlanarMap& source, PlanarMap& target);
int DeleteSelectionInMap(PlanarMap& map);

}  // namespace penmoor
