// Where the main frame's toolbars go: the placement strings kept in the
// profile ("Main ToolBar", "Tablo ToolBar"), the "Toolbar settings"
// flags, and the decisions made from them when a bar is created or its
// place is stored.
//
// A placement string holds seven numbers:
//   docked (1) or floating (0), shown,
//   docked: the dock bar id; floating: the orientation,
//   left, top, right, bottom in screen pixels (of the bar when docked,
//   of its floating frame when floating).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace penmoor {

// Orientations of a floating bar.
inline constexpr uint32_t kBarVertical = 0x1000;
inline constexpr uint32_t kBarHorizontal = 0x2000;

// Pixels, with right and bottom outside the rectangle.
struct ScreenRect {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  int32_t Width() const { return right - left; }
  int32_t Height() const { return bottom - top; }
};

struct BarPlacement {
  bool docked = true;
  bool shown = true;
  uint32_t dockBarOrOrientation = 0;
  ScreenRect rect;
};

// Null unless the text starts with all seven numbers.
std::optional<BarPlacement> ParseBarPlacement(std::string_view text);
std::string FormatBarPlacement(const BarPlacement& placement);
// The shown flag of a placement string: its second number, when the
// first two are there.
std::optional<bool> ParseBarShown(std::string_view text);

// The dock bar a docked bar is stored under: a tall dock bar is the left
// one when it starts left of the main frame's middle, else the right
// one; a wide one the top one when it starts above the middle, else the
// bottom one.
uint32_t DockBarIdFor(const ScreenRect& mainFrame, const ScreenRect& dockBar);
// The orientation a floating frame of that shape is stored with.
uint32_t FloatingOrientationFor(const ScreenRect& floatingFrame);

// What creating a bar does with it.
struct BarPlan {
  bool dock = true;
  uint32_t dockBarId = 0;  // when docking
  int32_t left = 0, top = 0;  // when floating
  uint32_t orientation = kBarHorizontal;
  // A floating bar stays above the other windows.
  bool topmost = false;
};

BarPlan PlanStandardBar(const std::optional<BarPlacement>& stored);
// The drawing toolbar may be kept from docking, and a stored floating
// place off the screen comes back on it.
BarPlan PlanDrawingBar(const std::optional<BarPlacement>& stored, bool mayDock, int32_t screenWidth,
                       int32_t screenHeight);

}  // namespace penmoor
