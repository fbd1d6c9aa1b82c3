// Tool pictures: a few strokes each on a 24-pixel square.
#include "shell/frames/tool_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

#include "editing/tools/tool_ids.h"

namespace penmoor {
namespace {

constexpr int kSize = 24;

// Each picture gets its own pixmap and painter, so the pens and brushes one figure sets don't
// carry over to the next. A figure that sets no pen draws with the black 1.5-wide one below.
QIcon Drawn(const std::function<void(QPainter&)>& draw) {
  QPixmap pixmap(kSize, kSize);
  // A new QPixmap holds undefined pixels; without the fill they would show around the strokes.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::black, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  draw(painter);
  return QIcon(pixmap);
}

void Arrow(QPainter& p) {
  p.setBrush(Qt::black);
  p.drawPolygon(QPolygonF({{7, 3}, {7, 19}, {11, 15}, {14, 21}, {16, 20}, {13, 14}, {18, 14}}));
}

void Pencil(QPainter& p) {
  p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(6, 18), QPointF(18, 6));
  p.setPen(QPen(Qt::black, 1));
  QPainterPath stroke(QPointF(3, 21));
  stroke.quadTo(8, 16, 5, 20);
  p.drawPath(stroke);
}

void Brush(QPainter& p) {
  p.setPen(QPen(QColor(40, 90, 160), 5, Qt::SolidLine, Qt::RoundCap));
  QPainterPath stroke(QPointF(4, 18));
  stroke.quadTo(10, 4, 20, 10);
  // No brush is set, so the open curve is only stroked; with one, Qt would also fill the area
  // between the curve and its chord.
  p.drawPath(stroke);
}

void Eraser(QPainter& p) {
  p.setBrush(QColor(230, 150, 150));
  p.drawPolygon(QPolygonF({{4, 15}, {13, 6}, {20, 13}, {11, 22}}));
}

void Text(QPainter& p) {
  QFont font = p.font();
  // Pixels, not points, so the letter's size in the square does not depend on the screen's
  // resolution.
  font.setPixelSize(18);
  font.setBold(true);
  p.setFont(font);
  p.drawText(QRect(0, 0, kSize, kSize), Qt::AlignCenter, "A");
}

void PaintBucket(QPainter& p) {
  p.setBrush(QColor(200, 200, 200));
  p.drawPolygon(QPolygonF({{5, 10}, {12, 4}, {19, 11}, {12, 18}}));
  p.setBrush(QColor(40, 90, 160));
  p.drawEllipse(QPointF(19, 18), 2.5, 3.5);
}

void InkBottle(QPainter& p) {
  p.setBrush(QColor(40, 40, 40));
  p.drawRect(QRectF(7, 10, 10, 10));
  p.drawRect(QRectF(10, 5, 4, 5));
}

void Faucet(QPainter& p) {
  p.drawLine(QPointF(4, 8), QPointF(16, 8));
  p.drawLine(QPointF(16, 8), QPointF(16, 13));
  p.setBrush(QColor(40, 90, 160));
  p.drawEllipse(QPointF(16, 18), 2, 3);
}

void Lasso(QPainter& p) {
  p.setPen(QPen(Qt::black, 1.5, Qt::DashLine));
  p.drawEllipse(QRectF(4, 4, 16, 11));
  p.setPen(QPen(Qt::black, 1.5));
  p.drawLine(QPointF(8, 14), QPointF(6, 21));
}

void Magnifier(QPainter& p) {
  p.drawEllipse(QRectF(4, 4, 11, 11));
  p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap));
  // The circle has its centre at (9.5, 9.5) and radius 5.5, so this start lies about 6.4 from the
  // centre; the round cap of the 3-wide pen reaches back 1.5 and joins the two.
  p.drawLine(QPointF(14, 14), QPointF(20, 20));
}

void Dropper(QPainter& p) {
  p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(7, 17), QPointF(15, 9));
  p.setBrush(Qt::black);
  // The 3-wide pen still applies and adds 1.5 to the radius of 3, so the bulb runs from 12.5 to
  // 21.5 across.
  p.drawEllipse(QPointF(17, 7), 3, 3);
}

}  // namespace

// Draws afresh on every call and keeps nothing. QPixmap needs a QGuiApplication, so call this only
// once one exists.
QIcon ToolIcon(uint32_t toolCommand) {
  switch (toolCommand) {
    case kCmdArrow: return Drawn(Arrow);
    case kCmdPencil: return Drawn(Pencil);
    case kCmdInkBottle: return Drawn(InkBottle);
    case kCmdBrush: return Drawn(Brush);
    case kCmdPaintBucket: return Drawn(PaintBucket);
    case kCmdEraser: return Drawn(Eraser);
    case kCmdFaucet: return Drawn(Faucet);
    case kCmdTextTool: return Drawn(Text);
    case kCmdLasso: return Drawn(Lasso);
    case kCmdMagnifier: return Drawn(Magnifier);
    case kCmdDropper: return Drawn(Dropper);
    default: return {};
  }
}

}  // namespace penmoor
