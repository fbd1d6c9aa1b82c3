// Outline text: a run of characters filled glyph by glyph through the
// renderer's scan converter, so that text is resolved with the rest of
// the page (anti-aliased when the converter is) instead of by a font
// engine drawing on the device.
#pragma once

#include <cstdint>

#include "model/geometry/point.h"
#include "model/text/text_style.h"
#include "render/renderer/renderer.h"

namespace penmoor {

// The renderer asks for outline text (RenderFlagsB::OutlineText), has a
// scan converter to fill it with, and is not drawing the edited text
// (whose caret and selection are painted over the device's own text).
bool WantsOutlineText(const CRenderer& r);

// Fills the run's glyphs (the renderer's text operation's arguments) in
// one pass of the scan converter. False when the style has no outline
// font or a character has no glyph outline; the characters before it are
// drawn.
bool DrawTextOutlines(CRenderer& r, int count, const Point& origin, const char* bytes,
                      const int32_t* advances, const TextStyle& style);

}  // namespace penmoor
