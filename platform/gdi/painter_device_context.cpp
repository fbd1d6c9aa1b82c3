// The surface, state saves, pens and brushes, paths, polygons, clipping
// and the world transform of PainterDeviceContext. Text is in
// painter_text.cpp, the renderer's marks in painter_marks.cpp.
#include "platform/gdi/painter_device_context.h"

#include <QImage>
#include <QPaintDevice>
#include <QPolygon>
#include <cmath>
#include <utility>

#include "platform/gdi/qt_colors.h"

namespace penmoor {
namespace {

// The widest pen, in device pixels, drawn with square ends and joins.
constexpr int32_t kStraightEndMaxWidth = 3;

QPolygon ToPolygon(const POINT* points, int32_t count) {
  QPolygon polygon(count);
  for (int32_t i = 0; i < count; ++i) polygon[i] = QPoint(points[i].x, points[i].y);
  return polygon;
}

// Any mode but Winding fills by the even-odd rule.
Qt::FillRule ToFillRule(PolyFillMode mode) {
  return mode == PolyFillMode::Winding ? Qt::WindingFill : Qt::OddEvenFill;
}

}  // namespace

PainterDeviceContext::PainterDeviceContext(QPaintDevice& device) { Begin(device); }

// `dib` is borrowed and only handed out by TargetDib; the painter itself draws on `image`. Both
// must outlive the context.
PainterDeviceContext::PainterDeviceContext(QImage& image, DibSection* dib) : dib_(dib) {
  Begin(image);
}

// The painter has to end while its device still exists, so the device must outlive this object.
PainterDeviceContext::~PainterDeviceContext() {
  if (painter_.isActive()) painter_.end();
}

void PainterDeviceContext::Begin(QPaintDevice& device) {
  // A fresh device context's defaults: a one-pixel black pen, a white
  // brush, black text on an opaque white background.
  state_ = State{Pen{PenStyle::Solid, 1, 0},
                 kWhiteBrush,
                 FontSpec{},
                 PolyFillMode::Alternate,
                 GraphicsMode::Compatible,
                 QTransform(),
                 POINT{0, 0},
                 POINT{0, 0},
                 0,
                 0xFFFFFF,
                 TextAlign::TopLeft,
                 BackgroundMode::Opaque,
                 POINT{0, 0}};
  painter_.begin(&device);
  // Device pixels are whole: shapes are not smoothed, as on any DC.
  painter_.setRenderHint(QPainter::Antialiasing, false);
  // Needs the active painter that begin has just set up.
  ApplyTransform();
}

void PainterDeviceContext::ApplyTransform() {
  // Qt applies the left matrix first, so the viewport offset is not scaled by the world transform.
  // With a scale of 2 and an origin of 10, x = 5 lands on 5 * 2 + 10 = 20; the other order would
  // give 30.
  painter_.setTransform(
      state_.world * QTransform::fromTranslate(state_.viewportOrigin.x, state_.viewportOrigin.y));
}

int32_t PainterDeviceContext::LogPixelsX() const { return painter_.device()->logicalDpiX(); }
int32_t PainterDeviceContext::LogPixelsY() const { return painter_.device()->logicalDpiY(); }

RECT PainterDeviceContext::GetClipBox() const {
  const QPaintDevice* device = painter_.device();
  // The device rectangle is mapped back into logical coordinates, the space in which
  // clipBoundingRect also answers. Under a rotation the result is the bounding box.
  QRectF box = painter_.transform().inverted().mapRect(QRectF(0, 0, device->width(), device->height()));
  if (painter_.hasClipping()) box &= painter_.clipBoundingRect();
  if (box.isEmpty()) return RECT{0, 0, 0, 0};
  // Rounded outward so that partly covered units count: a device 101 pixels wide at scale 2 gives
  // a right edge of 50.5, returned as 51.
  return RECT{static_cast<int32_t>(std::floor(box.left())), static_cast<int32_t>(std::floor(box.top())),
              static_cast<int32_t>(std::ceil(box.right())), static_cast<int32_t>(std::ceil(box.bottom()))};
}

void PainterDeviceContext::IntersectClipRect(const RECT& r) {
  // The rectangle is in logical coordinates and can only narrow the clip; RestoreDC brings a wider
  // one back. Passing width and height keeps right and bottom exclusive, as in RECT.
  painter_.setClipRect(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top), Qt::IntersectClip);
}

