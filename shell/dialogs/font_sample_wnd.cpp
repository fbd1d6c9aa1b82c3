/*
 * Renders a short sample text into an image and paints that image on the widget. The constructor
 * shortens the text once, SetStyle changes its look and requests a repaint, and Render builds the
 * picture anew from the current size and style. DrawsOutlines decides which way the text is drawn.
 */
#include "shell/dialogs/font_sample_wnd.h"

#include <QPainter>
#include <algorithm>

#include "model/geometry/path.h"
#include "model/text/glyph_probe.h"
#include "render/renderer/render_flags.h"
#include "shell/controls/sample_canvas.h"

namespace penmoor {
namespace {

constexpr std::size_t kSampleReach = 25;
constexpr std::size_t kSampleCut = 20;
constexpr std::size_t kShortestWordCut = 4;
constexpr uint32_t kBaselineGrey = 0xFFC0C0C0;

// Multiplies before dividing, so the integer division loses less than one twip.
int32_t ToTwips(int pixels, int dpi) { return pixels * kSampleTwipsPerInch / dpi; }

}  // namespace

// "The quick brown fox jumps over" is first cut to 25 characters, ending in "jumps". The last
// blank is then at index 19, so "The quick brown fox" remains.
std::string SampleLine(const std::string& sample) {
  std::string line = sample.substr(0, kSampleReach);
  std::replace(line.begin(), line.end(), '\r', ' ');
  const std::size_t blank = line.rfind(' ');
  const std::size_t cut = blank != std::string::npos && blank > kShortestWordCut ? blank : kSampleCut;
  return line.substr(0, cut);
}

CFontSampleWnd::CFontSampleWnd(const std::string& sample, const TextStyle& style, QWidget* parent)
    : QWidget(parent) {
  TextStyle centred;
  centred.SetDefault();
  centred.alignment = kAlignCentre;
  text_.ApplyStyle(centred, kStyleAll, false);
  text_.SetText(SampleLine(sample).c_str());
  text_.ApplyStyle(centred, kStyleAll, false);
  text_.SetAutoWidth(true);
  // Comes last, so that the caller's attributes replace the defaults applied above.
  SetStyle(style);
}

void CFontSampleWnd::SetStyle(const TextStyle& style) {
  style_ = style;
  text_.ApplyStyle(style, kSampleStyleMask, false);
  update();
}

bool CFontSampleWnd::DrawsOutlines() const {
  // Above 280 twips, 14 points, the font must also yield an outline for a test letter; otherwise
  // the text is drawn the ordinary way.
  if (style_.size <= kOutlineSampleSize) return false;
  CGlyphProbe probe;
  return probe.SelectStyle(style_) && probe.OutlineChar('A');
}

QImage CFontSampleWnd::Render() const {
  // A widget of no width or height still gets a one-pixel image, since a QImage of zero size is
  // null and cannot be painted on.
  QImage image(std::max(width(), 1), std::max(height(), 1), QImage::Format_RGB32);
  image.fill(Qt::white);
  const int dpiX = logicalDpiX();
  const int dpiY = logicalDpiY();
  const bool outlines = DrawsOutlines();
  SampleCanvas canvas(image, dpiX, dpiY, outlines);
  CGdiRenderer& renderer = canvas.Renderer();
  if (outlines) renderer.flagsB |= RenderFlagsB::OutlineText;
  const int32_t xmax = ToTwips(image.width(), dpiX);
  const int32_t ymax = ToTwips(image.height(), dpiY);
  const int32_t baseline = 3 * ymax / 4;
  LineStyle line{};
  line.kind = kLineSolid;
  line.colour = kBaselineGrey;
  line.width = 1;
  Path path;
  if (Path::AppendPoint(path, Point{0, baseline}) == 0 && Path::AppendPoint(path, Point{xmax, baseline}) == 0) {
    renderer.DrawStyledPath(path, &line, nullptr);
  }
  // Moving the text changes it, which is why text_ is mutable in this const method.
  text_.MoveAnchorTo(Point{xmax / 2, baseline}, kAnchorCentre | kAnchorBaseline);
  text_.Draw(renderer);
  renderer.FlushRaster();
  return image;
}

void CFontSampleWnd::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, Render());
}

}  // namespace penmoor
