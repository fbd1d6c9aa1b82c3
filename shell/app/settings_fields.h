// Settings stored as one string of blank-separated integers: the main
// window's normal position and the two sets of toolbar switches.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace penmoor {

// The integers at the start of the text, up to the first blank-separated
// field that is not a whole number.
std::vector<int32_t> ReadLeadingInts(std::string_view text);
std::string JoinInts(const std::vector<int32_t>& values);

struct WindowRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
  friend bool operator==(const WindowRect&, const WindowRect&) = default;
};

// "left top right bottom"; fewer than four numbers: no stored position.
std::optional<WindowRect> ParseWindowRect(std::string_view text);
std::string FormatWindowRect(const WindowRect& rect);

// The main frame's switches; a toolbar may only dock when allowed.
struct ToolbarSettings {
  bool largeButtons = true;
  bool colorButtons = true;
  bool statusBar = true;
  bool drawingToolbarDocks = true;
  friend bool operator==(const ToolbarSettings&, const ToolbarSettings&) = default;
};

// Large buttons suit screens taller than this many pixels.
inline constexpr int32_t kLargeButtonScreenHeight = 600;

ToolbarSettings DefaultToolbarSettings(int32_t screenHeight);
// Nothing stored: the defaults for the screen. Four numbers (more are
// ignored; above 0 means on): those. Anything else changes none of the
// frame's switches, which all start on.
ToolbarSettings ParseToolbarSettings(std::string_view text, int32_t screenHeight);
// Each switch as "1 " or "0 ".
std::string FormatToolbarSettings(const ToolbarSettings& settings);

// The in-place frame's switches; all on by default.
struct OleToolbarSettings {
  bool largeButtons = true;
  bool colorButtons = true;
  bool standardToolbar = true;
  bool drawingToolbar = true;
  friend bool operator==(const OleToolbarSettings&, const OleToolbarSettings&) = default;
};

// Exactly four numbers; otherwise the defaults.
OleToolbarSettings ParseOleToolbarSettings(std::string_view text);
std::string FormatOleToolbarSettings(const OleToolbarSettings& settings);

}  // namespace penmoor
