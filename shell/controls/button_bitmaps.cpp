/*
 * Paints button pictures on demand with QPainter and returns them as images. LoadButtonBitmap
 * finds the id in the kBitmaps table, which gives the drawing function, size and colouring, then
 * prepares a painter scaled to 16 units and lets that function draw. The drawing functions share
 * the painter's state: each starts with a black pen one unit wide and no brush, and changes them
 * without restoring, as the painter serves a single picture. Ids outside the table go on to
 * LoadAlignBitmap.
 */
#include "shell/controls/button_bitmaps.h"

#include "shell/controls/align_bitmaps.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <array>

namespace penmoor {
namespace {

// Every picture is drawn on a 16-unit square, scaled to the bitmap, with
// an ink colour and an accent colour (black for monochrome).
using Picture = void (*)(QPainter& p, const QColor& accent);

// The lens outline uses the loader's pen, so it must be drawn before the thicker handle pen is
// set. The pen stays thick on return; Enlarge and Reduce set their own for the signs.
void Magnifier(QPainter& p, const QColor& accent) {
  p.setBrush(accent.lighter(170));
  p.drawEllipse(QPointF(6.5, 6.5), 4.5, 4.5);
  p.setPen(QPen(Qt::black, 2.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(10, 10), QPointF(14.5, 14.5));
}

void Enlarge(QPainter& p, const QColor& accent) {
  Magnifier(p, accent);
  p.setPen(QPen(Qt::black, 1.2));
  p.drawLine(QPointF(4.5, 6.5), QPointF(8.5, 6.5));
  p.drawLine(QPointF(6.5, 4.5), QPointF(6.5, 8.5));
}

void Reduce(QPainter& p, const QColor& accent) {
  Magnifier(p, accent);
  p.setPen(QPen(Qt::black, 1.2));
  p.drawLine(QPointF(4.5, 6.5), QPointF(8.5, 6.5));
}

void Snap(QPainter& p, const QColor& accent) {
  p.setBrush(Qt::black);
  for (double x : {3.0, 8.0, 13.0}) {
    for (double y : {3.0, 8.0, 13.0}) p.drawEllipse(QPointF(x, y), 0.7, 0.7);
  }
  p.setPen(QPen(accent, 1.6));
  // Without this the ring would be filled black and hide the centre dot.
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(8, 8), 3, 3);
}

void Smooth(QPainter& p, const QColor& accent) {
  QPainterPath curve(QPointF(1.5, 12));
  curve.cubicTo(5, 1, 11, 15, 14.5, 4);
  p.setPen(QPen(accent, 1.8, Qt::SolidLine, Qt::RoundCap));
  // drawPath fills with the current brush; it is still empty here, so only the stroke shows.
  p.drawPath(curve);
}

void Straighten(QPainter& p, const QColor& accent) {
  p.setPen(QPen(accent, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
  p.drawPolyline(QPolygonF({{1.5, 13}, {5.5, 3}, {10.5, 12}, {14.5, 3}}));
}

void Rotate(QPainter& p, const QColor& accent) {
  p.setPen(QPen(accent, 1.6, Qt::SolidLine, Qt::RoundCap));
  // Qt counts arcs in sixteenths of a degree, counterclockwise from three o'clock: this one starts
  // at the top, (8, 2.5), and runs 270 degrees round to the right side. The arrowhead sits on its
  // start.
  p.drawArc(QRectF(2.5, 2.5, 11, 11), 90 * 16, 270 * 16);
  p.setBrush(accent);
  p.drawPolygon(QPolygonF({{8, 0.5}, {11, 2.5}, {8, 4.5}}));
}

void Scale(QPainter& p, const QColor& accent) {
  p.setPen(QPen(Qt::black, 1));
  p.drawRect(QRectF(1.5, 7.5, 6, 6));
  p.setPen(QPen(accent, 1.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(6, 9), QPointF(13.5, 2.5));
  p.setBrush(accent);
  p.drawPolygon(QPolygonF({{14.5, 1.5}, {14.5, 6.5}, {9.5, 1.5}}));
}

void Faucet(QPainter& p, const QColor& accent) {
  p.setBrush(Qt::gray);
  p.drawRect(QRectF(1.5, 3.5, 9, 3));
  p.drawRect(QRectF(7.5, 6.5, 3, 3));
  p.drawRect(QRectF(4.5, 1.5, 3, 2));
  p.setBrush(accent);
  p.drawEllipse(QPointF(9, 12.5), 1.5, 2);
}

void PaintersPalette(QPainter& p, const QColor& accent) {
  QPainterPath board;
  board.addEllipse(QRectF(1, 2, 14, 12));
  QPainterPath thumb;
  thumb.addEllipse(QRectF(8.5, 9, 3, 3));
  p.setBrush(QColor(222, 184, 135));
  p.drawPath(board.subtracted(thumb));
  const std::array<QColor, 4> paints{accent, QColor(0, 160, 0), QColor(0, 0, 255), QColor(255, 220, 0)};
  const std::array<QPointF, 4> spots{QPointF(4.5, 6), QPointF(7.5, 4.5), QPointF(11, 5.5), QPointF(4.5, 10)};
  for (std::size_t i = 0; i < paints.size(); ++i) {
    // A black accent marks a monochrome picture: all four spots turn black.
    p.setBrush(accent == Qt::black ? QColor(Qt::black) : paints[i]);
    p.drawEllipse(spots[i], 1.3, 1.3);
  }
}

struct BitmapEntry {
  int32_t id;
  Picture picture;
  bool large;
  bool mono;
};

constexpr BitmapEntry kBitmaps[] = {
    {458, Snap, true, false},          {464, Snap, false, false},
    {459, Smooth, true, false},        {465, Smooth, false, false},
    {460, Straighten, true, false},    {463, Straighten, false, false},
    {461, Rotate, true, false},        {466, Rotate, false, false},
    {462, Scale, true, false},         {467, Scale, false, false},
    {26576, Enlarge, true, false},     {26574, Enlarge, false, false},
    {26577, Enlarge, true, true},      {26575, Enlarge, false, true},
    {26580, Reduce, true, false},      {26578, Reduce, false, false},
    {26581, Reduce, true, true},       {26579, Reduce, false, true},
    {250, Faucet, true, false},        {104, Faucet, false, false},
    {192, Faucet, true, true},         {249, Faucet, false, true},
    {274, PaintersPalette, true, false}, {276, PaintersPalette, false, false},
    {275, PaintersPalette, true, true},  {277, PaintersPalette, false, true},
};

}  // namespace

QImage LoadButtonBitmap(int32_t resourceId) {
  for (const BitmapEntry& entry : kBitmaps) {
    if (entry.id != resourceId) continue;
    const QSize size = entry.large ? kLargeButtonImage : kSmallButtonImage;
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // QImage leaves new pixels uninitialised, so they must be cleared before painting.
    image.fill(Qt::transparent);
    QPainter p(&image);
    // Monochrome pictures get hard edges; smoothing would add half-transparent pixels.
    p.setRenderHint(QPainter::Antialiasing, !entry.mono);
    // Large pictures scale by 1.5 across and 1.4375 down, small ones by 1 and 0.9375; pen widths
    // scale too.
    p.scale(size.width() / 16.0, size.height() / 16.0);
    p.setPen(QPen(Qt::black, 1));
    entry.picture(p, entry.mono ? QColor(Qt::black) : QColor(200, 0, 0));
    return image;
  }
  return LoadAlignBitmap(resourceId);
}

}  // namespace penmoor