void PainterDeviceContext::FillRect(const RECT& r, COLORREF rgb) {
  if (r.right <= r.left || r.bottom <= r.top) return;
  painter_.fillRect(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top), ToQColor(rgb));
}

// Kept in the state alone; ShadeRect passes it to the painter when it lays its pattern.
void PainterDeviceContext::SetBrushOrigin(int32_t x, int32_t y) { state_.brushOrigin = {x, y}; }

void PainterDeviceContext::SetViewportOrigin(int32_t x, int32_t y) {
  state_.viewportOrigin = {x, y};
  ApplyTransform();
}

POINT PainterDeviceContext::ViewportOrigin() const { return state_.viewportOrigin; }

// Pushes the painter's state and state_ together, so the two stacks stay the same depth. The
// result is that depth, 1 for the first save. A path under construction is not part of it.
int PainterDeviceContext::SaveDC() {
  painter_.save();
  saved_.push_back(state_);
  return static_cast<int>(saved_.size());
}

void PainterDeviceContext::RestoreDC(int saved) {
  // Negative values count back from the newest save: with three saved, -1 means level 3 and -2
  // means level 2. Zero and levels that do not exist are ignored.
  const int level = saved < 0 ? static_cast<int>(saved_.size()) + 1 + saved : saved;
  if (level < 1 || level > static_cast<int>(saved_.size())) return;
  // Saves above the requested level are discarded with it, one painter restore for each state
  // popped.
  while (static_cast<int>(saved_.size()) >= level) {
    state_ = saved_.back();
    saved_.pop_back();
    painter_.restore();
  }
  ApplyTransform();
}

// Returns the previous pen so that the caller can put it back; PaintFigure reads the current one
// at each draw.
Pen PainterDeviceContext::SelectPen(const Pen& pen) { return std::exchange(state_.pen, pen); }

Brush PainterDeviceContext::SelectBrush(const Brush& brush) {
  return std::exchange(state_.brush, brush);
}

FontSpec PainterDeviceContext::SelectFont(const FontSpec& font) {
  return std::exchange(state_.font, font);
}

PolyFillMode PainterDeviceContext::SetPolyFillMode(PolyFillMode mode) {
  return std::exchange(state_.fillMode, mode);
}

// Drops any path not yet consumed. Until EndPath, the move, line and curve calls collect in path_
// instead of drawing.
void PainterDeviceContext::BeginPath() {
  path_ = QPainterPath();
  buildingPath_ = true;
}

// The finished path stays in path_ until FillPath, StrokePath or SelectClipPath uses it up.
void PainterDeviceContext::EndPath() { buildingPath_ = false; }

void PainterDeviceContext::MoveTo(const POINT& p) {
  if (buildingPath_) path_.moveTo(p.x, p.y);
  state_.position = p;
}

void PainterDeviceContext::LineTo(const POINT& p) { PolylineTo(&p, 1); }

void PainterDeviceContext::PolylineTo(const POINT* points, int32_t count) {
  if (count <= 0) return;
  QPainterPath segments;
  QPainterPath& target = buildingPath_ ? path_ : segments;
  // Drawn at once, the line starts from the current position; a path under construction already
  // has its own end point to continue from.
  if (!buildingPath_) target.moveTo(state_.position.x, state_.position.y);
  for (int32_t i = 0; i < count; ++i) target.lineTo(points[i].x, points[i].y);
  state_.position = points[count - 1];
  if (!buildingPath_) PaintFigure(segments, false, true);
}

void PainterDeviceContext::PolyBezierTo(const POINT* points, int32_t count) {
  if (count < 3) return;
  QPainterPath segments;
  QPainterPath& target = buildingPath_ ? path_ : segments;
  if (!buildingPath_) target.moveTo(state_.position.x, state_.position.y);
  // Each curve takes two control points and an end point, and starts where the previous one ended.
  for (int32_t i = 0; i + 2 < count; i += 3) {
    target.cubicTo(points[i].x, points[i].y, points[i + 1].x, points[i + 1].y, points[i + 2].x,
                   points[i + 2].y);
  }
  // Leftover points are ignored: with count 7, two curves are drawn and the position becomes
  // points[5].
  state_.position = points[count / 3 * 3 - 1];
  if (!buildingPath_) PaintFigure(segments, false, true);
}

