// The pages of the Quick Start lesson. Each draws its text and artwork
// into a page's root shape, inside a change the caller has opened.
#pragma once

#include "model/objects/pic_shape.h"

namespace penmoor {

void DrawCoverPage(CPicShape& root);
void DrawDrawingPage(CPicShape& root);
void DrawShapesPage(CPicShape& root);
void DrawSelectingPage(CPicShape& root);
void DrawPagesPage(CPicShape& root);

}  // namespace penmoor
