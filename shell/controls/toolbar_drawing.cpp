#include "shell/controls/toolbar_drawing.h"

#include <QPainter>

#include "platform/ui/system_colors.h"

namespace penmoor {

void Draw3dFrame(QPainter& painter, const QRect& rect, const QColor& topLeft, const QColor& bottomRight) {
  const int x = rect.left(), y = rect.top(), w = rect.width(), h = rect.height();
  painter.fillRect(x, y, w - 1, 1, topLeft);
  painter.fillRect(x, y, 1, h - 1, topLeft);
  painter.fillRect(x + w - 1, y, 1, h, bottomRight);
  painter.fillRect(x, y + h - 1, w, 1, bottomRight);
}

void DrawPopupFrame(QPainter& painter, const QRect& rect) {
  painter.fillRect(rect, GetSysColor(SysColor::kMenu));
  Draw3dFrame(painter, rect, GetSysColor(SysColor::k3dLight), GetSysColor(SysColor::kWindowFrame));
  Draw3dFrame(painter, rect.adjusted(1, 1, -1, -1), GetSysColor(SysColor::kBtnHighlight),
              GetSysColor(SysColor::kBtnShadow));
}

QBrush DitherBrush() {
  QImage pattern(8, 8, QImage::Format_RGB32);
  const QRgb face = GetSysColor(SysColor::kBtnFace).rgb();
  const QRgb light = GetSysColor(SysColor::kBtnHighlight).rgb();
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) pattern.setPixel(x, y, (x + y) % 2 == 0 ? light : face);
  }
  return QBrush(pattern);
}

void DrawToolbarFace(QPainter& painter, const QRect& rect, const QPixmap& image, uint32_t state) {
  const bool sunken = (state & (kFacePressed | kFaceChecked)) != 0;
  painter.fillRect(rect, GetSysColor(SysColor::kBtnFace));
  if (sunken) {
    Draw3dFrame(painter, rect, GetSysColor(SysColor::kWindowFrame), GetSysColor(SysColor::kBtnHighlight));
    Draw3dFrame(painter, rect.adjusted(1, 1, -1, -1), GetSysColor(SysColor::kBtnShadow),
                GetSysColor(SysColor::kBtnFace));
  } else {
    Draw3dFrame(painter, rect, GetSysColor(SysColor::kBtnHighlight), GetSysColor(SysColor::kWindowFrame));
    Draw3dFrame(painter, rect.adjusted(1, 1, -1, -1), GetSysColor(SysColor::kBtnFace),
                GetSysColor(SysColor::kBtnShadow));
  }
  // Checked but not pressed: the face around the image is dithered; the
  // image's transparent pixels let it show.
  if ((state & kFaceChecked) != 0 && (state & kFacePressed) == 0) {
    painter.fillRect(rect.adjusted(2, 2, -2, -2), DitherBrush());
  }
  if (image.isNull()) return;
  const int shift = sunken ? 1 : 0;
  const QSize size = image.deviceIndependentSize().toSize();
  painter.drawPixmap(rect.left() + (rect.width() - size.width() - 1) / 2 + shift,
                     rect.top() + (rect.height() - size.height()) / 2 + shift, image);
}

void DrawCheckMark(QPainter& painter, int x, int centreY, const QColor& color) {
  // Seven bars three pixels high: two stepping down, then four stepping
  // up, one pixel apart.
  constexpr int kBarOffsets[] = {0, 1, 2, 1, 0, -1, -2};
  for (int i = 0; i < 7; ++i) painter.fillRect(x + i, centreY - 1 + kBarOffsets[i], 1, 3, color);
}

}  // namespace penmoor
