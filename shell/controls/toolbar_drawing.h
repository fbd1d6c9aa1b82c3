// The toolbar look every owner-drawn button and palette cell shares, in
// the Windows 95 style: the dither brush of checked faces, 3-D frames,
// the face of an image button in its states, and the menu check mark.
#pragma once

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QPalette>
#include <QRect>
#include <QSize>
#include <cstdint>

class QPainter;

namespace penmoor {

// State bits of a face.
inline constexpr uint32_t kFaceChecked = 0x100;
inline constexpr uint32_t kFaceIndeterminate = 0x200;
inline constexpr uint32_t kFaceDisabled = 0x400;
inline constexpr uint32_t kFacePressed = 0x800;

// An 8 x 8 checkerboard of the button face and highlight colours.
QImage CreateDitherBitmap(const QPalette& palette);
// The program's one dither brush, made at start-up and again whenever the
// system colours change; made from the application's palette when asked
// for before.
void CreateSharedGdiObjects(const QPalette& palette);
void FreeSharedGdiObjects();
const QBrush& DitherBrush();

// The width the system gives a menu's check mark.
inline constexpr int kCheckMarkWidth = 13;

// A 1-pixel frame just inside rect: topLeft along the top and left,
// bottomRight along the bottom and right.
void Draw3dFrame(QPainter& painter, const QRect& rect, const QColor& topLeft, const QColor& bottomRight);
// A 2-pixel 3-D frame, raised or sunken, with the face filled inside.
void DrawButtonBevel(QPainter& painter, const QPalette& palette, const QRect& rect, bool raised);
// A 2-pixel sunken frame; withLight adds a lit line along the inside of
// the top and left.
void DrawSunkenFrame(QPainter& painter, const QPalette& palette, const QRect& rect, bool withLight);
// The background and raised frame of a popup palette.
void DrawPopupFrame(QPainter& painter, const QPalette& palette, const QRect& rect);

// One image of an image strip on a button face in the given state bits.
struct FaceImage {
  const QImage* strip = nullptr;  // null: no image
  int index = 0;
  QSize size{16, 15};
};
void DrawToolbarFace(QPainter& painter, const QPalette& palette, const QRect& rect, const FaceImage& image,
                     uint32_t state);

// The menu tick, its left edge at x, centred on y, in the colour.
void DrawCheckMark(QPainter& painter, int x, int centreY, const QColor& color);

}  // namespace penmoor
