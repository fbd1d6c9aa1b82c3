// The zoom box's text: a typed percentage read as a 16.16 zoom factor,
// and a zoom written back as "%.0f%%".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace penmoor {

// 25 % to 800 %.
inline constexpr int32_t kMinZoomFactor = 0x4000;
inline constexpr int32_t kMaxZoomFactor = 0x80000;
// Characters of the box's typing field.
inline constexpr int kZoomTextLimit = 8;

// The number at the start of at most 8 characters, in the C locale, as
// a factor; nothing when there is no finite number or it lies outside
// 25 % to 800 %.
std::optional<int32_t> ReadZoomText(std::string_view text);
std::string FormatZoomPercent(double percent);

}  // namespace penmoor
