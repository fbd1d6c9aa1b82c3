// A line-style sample as the drawing shows lines: drawn by the GDI
// renderer through a scan converter into the item's pixels.
#pragma once

#include <QColor>
#include <QImage>

#include "model/planar/styles.h"

namespace penmoor {

// The line across image at its vertical middle, from fromX to toX
// (pixels), dpi dots per inch; anti-aliased for patterned or thick lines.
void DrawLineSample(QImage& image, LineStyle style, const QColor& ink, double fromX, double toX, int dpi);

}  // namespace penmoor
