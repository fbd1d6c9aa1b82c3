/*
 * Paints one palette swatch in either of two looks, working inward from the cell's edge so that
 * each frame leaves room for the ones inside it.
 */
#include "shell/controls/color_cell_drawing.h"

#include <QGuiApplication>
#include <QPainter>

#include "platform/gdi/qt_colors.h"
#include "platform/ui/system_colors.h"
#include "shell/controls/toolbar_drawing.h"

namespace penmoor {
namespace {

// A filled rectangle with a 1-pixel outline just inside it.
void FillOutlined(QPainter& painter, const QRect& rect, const QColor& fill, const QColor& outline) {
  painter.fillRect(rect, fill);
  Draw3dFrame(painter, rect, outline, outline);
}

}  // namespace

void DrawColorCell(QPainter& painter, const QRect& rect, uint32_t colour, bool highlighted) {
  const QColor swatch = ToQColor(colour);
  // Both looks fill exactly this area, so painting one over the other leaves no trace of the first
  // and does not touch the cells to the left and above.
  const QRect inner = rect.adjusted(1, 1, 0, 0);
  if (!highlighted) {
    FillOutlined(painter, inner, swatch, GetSysColor(SysColor::kMenu));
    DrawSunkenFrame(painter, QGuiApplication::palette(), rect.adjusted(2, 2, -2, -2), false);
    return;
  }
  Draw3dFrame(painter, inner, Qt::black, Qt::black);
  Draw3dFrame(painter, inner.adjusted(1, 1, -1, -1), Qt::white, Qt::white);
  FillOutlined(painter, inner.adjusted(2, 2, -2, -2), swatch, Qt::black);
}

}  // namespace penmoor
