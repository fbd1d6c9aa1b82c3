// The rectangles a repaint of a dirty region draws one by one.
#pragma once

#include <QRect>
#include <QRegion>
#include <vector>

namespace penmoor {

// Every pass over the drawing costs about as much as drawing this many
// more pixels, whatever its size.
inline constexpr int64_t kRedrawPassPixels = 2048;

// Rectangles covering the region, each drawn on its own: the region's
// own rectangles, joined where a pass saved costs more than the pixels a
// join adds, or the bounding box when that is cheaper still.
std::vector<QRect> RedrawnParts(const QRegion& dirty);

}  // namespace penmoor
