// One cell of the colour palette: a swatch in a sunken frame, or, when
// highlighted, a swatch ringed black, white and black.
#pragma once

#include <QRect>
#include <cstdint>

class QPainter;

namespace penmoor {

// rect is the cell's area, one pixel into its left and upper neighbours.
void DrawColorCell(QPainter& painter, const QRect& rect, uint32_t colour, bool highlighted);

}  // namespace penmoor
