// The toolbar look shared by the popup palettes and the panel buttons, in
// the Windows 95 style: 3-D edges, the face of a toolbar button with its
// image, the checked dither, and the menu check mark.
#pragma once

#include <QBrush>
#include <QColor>
#include <QPixmap>
#include <QRect>
#include <cstdint>

class QPainter;

namespace penmoor {

// State bits of a face or a palette cell.
inline constexpr uint32_t kFaceChecked = 0x100;
inline constexpr uint32_t kFacePressed = 0x800;

// The width the system gives a menu's check mark.
inline constexpr int kCheckMarkWidth = 13;

// A 1-pixel frame just inside rect: topLeft along the top and left,
// bottomRight along the bottom and right.
void Draw3dFrame(QPainter& painter, const QRect& rect, const QColor& topLeft, const QColor& bottomRight);
// A palette's background: menu colour in a raised double frame.
void DrawPopupFrame(QPainter& painter, const QRect& rect);
// The checkerboard of face and highlight that marks a checked face.
QBrush DitherBrush();
// A toolbar button's face in rect with the image (which may be null)
// centred, sunken when pressed or checked, dithered when only checked.
void DrawToolbarFace(QPainter& painter, const QRect& rect, const QPixmap& image, uint32_t state);
// The menu tick, its left edge at x, centred on y, in the colour.
void DrawCheckMark(QPainter& painter, int x, int centreY, const QColor& color);

}  // namespace penmoor
