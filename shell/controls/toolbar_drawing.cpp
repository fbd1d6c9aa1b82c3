/*
 * Paints frames, bevels, image faces and check marks with colours looked up in the palette the
 * caller passes. Every frame is built from one-pixel Draw3dFrame rings, nested by shrinking the
 * rectangle. DrawToolbarFace works in layers: face colour, frame, image, then embossing and
 * dither. The dither brush is shared state, kept until it is replaced or freed, so it follows a
 * palette change only when CreateSharedGdiObjects is called again.
 */
#include "shell/controls/toolbar_drawing.h"

#include <QGuiApplication>
#include <QPainter>
#include <optional>

#include "platform/ui/system_colors.h"

namespace penmoor {
namespace {

constexpr int kDitherSize = 8;

// Empty before the first brush is made and after FreeSharedGdiObjects; DitherBrush tests for that
// and makes a new one. A reference from DitherBrush must not be kept across a free.
std::optional<QBrush>& SharedDither() {
  static std::optional<QBrush> brush;
  return brush;
}

// The image in one colour wherever it is not transparent.
QImage Silhouette(const QImage& image, const QColor& colour) {
  QImage shape = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QPainter p(&shape);
  // SourceIn scales the colour by the alpha already in the shape, so clear pixels stay clear. An
  // image without transparency becomes a solid rectangle.
  p.setCompositionMode(QPainter::CompositionMode_SourceIn);
  p.fillRect(shape.rect(), colour);
  return shape;
}

// The dither over the area, except where the image covers it.
QImage DitherAround(const QSize& area, const QImage& image, const QPoint& imageAt) {
  // The dither gets a layer of its own because the cut-out below would otherwise erase the face
  // already painted on the button.
  QImage layer(area, QImage::Format_ARGB32_Premultiplied);
  layer.fill(Qt::transparent);
  QPainter p(&layer);
  p.fillRect(layer.rect(), DitherBrush());
  if (!image.isNull()) {
    // DestinationOut removes the dither in proportion to the image's alpha, leaving a hole in the
    // image's shape.
    p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    p.drawImage(imageAt, image);
  }
  return layer;
}

}  // namespace

void Draw3dFrame(QPainter& p, const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
  p.fillRect(r.left(), r.top(), r.width(), 1, topLeft);
  p.fillRect(r.left(), r.top(), 1, r.height(), topLeft);
  // QRect's bottom and right are the last row and column inside, so the frame stays within r.
  // These strips are drawn last and therefore own the top right and bottom left corners.
  p.fillRect(r.left(), r.bottom(), r.width(), 1, bottomRight);
  p.fillRect(r.right(), r.top(), 1, r.height(), bottomRight);
}

QImage CreateDitherBitmap(const QPalette& palette) {
  QImage bitmap(kDitherSize, kDitherSize, QImage::Format_RGB32);
  const QRgb face = GetSysColor(SysColor::kBtnFace, palette).rgb();
  const QRgb light = GetSysColor(SysColor::kBtnHighlight, palette).rgb();
  for (int y = 0; y < kDitherSize; ++y) {
    // The even tile size lets the checkerboard run on without a seam when the brush repeats it.
    for (int x = 0; x < kDitherSize; ++x) bitmap.setPixel(x, y, (x + y) % 2 == 0 ? light : face);
  }
  return bitmap;
}

void CreateSharedGdiObjects(const QPalette& palette) { SharedDither() = QBrush(CreateDitherBitmap(palette)); }

void FreeSharedGdiObjects() { SharedDither().reset(); }

const QBrush& DitherBrush() {
  if (!SharedDither()) CreateSharedGdiObjects(QGuiApplication::palette());
  return *SharedDither();
}

void DrawButtonBevel(QPainter& p, const QPalette& palette, const QRect& rect, bool raised) {
  const QColor light = GetSysColor(SysColor::kBtnHighlight, palette);
  const QColor frame = GetSysColor(SysColor::kWindowFrame, palette);
  const QColor light3d = GetSysColor(SysColor::k3dLight, palette);
  const QColor shadow = GetSysColor(SysColor::kBtnShadow, palette);
  // Sinking swaps the two colours of each ring, so the light seems to fall on the opposite edges.
  Draw3dFrame(p, rect, raised ? light : frame, raised ? frame : light);
  Draw3dFrame(p, rect.adjusted(1, 1, -1, -1), raised ? light3d : shadow, raised ? shadow : light3d);
  p.fillRect(rect.adjusted(2, 2, -2, -2), GetSysColor(SysColor::kBtnFace, palette));
}

void DrawSunkenFrame(QPainter& p, const QPalette& palette, const QRect& rect, bool withLight) {
  Draw3dFrame(p, rect, GetSysColor(SysColor::kBtnShadow, palette), GetSysColor(SysColor::kBtnHighlight, palette));
  Draw3dFrame(p, rect.adjusted(1, 1, -1, -1), GetSysColor(SysColor::kWindowFrame, palette),
           GetSysColor(SysColor::k3dLight, palette));
  if (!withLight) return;
  const QRect inner = rect.adjusted(2, 2, -2, -2);
  const QColor light = GetSysColor(SysColor::kBtnHighlight, palette);
  p.fillRect(inner.left(), inner.top(), 1, inner.height(), light);
  p.fillRect(inner.left(), inner.top(), inner.width(), 1, light);
}

void DrawPopupFrame(QPainter& p, const QPalette& palette, const QRect& rect) {
  // The fill covers the whole rectangle first; the two rings then go over its edge.
  p.fillRect(rect, GetSysColor(SysColor::kMenu, palette));
  Draw3dFrame(p, rect, GetSysColor(SysColor::k3dLight, palette), GetSysColor(SysColor::kWindowFrame, palette));
  Draw3dFrame(p, rect.adjusted(1, 1, -1, -1), GetSysColor(SysColor::kBtnHighlight, palette),
           GetSysColor(SysColor::kBtnShadow, palette));
}

// Pressed and checked faces are sunken with the image one pixel down and
// right; a disabled or indeterminate image is embossed, and a checked or
// indeterminate face is dithered around its image.
void DrawToolbarFace(QPainter& p, const QPalette& palette, const QRect& rect, const FaceImage& image,
                     uint32_t state) {
  const QColor face = GetSysColor(SysColor::kBtnFace, palette);
  p.fillRect(rect, face);
  const bool pressed = (state & kFacePressed) != 0;
  // A checked face shares the pressed one's frame and image shift, but only a pressed one skips
  // the effects further down.
  const bool sunken = pressed || (state & kFaceChecked) != 0;
  if (sunken) {
    Draw3dFrame(p, rect, GetSysColor(SysColor::kWindowFrame, palette), GetSysColor(SysColor::kBtnHighlight, palette));
    Draw3dFrame(p, rect.adjusted(1, 1, -1, -1), GetSysColor(SysColor::kBtnShadow, palette), face);
  } else {
    Draw3dFrame(p, rect, GetSysColor(SysColor::kBtnHighlight, palette), GetSysColor(SysColor::kWindowFrame, palette));
    Draw3dFrame(p, rect.adjusted(1, 1, -1, -1), face, GetSysColor(SysColor::kBtnShadow, palette));
  }

  QImage picture;
  if (image.strip != nullptr && !image.strip->isNull()) {
    // The strip's images lie side by side: index 2 at 16 pixels wide starts at x 32.
    picture = image.strip->copy(image.index * image.size.width(), 0, image.size.width(), image.size.height());
  }
  // The extra pixel taken from the width moves the image left when the space is even. A 16 x 15
  // image on a 24 x 22 face lands at (3, 3), or (4, 4) when sunken.
  const QPoint at = rect.topLeft() + QPoint((rect.width() - image.size.width() - 1) / 2,
                                            (rect.height() - image.size.height()) / 2) +
                    (sunken ? QPoint(1, 1) : QPoint());
  const bool disabled = (state & kFaceDisabled) != 0;
  // While pressed, even a disabled button shows its plain image.
  if (!picture.isNull() && (pressed || !disabled)) p.drawImage(at, picture);
  if (pressed) return;

  const bool indeterminate = (state & kFaceIndeterminate) != 0;
  if (!picture.isNull() && (disabled || indeterminate)) {
    // The light silhouette goes down first, one pixel lower and to the right, so that the shadow
    // one on top leaves a lit edge. An indeterminate face gets only the shadow silhouette, over
    // its normal image.
    if (disabled) p.drawImage(at + QPoint(1, 1), Silhouette(picture, GetSysColor(SysColor::kBtnHighlight, palette)));
    p.drawImage(at, Silhouette(picture, GetSysColor(SysColor::kBtnShadow, palette)));
  }
  if ((state & kFaceChecked) != 0 || indeterminate) {
    // The dither stays inside the two-pixel frame, and the image position is converted to the
    // layer's own coordinates: (4, 4) on a face at the origin becomes (2, 2). Without a picture
    // the whole inside is dithered.
    const QRect inside = rect.adjusted(2, 2, -2, -2);
    p.drawImage(inside.topLeft(), DitherAround(inside.size(), picture, at - inside.topLeft()));
  }
}

void DrawCheckMark(QPainter& painter, int x, int centreY, const QColor& color) {
  // Seven bars three pixels high: two stepping down, then four stepping
  // up, one pixel apart.
  constexpr int kBarOffsets[] = {0, 1, 2, 1, 0, -1, -2};
  // With centreY 10 the first bar covers rows 9 to 11, the lowest 11 to 13 and the last 7 to 9.
  for (int i = 0; i < 7; ++i) painter.fillRect(x + i, centreY - 1 + kBarOffsets[i], 1, 3, color);
}

}  // namespace penmoor
