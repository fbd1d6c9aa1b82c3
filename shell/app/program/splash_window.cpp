// The start-up picture, drawn in code: a pale ground, two pen strokes
// and the program's name.
#include "shell/app/program/splash_window.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

namespace penmoor {

CSplashWnd::CSplashWnd() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setWindowTitle("Penmoor");
  setFixedSize(kWidth, kHeight);
  // The screen's left and top are added because a primary screen need not start at 0, 0. At 1920 x
  // 1080 from the origin the window lands at 698, 384.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    move(area.left() + (area.width() - kWidth) / 2, area.top() + (area.height() - kHeight) / 2);
  }
}

void CSplashWnd::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(rect(), QColor(250, 248, 240));
  QPainterPath stroke(QPointF(40, 250));
  stroke.quadTo(150, 120, 260, 210);
  // The joint at 260, 210 stays smooth because the control points on either side, 150, 120 and
  // 370, 300, lie on one line through it.
  stroke.quadTo(370, 300, 490, 150);
  painter.setPen(QPen(QColor(40, 90, 160), 9, Qt::SolidLine, Qt::RoundCap));
  painter.drawPath(stroke);
  painter.setPen(QPen(QColor(200, 120, 40), 4, Qt::SolidLine, Qt::RoundCap));
  painter.drawPath(stroke.translated(0, 22));
  QFont title = font();
  title.setPointSize(40);
  title.setBold(true);
  painter.setFont(title);
  painter.setPen(QColor(30, 30, 30));
  painter.drawText(QRect(0, 30, kWidth, 90), Qt::AlignCenter, "Penmoor");
  QFont subtitle = font();
  subtitle.setPointSize(12);
  painter.setFont(subtitle);
  painter.drawText(QRect(0, 105, kWidth, 30), Qt::AlignCenter, "Freehand vector drawing");
  painter.setPen(QColor(120, 120, 120));
  // A one-pixel pen draws the right and bottom edges just past the rectangle, so it is shrunk by
  // one to keep them inside the window.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace penmoor
