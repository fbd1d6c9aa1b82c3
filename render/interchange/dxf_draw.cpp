/*
 * Converts entities to twips and adds them to the innermost open level, a stack entry holding a
 * parent object and a planar map. Outlines become edges in that map and text becomes objects under
 * that parent. BeginInsert opens a level with a new shape and EndInsert closes it, so nested
 * inserts nest as shapes. A failure to add edges is only remembered in failed_, and drawing goes
 * on.
 */
#include "render/interchange/dxf_draw.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/objects/pic_shape.h"
#include "model/planar/edges.h"
#include "model/planar/map_ops.h"
#include "model/planar/planar_map.h"
#include "render/interchange/dxf_colors.h"
#include "render/interchange/dxf_numbers.h"
#include "render/interchange/dxf_outline.h"
#include "render/interchange/dxf_text.h"
#include "render/interchange/polyline_curves.h"

namespace penmoor {
namespace {

// Points saturate into the range the maps work in.
constexpr double kTwipsRange = 1 << 17;
// Bulges over shorter chords stay straight.
constexpr double kMinBulgeChordTwips = 20;
constexpr int16_t kMaxLineWidth = 0x7FFF;

struct TwipsEntry {
  Point p;
  bool isControl;
};

// Sums of huge products may come out infinite or NaN.
int32_t SaturatedTwips(double v) {
  return static_cast<int32_t>(std::lround(std::isnan(v) ? 0 : ClampedDxfReal(v, -kTwipsRange, kTwipsRange)));
}

// The length of the vector (x, y) once mapped; the translation plays no part.
double ScaleOf(const DxfAffine& m, double x, double y) { return std::hypot(m.a * x + m.c * y, m.b * x + m.d * y); }

uint16_t DxfLineStyle(PlanarMap& map, double width, int16_t colour) {
  LineStyle line{};
  line.kind = kLineSolid;
  line.colour = DxfColor(colour);
  // Clamping to at least 1 gives entities without a width a line one twip wide.
  line.width = static_cast<int16_t>(ClampedDxfReal(std::trunc(width), 1, kMaxLineWidth));
  return FindOrAddLineStyle(map, line);
}

// The entries as edges, in paths of at most a path's entries, each going
// on from the last point of the one before; polylines fitted to curves.
bool AddEntries(PlanarMap& map, const std::vector<TwipsEntry>& entries, uint16_t line, bool fit) {
  constexpr size_t kPieceEntries = kPathMaxEntries - 1;
  for (size_t first = 0; first + 1 < entries.size();) {
    // The next piece starts again at this piece's last entry, so the end moves back until that
    // entry is a point on the curve and not a control point.
    size_t end = std::min(entries.size(), first + kPieceEntries);
    while (end < entries.size() && entries[end - 1].isControl) --end;
    Path path;
    for (size_t i = first; i < end; ++i) Path::AppendEntry(path, entries[i].p, entries[i].isControl);
    if (fit) FitCurvesToPolyline(path);
    if (path.count >= 2 && AddPathEdges(map, path, line, 0, 0) != 0) return false;
    first = end - 1;
  }
  return true;
}

}  // namespace

DxfDrawer::DxfDrawer(CPicObj& parent, PlanarMap& map, const DxfAffine& fit) : fit_(fit) {
  // The outermost level has no shape of its own, so EndInsert may only close levels that
  // BeginInsert opened.
  levels_.push_back({&parent, &map, nullptr});
}

void DxfDrawer::Entity(const DxfEntity& e, const DxfAffine& toDrawing) {
  const DxfAffine toTwips = fit_.After(toDrawing);
  if (e.kind == DxfKind::kText)
    AddText(e, toTwips);
  else
    AddOutline(e, toTwips);
}

void DxfDrawer::AddOutline(const DxfEntity& e, const DxfAffine& m) {
  const double scale = ScaleOf(m, 1, 0);
  // The limit is passed in the entity's own units: at 1440 twips a unit, 20 twips is 1/72 of a
  // unit.
  const std::vector<DxfPathEntry> outline = DxfOutline(e, scale > 0 ? kMinBulgeChordTwips / scale : 0);
  if (outline.size() < 2) return;
  std::vector<TwipsEntry> entries;
  entries.reserve(outline.size());
  for (const DxfPathEntry& p : outline) {
    double x, y;
    m.Apply(p.x, p.y, x, y);
    entries.push_back({{SaturatedTwips(x), SaturatedTwips(y)}, p.isControl});
  }
  const bool polyline = e.kind == DxfKind::kPolyline;
  PlanarMap& map = *levels_.back().map;
  const uint16_t line = DxfLineStyle(map, polyline ? e.r40 * scale : 0, e.colour);
  if (line == 0 || !AddEntries(map, entries, line, polyline)) failed_ = true;
}

void DxfDrawer::AddText(const DxfEntity& e, const DxfAffine& m) {
  const double radians = std::fmod(e.r50, 360.0) * std::numbers::pi / 180;
  const double cs = std::cos(radians), sn = std::sin(radians);
  DxfTextPlacement placement;
  // The baseline's and the height's directions on the page.
  const double alongX = m.a * cs + m.c * sn, alongY = m.b * cs + m.d * sn;
  const double along = std::hypot(alongX, alongY);
  const double across = ScaleOf(m, -sn, cs);
  // Measured after mapping, so a flipped y axis turns the angle round: text at 90 degrees under a
  // fit of {s, 0, 0, -s} gets -90.
  placement.angle = std::atan2(alongY, alongX) * 180 / std::numbers::pi;
  placement.size = e.r40 * across;
  // Equal scaling both ways leaves r41 as it is; a mapping that stretches only the baseline to
  // twice its length doubles it.
  placement.widthFactor = across > 0 ? e.r41 * along / across : 1;
  // Justified text is anchored at its second point, codes 11/21, and other text at its first.
  const bool second = e.i72 != 0 || e.i73 != 0;
  double x, y;
  m.Apply(second ? e.x2 : e.x, second ? e.y2 : e.y, x, y);
  placement.anchor = {SaturatedTwips(x), SaturatedTwips(y)};
  AddDxfText(*levels_.back().parent, e, placement);
}

void DxfDrawer::BeginInsert() {
  auto* shape = new CPicShape();
  levels_.back().parent->InsertChild(shape, InsertWhere::kFrontmost);
  levels_.push_back({shape, &shape->map, shape});
}

void DxfDrawer::EndInsert() {
  CPicShape* shape = levels_.back().shape;
  // Popped before a possible Delete, so no level is left pointing at a deleted shape.
  levels_.pop_back();
  if (shape->map.edgeCount == 0 && shape->frontmost == nullptr) {
    shape->Delete();
    return;
  }
  // Waits until all of the insert's edges are in its map.
  if (NormalizePlanarMap(shape->map) != 0) failed_ = true;
}

}  // namespace penmoor
