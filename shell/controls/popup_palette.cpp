/*
 * Holds one program-wide palette pointer; setting another replaces it and deletes nothing.
 */
#include "shell/controls/popup_palette.h"

namespace penmoor {
namespace {

ColorPalette* g_colorPalette = nullptr;

}  // namespace

ColorPalette* SharedColorPalette() { return g_colorPalette; }

void SetSharedColorPalette(ColorPalette* palette) { g_colorPalette = palette; }

}  // namespace penmoor