void PainterDeviceContext::FillPath() {
  PaintFigure(path_, true, false);
  // Painting consumes the path, so filling and then stroking the same shape means building it
  // twice.
  path_ = QPainterPath();
}

void PainterDeviceContext::StrokePath() {
  PaintFigure(path_, false, true);
  path_ = QPainterPath();
}

void PainterDeviceContext::SelectClipPath() {
  // The clip takes the fill rule from the path itself, so the current mode has to be set on it
  // first.
  path_.setFillRule(ToFillRule(state_.fillMode));
  painter_.setClipPath(path_, Qt::IntersectClip);
  path_ = QPainterPath();
}

void PainterDeviceContext::Polygon(const POINT* points, int32_t count) {
  PolyPolygon(points, &count, 1);
}

void PainterDeviceContext::PolyPolygon(const POINT* points, const int32_t* counts, int32_t polygons) {
  QPainterPath figure;
  // points moves on even when a polygon is skipped: counts 4, 1, 3 start at points 0, 4 and 5, and
  // the single point is passed over.
  for (int32_t i = 0; i < polygons; points += counts[i], ++i) {
    if (counts[i] < 2) continue;
    figure.addPolygon(ToPolygon(points, counts[i]));
    figure.closeSubpath();
  }
  // One path holds all polygons, so the fill mode decides on overlaps: in Alternate mode a polygon
  // inside another becomes a hole.
  PaintFigure(figure, true, true);
}

// Leaves the figure open and the current position unchanged, unlike PolylineTo.
void PainterDeviceContext::Polyline(const POINT* points, int32_t count) {
  if (count < 2) return;
  QPainterPath figure;
  figure.addPolygon(ToPolygon(points, count));
  PaintFigure(figure, false, true);
}

void PainterDeviceContext::PaintFigure(const QPainterPath& figure, bool fill, bool stroke) {
  QPainterPath filled = figure;
  filled.setFillRule(ToFillRule(state_.fillMode));
  // Only solid brushes fill. The fill comes before the stroke so that the outline lies on top.
  if (fill && state_.brush.kind == BrushKind::Solid) {
    painter_.fillPath(filled, ToQColor(state_.brush.color));
  }
  // Widths up to 1 become Qt's cosmetic width 0, one pixel under any transform; wider pens scale
  // with the transform.
  if (stroke && state_.pen.style != PenStyle::Null) {
    // Inside-frame pens only differ for figures given by a bounding box;
    // paths and polygons draw them as solid pens.
    QPen pen(ToQColor(state_.pen.color), state_.pen.width > 1 ? state_.pen.width : 0);
    // Round ends are arcs Qt flattens at every join; on a pen a few pixels
    // wide they cover the same pixels as square ones.
    const bool thin = state_.pen.width <= kStraightEndMaxWidth;
    pen.setCapStyle(thin ? Qt::SquareCap : Qt::RoundCap);
    pen.setJoinStyle(thin ? Qt::MiterJoin : Qt::RoundJoin);
    painter_.strokePath(filled, pen);
  }
}

int PainterDeviceContext::SetGraphicsMode(GraphicsMode mode) {
  const GraphicsMode previous = std::exchange(state_.graphicsMode, mode);
  // The viewport origin survives the reset, since ApplyTransform adds it again.
  if (mode == GraphicsMode::Compatible) {
    // Compatible mode has no world transform.
    state_.world.reset();
    ApplyTransform();
  }
  return static_cast<int>(previous);
}

bool PainterDeviceContext::ModifyWorldTransform(const XFORM& xform, WorldTransformMode mode) {
  // A world transform needs Advanced mode; in another mode nothing changes and the caller gets
  // false.
  if (state_.graphicsMode != GraphicsMode::Advanced) return false;
  if (mode == WorldTransformMode::Identity) {
    state_.world.reset();
  } else {
    // The new transform applies after the existing one: a scale of 2 followed by a shift of 10
    // takes x = 3 to 16.
    state_.world *= QTransform(xform.eM11, xform.eM12, xform.eM21, xform.eM22, xform.eDx, xform.eDy);
  }
  ApplyTransform();
  return true;
}

}  // namespace penmoor
