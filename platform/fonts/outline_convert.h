// The conversion of a FreeType outline, in font units, into the native
// record form of GlyphOutline at a scale.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include "platform/fonts/font_face.h"
#include "platform/fonts/font_scale.h"

namespace penmoor {

// False, with no contours, when the outline's contour ends are damaged or
// a point does not fit 16.16 at the scale.
bool ConvertOutline(const FT_Outline& outline, const FontScale& scale, GlyphOutline& out);

}  // namespace penmoor
