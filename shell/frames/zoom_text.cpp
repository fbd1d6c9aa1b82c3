#include "shell/frames/zoom_text.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace penmoor {

std::optional<int32_t> ReadZoomText(std::string_view text) {
  const std::string limited(text.substr(0, kZoomTextLimit));
  // A decimal point, whatever the user's locale says.
  locale_t c = newlocale(LC_NUMERIC_MASK, "C", nullptr);
  const locale_t previous = uselocale(c);
  char* end = nullptr;
  const double number = std::strtod(limited.c_str(), &end);
  uselocale(previous);
  freelocale(c);
  // "nan" and "inf" read as numbers; neither is a zoom.
  if (end == limited.c_str() || !std::isfinite(number)) return std::nullopt;
  const double zoom = number * 0.01 * 65536;
  if (zoom < kMinZoomFactor || zoom > kMaxZoomFactor) return std::nullopt;
  return static_cast<int32_t>(zoom);
}

std::string FormatZoomPercent(double percent) {
  char text[32];
  std::snprintf(text, sizeof text, "%.0f%%", percent);
  return text;
}

}  // namespace penmoor
