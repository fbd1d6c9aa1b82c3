/*
 * Translates between the profile's strings of integers and window rectangles or toolbar switches.
 * Both toolbar parsers and the rectangle parser rely on ReadLeadingInts and then judge by the
 * count of numbers whether to use them or fall back.
 */
#include "shell/app/settings_fields.h"

#include <algorithm>
#include <cstddef>

#include "platform/settings/c_number.h"

namespace penmoor {
namespace {

constexpr std::size_t kFourFields = 4;
constexpr std::string_view kBlanks = " \t";

// The four switches in stored order; a stored value above 0 means on.
std::vector<int32_t> SwitchValues(bool a, bool b, bool c, bool d) {
  return {a ? 1 : 0, b ? 1 : 0, c ? 1 : 0, d ? 1 : 0};
}

}  // namespace

std::vector<int32_t> ReadLeadingInts(std::string_view text) {
  std::vector<int32_t> values;
  for (;;) {
    const std::size_t start = text.find_first_not_of(kBlanks);
    if (start == std::string_view::npos) break;
    text.remove_prefix(start);
    // The last field has no blank after it; std::min turns npos into the length of the text.
    const std::size_t end = std::min(text.find_first_of(kBlanks), text.size());
    const std::optional<int32_t> value = ParseCInt(text.substr(0, end));
    // Stopping, rather than skipping the field, keeps later numbers from sliding into the wrong
    // place: "10 20 x 40" gives 10 and 20.
    if (!value) break;
    values.push_back(*value);
    text.remove_prefix(end);
  }
  return values;
}

std::string JoinInts(const std::vector<int32_t>& values) {
  std::string text;
  for (const int32_t value : values) {
    if (!text.empty()) text += ' ';
    text += FormatCInt(value);
  }
  return text;
}

std::optional<WindowRect> ParseWindowRect(std::string_view text) {
  const std::vector<int32_t> values = ReadLeadingInts(text);
  if (values.size() < kFourFields) return std::nullopt;
  return WindowRect{values[0], values[1], values[2], values[3]};
}

std::string FormatWindowRect(const WindowRect& rect) {
  return JoinInts({rect.left, rect.top, rect.right, rect.bottom});
}

ToolbarSettings DefaultToolbarSettings(int32_t screenHeight) {
  ToolbarSettings settings;
  // A screen of exactly 600 pixels still gets small buttons.
  settings.largeButtons = screenHeight > kLargeButtonScreenHeight;
  return settings;
}

ToolbarSettings ParseToolbarSettings(std::string_view text, int32_t screenHeight) {
  // The screen height counts only for an empty string. A short one such as "0 0 0" turns
  // everything on, large buttons included, on a small screen too.
  if (text.empty()) return DefaultToolbarSettings(screenHeight);
  const std::vector<int32_t> v = ReadLeadingInts(text);
  if (v.size() < kFourFields) return {};
  return {v[0] > 0, v[1] > 0, v[2] > 0, v[3] > 0};
}

std::string FormatToolbarSettings(const ToolbarSettings& s) {
  std::string text;
  // Leaves a blank at the end, as in "1 1 0 1 ", which ReadLeadingInts skips.
  for (bool on : {s.largeButtons, s.colorButtons, s.statusBar, s.drawingToolbarDocks}) text += on ? "1 " : "0 ";
  return text;
}

OleToolbarSettings ParseOleToolbarSettings(std::string_view text) {
  const std::vector<int32_t> v = ReadLeadingInts(text);
  // A fifth number brings back the defaults, but "0 0 1 1 x" is accepted, because reading stops
  // before the x.
  if (v.size() != kFourFields) return {};
  return {v[0] > 0, v[1] > 0, v[2] > 0, v[3] > 0};
}

std::string FormatOleToolbarSettings(const OleToolbarSettings& s) {
  return JoinInts(
      SwitchValues(s.largeButtons, s.colorButtons, s.standardToolbar, s.drawingToolbar));
}

}  // namespace penmoor
