// Reshaping the edited drawing with the Arrow: dragging the point where
// lines meet, and bending a line. The map changes with every pointer
// move inside one change of the page, and the changed lines show as the
// drag's feedback; normalisation at the end of the change puts the moved
// edges back into the map.
#include <algorithm>

#include "editing/toolbox/arrow_tracking.h"
#include "editing/toolbox/drag_feedback.h"
#include "editing/toolbox/view_snap_target.h"
#include "editing/tools/snap_assistant.h"
#include "editing/tools/snap_entry.h"
#include "editing/tools/vertex_moves.h"
#include "model/document/page_edit.h"
#include "model/geometry/units.h"
#include "model/planar/edges.h"
#include "render/renderer/gdi/gdi_renderer.h"

namespace penmoor {

namespace {

constexpr int32_t kMinMoveTwips = 1;
// A bent line whose middle stays this close to its chord (at most an
// eighth of the chord) becomes straight again.
constexpr int32_t kFlatHundredths = 2;
// The press is looked for on the line a little beyond its start.
constexpr int32_t kNearestSlack = 20;

Point ToMap(Point twips) { return {TwipsToMapUnits(twips.x), TwipsToMapUnits(twips.y)}; }

Point ToTwips(Point map) {
  Point twips;
  Point::Shift(map, -kMapFracBits, twips);
  return twips;
}

// The edge's curve is about to change; it is put back into the map when
// the edit closes.
void TouchForReinsertion(PlanarMap& map, Edge& edge) {
  RequireSuccess(TouchEdge(map, edge));
  map.flags |= kMapAwaitsReinsertion;
  edge.flags |= kEdgeAwaitsReinsertion;
}

void MoveControl(PlanarMap& map, Edge& edge, const Point& delta, int32_t factor) {
  TouchForReinsertion(map, edge);
  Point moved;
  Point::Scale(delta, factor, moved);
  edge.curve.control = edge.curve.control + moved;
}

// A smooth joint stays on the line between its curves' controls.
void KeepTangent(PlanarMap& map, Vertex* vertex) {
  if (vertex != nullptr) RequireSuccess(RecentreSmoothJoint(map, *vertex, SmoothJointRatio(*vertex)));
}

// The other curve at a smooth joint follows the bend by factor and keeps
// its joints tangent.
void BendNeighbour(PlanarMap& map, Vertex& joint, const Edge& bent, const Point& delta, int32_t factor) {
  if (!IsSmoothJointOfTwo(joint)) return;
  Edge* other = EdgeOf(joint.firstHalf);
  if (other == &bent) other = EdgeOf(joint.firstHalf->next);
  if (other == &bent) return;  // a closed curve of one edge
  MoveControl(map, *other, delta, factor);
  KeepTangent(map, other->half[0].vertex);
  KeepTangent(map, other->half[1].vertex);
}

bool IsSmoothJointAt(const Vertex* vertex) { return vertex != nullptr && IsSmoothJointOfTwo(*vertex); }

class VertexDrag {
 public:
  VertexDrag(CTabloView& view, PlanarMap& map, Vertex& vertex, Point press, int32_t reach)
      : view_(view), map_(map), vertex_(vertex), offset_(vertex.point - ToMap(press)), reach_(reach) {}

  void MoveTo(Point mouse) {
    Point at = ToMap(mouse) + offset_;
    if (reach_ > 0 && IsSnapActive()) {
      Point twips = ToTwips(at);
      ViewSnapTarget target(view_);
      const bool snapped = SnapPoint(&vertex_, twips, target, reach_);
      if (snapped) at = ToMap(twips);
      if (CGdiRenderer* renderer = view_.GetFeedbackRenderer()) renderer->DrawHandle(twips, SnapMark(snapped));
    }
    RequireSuccess(MoveVertex(map_, vertex_, at));
  }

 private:
  CTabloView& view_;
  PlanarMap& map_;
  Vertex& vertex_;
  Point offset_;  // map units from the pointer to the vertex
  int32_t reach_;
};

class EdgeBend {
 public:
  EdgeBend(PlanarMap& map, Edge& edge, Point press) : map_(map), edge_(edge), previous_(ToMap(press)) {
    if (edge.curve.isLine) {
      TouchForReinsertion(map, edge);
      edge.curve.isLine = 0;  // its control stays at the midpoint
    }
    const int32_t limit = Point::Distance(previous_, edge.curve.start) + kNearestSlack;
    t_ = Curve::NearestPoint(edge.curve, previous_, limit, nullptr);
    if (t_ == kNoParam) t_ = kFixedHalf;
  }

  // The grabbed point follows the pointer exactly at the middle of the
  // curve; a smooth neighbour takes the part of the bend nearer to it.
  void MoveTo(Point mouse) {
    const Point at = ToMap(mouse);
    const Point delta = at - previous_;
    previous_ = at;
    Vertex* start = edge_.half[0].vertex;
    Vertex* end = edge_.half[1].vertex;
    if (t_ < kFixedHalf && start != nullptr) BendNeighbour(map_, *start, edge_, delta, kFixedOne - 2 * t_);
    if (t_ > kFixedHalf && end != nullptr) BendNeighbour(map_, *end, edge_, delta, 2 * t_ - kFixedOne);
    MoveControl(map_, edge_, delta, kFixedOne + 2 * std::min(t_, kFixedOne - t_));
    KeepTangent(map_, start);
    KeepTangent(map_, end);
  }

  // A bend too slight to see goes back to a straight line, unless the
  // line is part of a smooth run.
  void Finish(int32_t unit) {
    if (IsSmoothJointAt(edge_.half[0].vertex) || IsSmoothJointAt(edge_.half[1].vertex)) return;
    Curve& c = edge_.curve;
    const int32_t tolerance = std::min(Point::Distance(c.start, c.end) / 8, TwipsToMapUnits(kFlatHundredths * unit));
    if (!Curve::IsFlat(c, tolerance)) return;
    TouchForReinsertion(map_, edge_);
    Curve::SetLine(c.start, c.end, c);
  }

 private:
  PlanarMap& map_;
  Edge& edge_;
  Point previous_;  // map units
  int32_t t_;       // 16.16 parameter of the grabbed point
};

}  // namespace

void Reshape(CTabloView& view, PlanarMap& map, Point press, ReshapeMode mode, Vertex* vertex, Edge* edge) {
  CDocumentPage* page = view.ShownPage();
  if (page == nullptr || (mode == kReshapeVertex ? vertex == nullptr : edge == nullptr)) return;
  PointerFollower pointer(view, press, kMinMoveTwips);
  Point mouse;
  if (!pointer.Next(mouse)) return;
  const int32_t unit = view.UnitsPerHundredth();
  RunPageChange(*page, kChangeEdit, [&] {
    const FeedbackScope feedback(view);
    auto frames = [&](auto& drag) {
      do {
        view.BeginFeedbackFrame();
        drag.MoveTo(mouse);
        view.EndFeedbackFrame();
        view.SetRulerMarksAt(mouse);
      } while (pointer.Next(mouse));
    };
    if (mode == kReshapeVertex) {
      VertexDrag drag(view, map, *vertex, press, CurrentSnapAssistant().connectReach * unit);
      frames(drag);
    } else {
      EdgeBend bend(map, *edge, press);
      frames(bend);
      bend.Finish(unit);
    }
  });
}

}  // namespace penmoor
