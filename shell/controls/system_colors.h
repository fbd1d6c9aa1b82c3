// The system colours the toolbar look is drawn in, taken from the
// widget's palette so they follow the desktop's colours.
#pragma once

#include <QColor>
#include <QPalette>

namespace penmoor {

enum class SystemColor {
  kButtonFace,       // the face of buttons and bars
  kButtonHighlight,  // the lit outer edge
  kLight3d,          // the lit inner edge
  kButtonShadow,     // the shaded inner edge
  kWindowFrame,      // the dark outer edge
  kMenu,             // the background of popup palettes
};

inline QColor SysColor(const QPalette& palette, SystemColor colour) {
  switch (colour) {
    case SystemColor::kButtonFace:
      return palette.color(QPalette::Button);
    case SystemColor::kButtonHighlight:
      return palette.color(QPalette::Light);
    case SystemColor::kLight3d:
      return palette.color(QPalette::Midlight);
    case SystemColor::kButtonShadow:
      return palette.color(QPalette::Dark);
    case SystemColor::kWindowFrame:
      return palette.color(QPalette::Shadow);
    case SystemColor::kMenu:
      return palette.color(QPalette::Window);
  }
  return {};
}

}  // namespace penmoor
