// A fill as the drawing shows it, in a small rectangle: gradients span the
// rectangle along their own direction, patterns keep their spacing.
#pragma once

#include <QImage>
#include <QRect>

#include "model/planar/styles.h"

namespace penmoor {

// rect: the image's pixels to fill; the image's logical dpi scales the
// fill's measures.
void DrawFillSample(QImage& image, const QRect& rect, const FillStyle& fill);

}  // namespace penmoor
