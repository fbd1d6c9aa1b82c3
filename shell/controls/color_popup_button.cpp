#include "shell/controls/color_popup_button.h"

#include <QPainter>

#include "model/planar/colours.h"
#include "editing/tools/panel_toolbar.h"
#include "editing/tools/tool_host.h"
#include "platform/gdi/qt_colors.h"
#include "shell/controls/fill_sample.h"
#include "shell/controls/popup_palette.h"
#include "shell/controls/toolbar_drawing.h"

namespace penmoor {
namespace {

constexpr QSize kButtonSize(21, 26);
constexpr int kLargeButtonHeight = 25;
// A change of colour repaints the swatch, not the arrow.
constexpr int kArrowPartWidth = 15;
constexpr int kArrowRows = 5;
// Beside a gradient or pattern the arrow has a face of its own.
constexpr int kFillArrowWidth = 21;
constexpr double kInchesPerMeter = 39.37;

int DotsPerMeter(int dpi) { return static_cast<int>(dpi * kInchesPerMeter + 0.5); }

}  // namespace

// The first button makes the shared palette's window.
CColorPopupButton::CColorPopupButton(QWidget* parent, CTool* target, uint32_t commandId)
    : CCustomPopupButton(parent, target, commandId, kButtonSize), def_(CColorDef::Solid(kRed)) {
  ColorPalette* palette = SharedColorPalette();
  if (palette == nullptr) return;
  if (!palette->HasWindow()) {
    palette->SetOwner(this);
    palette->Create(QRect());
  }
  palette->AddRef();
}

CColorPopupButton::~CColorPopupButton() {
  ColorPalette* palette = SharedColorPalette();
  if (palette == nullptr) return;
  palette->ForgetOwner(*this);
  palette->Release();
}

ColorPalette* CColorPopupButton::PaletteWithWindow() const {
  ColorPalette* palette = SharedColorPalette();
  return palette != nullptr && palette->HasWindow() ? palette : nullptr;
}

PopupPalette* CColorPopupButton::GetPopup() const { return SharedColorPalette(); }

uint32_t CColorPopupButton::SetColor(uint32_t colour) {
  if (colour == def_.Colour()) return kSameColor;
  def_.SetColor(colour, def_.Hls());
  update(rect().adjusted(0, 0, -kArrowPartWidth, 0));
  if (ColorPalette* palette = PaletteWithWindow()) palette->SelectColor(colour);
  return 0;
}

void CColorPopupButton::ChangeFillStyle(const FillStyle& fill) {
  const CColorDef def(fill, RgbToHls(fill.colour));
  if (!def.IsDifferent(def_)) return;
  def_ = def;
  update();
  if (ColorPalette* palette = PaletteWithWindow()) palette->SetCurrent(def_);
}

void CColorPopupButton::ShowPopup() {
  ColorPalette* palette = PaletteWithWindow();
  if (palette == nullptr) return;
  OverrideToolbarFrame();
  palette->SetCurrent(def_);
  palette->SetOwner(this);
  palette->PopUp(true);
}

// While the palette is open, the tools' panel is the one of the frame
// whose bar holds this button, not the current main window's.
void CColorPopupButton::OverrideToolbarFrame() const {
  const PanelToolBar* bar = ParentBar();
  if (bar == nullptr || g_toolHost == nullptr) return;
  for (ToolFrame* frame : g_toolHost->FrameList()) {
    if (frame->DrawingToolBar() == bar) g_toolHost->SetColorPopupFrame(frame);
  }
}

void CColorPopupButton::OnPopupClosed(bool accepted, bool notify) {
  if (accepted) {
    const ColorPalette* palette = PaletteWithWindow();
    def_ = palette != nullptr ? palette->ChosenColor() : CColorDef::Solid(kBlack);
  }
  if (notify && !NotifyTarget()) return;
  update();
}

// A bevelled face over rect (less 2 pixels at the right and 1 at the
// bottom) with a drop arrow at its right; the face, moved one pixel down
// and right when pressed.
QRect CColorPopupButton::DrawArrowFace(QPainter& p, const QRect& rect, bool large) {
  QRect face = rect.adjusted(0, 0, -2, -1);
  DrawButtonBevel(p, palette(), face, !DrawnPressed());
  if (DrawnPressed()) face.translate(1, 1);
  const int arrowLeft = face.x() + face.width() - (large ? 13 : 12);
  const int arrowTop = face.y() + (face.height() - 4) / 2;
  for (int row = 0; row < kArrowRows; ++row) {
    p.fillRect(arrowLeft + row, arrowTop + row, 2 * (kArrowRows - row) - 1, 1, Qt::black);
  }
  return face;
}

// A solid colour is a swatch on the face beside the arrow; gradients and
// patterns are drawn as the drawing shows them, over all but the arrow.
void CColorPopupButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const bool large = barButtonHeight_ > kLargeButtonHeight;
  if (def_.Fill().kind != kFillSolid) {
    PaintFillSample(p);
    DrawArrowFace(p, QRect(width() - kFillArrowWidth, 0, kFillArrowWidth, height()), large);
    return;
  }
  QRect swatch = DrawArrowFace(p, rect(), large).adjusted(0, 0, large ? -12 : -11, 0);
  const int inset = large ? 5 : 4;
  swatch.adjust(inset, inset, 1 - inset, 1 - inset);
  p.fillRect(swatch, ToQColor(def_.Colour()));
  p.setPen(Qt::black);
  p.drawRect(swatch.adjusted(0, 0, -1, -1));
}

void CColorPopupButton::PaintFillSample(QPainter& p) const {
  const QRect outline(0, 0, width() - kFillArrowWidth, height());
  if (outline.isEmpty()) return;
  p.setPen(Qt::black);
  p.setBrush(Qt::NoBrush);
  p.drawRect(outline.adjusted(0, 0, -1, -1));
  const QRect inside = outline.adjusted(1, 1, -1, -1);
  QImage sample(inside.size(), QImage::Format_RGB32);
  sample.fill(palette().color(QPalette::Button));
  sample.setDotsPerMeterX(DotsPerMeter(logicalDpiX()));
  sample.setDotsPerMeterY(DotsPerMeter(logicalDpiY()));
  DrawFillSample(sample, sample.rect(), def_.Fill());
  p.drawImage(inside.topLeft(), sample);
}

}  // namespace penmoor
