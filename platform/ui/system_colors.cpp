/*
 * Translates each system colour into a role of a Qt palette. The form without a palette asks for
 * the application's palette on every call, so no colour is kept across a theme change.
 */
#include "platform/ui/system_colors.h"

#include <QApplication>

namespace penmoor {

QColor GetSysColor(SysColor color) { return GetSysColor(color, QApplication::palette()); }

QColor GetSysColor(SysColor color, const QPalette& palette) {
  switch (color) {
    case SysColor::kBtnFace: return palette.color(QPalette::Button);
    case SysColor::kBtnHighlight: return palette.color(QPalette::Light);
    case SysColor::kBtnShadow: return palette.color(QPalette::Dark);
    case SysColor::k3dLight: return palette.color(QPalette::Midlight);
    case SysColor::kWindowFrame: return palette.color(QPalette::Shadow);
    case SysColor::kMenu: return palette.color(QPalette::Window);
    case SysColor::kMenuText: return palette.color(QPalette::WindowText);
    case SysColor::kHighlight: return palette.color(QPalette::Highlight);
    case SysColor::kHighlightText: return palette.color(QPalette::HighlightedText);
  }
  // Each enumerator returns above, so only a value outside the enumeration gets here.
  return palette.color(QPalette::Window);
}

}  // namespace penmoor
