#include "editing/toolbox/pencil_ink.h"

#include <QRect>
#include <algorithm>

#include "editing/view/tablo_view.h"
#include "platform/gdi/painter_device_context.h"
#include "render/raster/app_palette.h"
#include "render/renderer/gdi/gdi_renderer.h"

namespace penmoor {

namespace {

// Drag feedback inverts the pixels drawn black in its frame.
constexpr COLORREF kFeedbackMark = 0x000000;

// The pixels the points span, with room for a pen of width on each side.
QRect PixelBounds(const std::vector<std::vector<POINT>>& pieces, int32_t width) {
  int32_t left = INT32_MAX, top = INT32_MAX, right = INT32_MIN, bottom = INT32_MIN;
  for (const std::vector<POINT>& piece : pieces) {
    for (const POINT& p : piece) {
      left = std::min(left, p.x);
      top = std::min(top, p.y);
      right = std::max(right, p.x);
      bottom = std::max(bottom, p.y);
    }
  }
  if (left > right) return {};
  const int32_t margin = std::max(width, 1);
  return QRect(QPoint(left, top), QPoint(right, bottom)).adjusted(-margin, -margin, margin, margin);
}

Rect ToPixelRect(const QRect& r) {
  Rect out;
  Rect::FromCoords(r.left(), r.top(), r.right(), r.bottom(), out);
  return out;
}

}  // namespace

StrokeInk::StrokeInk(CTabloView& view, const LineStyle& style) : view_(view) {
  view.GetDocToClientMatrix(docToClient_);
  const COLORREF palette = GetAppPalette() != nullptr ? kPaletteColorFlag : 0;
  pen_ = {PenStyle::InsideFrame, Matrix::ScaleLength(docToClient_, style.width),
          (style.colour & 0x00FFFFFF) | palette};
  // Brought up to date first: a later paint redraws only what turns stale.
  onImage_ = view.PaintOffscreen();
  if (!onImage_) view.BeginFeedback();
}

StrokeInk::~StrokeInk() {
  if (!onImage_) view_.EndFeedback();
}

void StrokeInk::Add(const Point& doc) {
  Point pixel;
  Matrix::TransformPoint(docToClient_, doc, pixel);
  if (!pending_.empty() && pending_.back().x == pixel.x && pending_.back().y == pixel.y) return;
  pending_.push_back({pixel.x, pixel.y});
}

void StrokeInk::Show() {
  if (pending_.size() < 2) return;
  if (onImage_) {
    DrawOnImage(pending_);
  } else {
    KeepForFeedback(pending_);
    DrawFeedbackFrame();
  }
  pending_.erase(pending_.begin(), pending_.end() - 1);
}

void StrokeInk::Lift() {
  Show();
  pending_.clear();
}

// Drawn as the view draws its page: through a DC it prepared, clipped to
// the page, but in client pixels like the image itself.
void StrokeInk::DrawOnImage(const std::vector<POINT>& piece) {
  CDibSection& buffer = view_.Buffer();
  {
    PainterDeviceContext dc(buffer.Image(), &buffer.Section());
    view_.OnPrepareDC(dc);
    dc.SetViewportOrigin(0, 0);
    dc.SelectPen(pen_);
    dc.Polyline(piece.data(), static_cast<int32_t>(piece.size()));
  }
  view_.repaint(PixelBounds({piece}, pen_.width));
}

// A piece that goes on from the last one joins it: fewer, longer
// polylines for every frame to draw.
void StrokeInk::KeepForFeedback(const std::vector<POINT>& piece) {
  if (!shown_.empty()) {
    std::vector<POINT>& last = shown_.back();
    if (last.back().x == piece.front().x && last.back().y == piece.front().y) {
      last.insert(last.end(), piece.begin() + 1, piece.end());
      return;
    }
  }
  shown_.push_back(piece);
}

// A frame starts blank, so it holds every piece drawn so far.
void StrokeInk::DrawFeedbackFrame() {
  view_.BeginFeedbackFrame();
  if (CGdiRenderer* renderer = view_.GetFeedbackRenderer()) {
    DeviceContext& dc = renderer->Device();
    dc.SelectPen({pen_.style, pen_.width, kFeedbackMark});
    for (const std::vector<POINT>& piece : shown_) {
      dc.Polyline(piece.data(), static_cast<int32_t>(piece.size()));
    }
    Rect::Union(renderer->drawnBounds, ToPixelRect(PixelBounds(shown_, pen_.width)),
                renderer->drawnBounds);
  }
  view_.EndFeedbackFrame();
}

// A stroke's ink is erased in a few runs of its points, each run sharing
// its ends with its neighbours, so a stroke around a loop repaints a band
// along itself rather than all it encloses.
constexpr int32_t kInkRunsPerStroke = 12;

void EraseStrokeInk(CTabloView& view, const StrokeList& strokes, int32_t lineWidth) {
  for (const PointBuffer& stroke : strokes.All()) {
    if (stroke.count == 0) continue;
    const int32_t step = std::max<int32_t>(1, (stroke.count + kInkRunsPerStroke - 1) / kInkRunsPerStroke);
    for (int32_t first = 0; first < stroke.count; first += step) {
      const int32_t last = std::min(first + step, stroke.count - 1);
      Rect bounds;
      Rect::FromPoint(stroke.points[first], bounds);
      for (int32_t i = first + 1; i <= last; ++i) Rect::IncludePoint(stroke.points[i], bounds);
      Rect::Inset(-lineWidth, bounds);
      view.InvalidateDocRect(bounds);
      if (last == stroke.count - 1) break;
    }
  }
}

}  // namespace penmoor
