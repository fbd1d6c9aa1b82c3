/*
 * Draws a sample stroke for a line style into an off-screen image and copies that image to the
 * widget. PreviewStrokes lays out the geometry in twips, Render turns the widget's pixels into a
 * twips area and draws each stroke, and SetStyle only stores its arguments and schedules a
 * repaint.
 */
#include "shell/dialogs/line_preview_wnd.h"

#include <QPainter>
#include <algorithm>

#include "shell/controls/sample_canvas.h"

namespace penmoor {
namespace {

constexpr int32_t kMargin = 120;       // twips at each end of the stroke
constexpr int32_t kZoomMarginPixels = 8;


}  // namespace

std::deque<Path> PreviewStrokes(const Rect& area, const LineStyle& style, bool zoom, int32_t pixel) {
  const int32_t ymid = (area.ymin + area.ymax) / 2;
  if (zoom) {
    // Half the line width is added so that the ends of a thick line keep the same gap to the edge.
    // With 15 twips to a pixel and a width of 20, m is 8 x 15 + 10 = 130.
    const int32_t m = kZoomMarginPixels * pixel + style.width / 2;
    std::deque<Path> strokes(1);
    Path::AppendPoint(strokes.back(), Point{area.xmin + m, ymid});
    Path::AppendPoint(strokes.back(), Point{area.xmax - m, ymid});
    return strokes;
  }
  const int32_t ytop = (5 * area.ymin + area.ymax) / 6;
  const int32_t ybottom = (5 * area.ymax + area.ymin) / 6;
  const int32_t x1 = (2 * area.xmin + area.xmax) / 3;
  const int32_t xmid = (area.xmin + area.xmax) / 2;
  const Point corners[] = {{area.xmin + kMargin, ymid}, {x1, ymid}, {xmid, ytop}, {xmid, ybottom}};
  const Point control{(area.xmax + 2 * xmid - kMargin) / 3, ymid};
  const Point end{area.xmax - kMargin, ymid};
  std::deque<Path> strokes(1);
  Path::AppendPoint(strokes.back(), corners[0]);
  for (std::size_t i = 1; i < std::size(corners); ++i) {
    Path::AppendPoint(strokes.back(), corners[i]);
    // Without the flag all points go into one path. With it each corner ends one path and starts
    // the next at the same point, so the curve below begins at the last corner either way.
    if ((style.flags & kLineBreakAtCorners) == 0) continue;
    strokes.emplace_back();
    Path::AppendPoint(strokes.back(), corners[i]);
  }
  Path::AppendEntry(strokes.back(), control, true);
  Path::AppendPoint(strokes.back(), end);
  return strokes;
}

CLinePreviewWnd::CLinePreviewWnd(const LineStyle& style, QWidget* parent) : QWidget(parent), style_(style) {}

void CLinePreviewWnd::SetStyle(const LineStyle& style, bool zoom) {
  style_ = style;
  zoom_ = zoom;
  update();
}

QImage CLinePreviewWnd::Render() const {
  // At least one pixel each way, since a QImage of zero width or height is null and cannot be
  // painted on.
  QImage image(std::max(width(), 1), std::max(height(), 1), QImage::Format_RGB32);
  image.fill(Qt::white);
  // Zoom raises the resolution, not the style's width: at four times the dpi the same pixels cover
  // a quarter of the twips, so the line comes out four times as thick.
  const int scale = zoom_ ? kPreviewZoom : 1;
  const int dpiX = logicalDpiX() * scale;
  const int dpiY = logicalDpiY() * scale;
  SampleCanvas canvas(image, dpiX, dpiY, true);
  const Rect area{0, image.width() * kSampleTwipsPerInch / dpiX, 0, image.height() * kSampleTwipsPerInch / dpiY};
  for (const Path& stroke : PreviewStrokes(area, style_, zoom_, kSampleTwipsPerInch / dpiX)) {
    canvas.Renderer().DrawStyledPath(stroke, &style_, nullptr);
  }
  canvas.Renderer().FlushRaster();
  return image;
}

void CLinePreviewWnd::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, Render());
}

}  // namespace penmoor
