/*
 * A button whose face mirrors the cell selected in the palette it owns. SelectValue and a closing
 * palette both end in OnPopupClosed, which takes over the selected image, repaints and, if asked,
 * tells the tool. The constructor sets the owner before it creates the window, and SelectValue
 * fails without that window.
 */
#include "shell/controls/style_popup_button.h"

#include <QPainter>

#include "shell/controls/toolbar_drawing.h"

namespace penmoor {
namespace {

constexpr QSize kButtonSize(32, 30);
constexpr QColor kBackground(128, 128, 0);
// The marker's top row ends this far from the right and bottom edges.
constexpr int kMarkerRight = 3;
constexpr int kMarkerBottom = 6;
constexpr int kMarkerRows = 3;

}  // namespace

CStylePopupButton::CStylePopupButton(QWidget* parent, CTool* target, uint32_t commandId,
                                     std::unique_ptr<BitmapPalette> palette)
    : CCustomPopupButton(parent, target, commandId, kButtonSize), palette_(std::move(palette)) {
  palette_->SetOwner(this);
  palette_->Create(QRect());
}

// The palette closes before it goes, telling this half-gone button nothing.
CStylePopupButton::~CStylePopupButton() { palette_->ForgetOwner(*this); }

void CStylePopupButton::SetCellSizes(QSize box, QSize image) {
  palette_->SetCellSizes(box, image);
  resize(box);
}

bool CStylePopupButton::SelectValue(int32_t value, bool notify) {
  // FindValue also moves the palette's selection, so OnPopupClosed then reads the new cell's
  // image.
  if (!palette_->HasWindow() || !palette_->FindValue(value)) return false;
  OnPopupClosed(true, notify);
  return true;
}

void CStylePopupButton::OnPopupClosed(bool accepted, bool notify) {
  // A dismissed palette leaves the face as it was and the tool untold.
  if (!accepted) return;
  shownImage_ = palette_->GetSelectedImage();
  update();
  if (notify) NotifyTarget();
}

void CStylePopupButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), kBackground);
  p.setPen(Qt::black);
  // A one-pixel outline reaches one pixel past the rectangle's width and height, hence the
  // adjustment.
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  const QRect face(QPoint(0, 0), palette_->BoxSize());
  DrawToolbarFace(p, palette(), face, {&palette_->ImageStrip(), shownImage_, palette_->ImageSize()},
                  DrawnPressed() ? kFacePressed : 0);
  if (!marker_) return;
  const int right = width() - kMarkerRight;
  const int top = height() - kMarkerBottom;
  // Rows 5, 3 and 1 pixels wide form a triangle pointing down. On a 32 x 30 button they start at x
  // 24, 25 and 26, from y 24.
  for (int row = 0; row < kMarkerRows; ++row) {
    const int rowWidth = 2 * (kMarkerRows - row) - 1;
    p.fillRect(right - rowWidth - row, top + row, rowWidth, 1, Qt::black);
  }
}

}  // namespace penmoor
