// The system colours the owner-drawn controls paint with, taken from the
// application's palette, so a change of theme reaches them as the user's
// colour scheme would.
#pragma once

#include <QColor>
#include <QPalette>

namespace penmoor {

enum class SysColor {
  kBtnFace,       // face of buttons
  kBtnHighlight,  // lit edge of a raised face
  kBtnShadow,     // shaded edge of a raised face
  k3dLight,       // inner lit edge
  kWindowFrame,   // outermost dark edge
  kMenu,          // background of menus and palettes
  kMenuText,
  kHighlight,     // a chosen item's background
  kHighlightText,
};

// From the palette given (a widget's), or the application's.
QColor GetSysColor(SysColor color, const QPalette& palette);
QColor GetSysColor(SysColor color);

}  // namespace penmoor
