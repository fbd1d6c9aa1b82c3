// The text of a line-thickness box's custom item: its width in points
// without trailing zeros, with the unit in the wide layout.
#pragma once

#include <cstdint>
#include <string>

namespace penmoor {

inline constexpr uint32_t kStrPoint = 61249;   // "pt", above one point
inline constexpr uint32_t kStrPoints = 61250;  // "pts", one point or less

// widthTwips as "1.5 pt", "2 pt", "1 pts", "0.25pts" (wide) or "1.5 ",
// "2.0", "1.0", "0.25" (narrow): a dropped zero leaves a blank.
std::string CustomThicknessText(int32_t widthTwips, bool wideLayout);

}  // namespace penmoor
