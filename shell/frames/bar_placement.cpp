// Placement strings, toolbar settings and where a new bar goes.
#include "shell/frames/bar_placement.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <limits>

#include "platform/ui/command_ids.h"

namespace penmoor {
namespace {

// Reads numbers as the profile's scan formats do: "%d" and "%u" take
// decimal digits with an optional sign, "%i" also a 0x (hex) or 0
// (octal) prefix. A number that does not fit 32 bits ends the scan.
class NumberScanner {
 public:
  explicit NumberScanner(std::string_view text) : text_(text) {}

  // cPrefixes: "%i"; without: "%d".
  std::optional<int32_t> Int(bool cPrefixes = true) {
    SkipSpace();
    const bool negative = TakeSign();
    int base = 10;
    if (cPrefixes && (Starts("0x") || Starts("0X"))) {
      base = 16;
      pos_ += 2;
    } else if (cPrefixes && Starts("0")) {
      base = 8;
    }
    const std::optional<uint64_t> magnitude = Digits(base);
    if (!magnitude || *magnitude > uint64_t{std::numeric_limits<int32_t>::max()} + (negative ? 1 : 0)) {
      return std::nullopt;
    }
    return static_cast<int32_t>(negative ? -static_cast<int64_t>(*magnitude) : static_cast<int64_t>(*magnitude));
  }

  std::optional<uint32_t> Unsigned() {
    SkipSpace();
    const bool negative = TakeSign();
    const std::optional<uint64_t> magnitude = Digits(10);
    if (!magnitude || *magnitude > std::numeric_limits<uint32_t>::max()) return std::nullopt;
    // As the C library does, a minus sign wraps the value.
    return negative ? static_cast<uint32_t>(0u - *magnitude) : static_cast<uint32_t>(*magnitude);
  }

 private:
  void SkipSpace() {
    while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
  }
  bool Starts(std::string_view prefix) const { return text_.substr(pos_).starts_with(prefix); }
  bool TakeSign() {
    if (Starts("-")) {
      ++pos_;
      return true;
    }
    if (Starts("+")) ++pos_;
    return false;
  }
  std::optional<uint64_t> Digits(int base) {
    uint64_t value = 0;
    const char* begin = text_.data() + pos_;
    const char* end = text_.data() + text_.size();
    const auto [stop, error] = std::from_chars(begin, end, value, base);
    if (error != std::errc() || stop == begin) return std::nullopt;
    pos_ += static_cast<size_t>(stop - begin);
    return value;
  }

  std::string_view text_;
  size_t pos_ = 0;
};

BarPlan Floating(int32_t left, int32_t top, uint32_t orientation) {
  return {false, 0, left, top, orientation, true};
}

BarPlan Docked(uint32_t dockBarId) { return {true, dockBarId, 0, 0, kBarHorizontal, false}; }

// A placement stored as docked has a dock bar id where a floating one
// has its orientation: a bar that may not dock floats along its side.
uint32_t OrientationOf(const BarPlacement& placement) {
  if (!placement.docked) return placement.dockBarOrOrientation;
  const uint32_t id = placement.dockBarOrOrientation;
  return id == kDockBarLeft || id == kDockBarRight ? kBarVertical : kBarHorizontal;
}

}  // namespace

std::optional<BarPlacement> ParseBarPlacement(std::string_view text) {
  NumberScanner scan(text);
  const std::optional<int32_t> docked = scan.Int();
  const std::optional<uint32_t> shown = docked ? scan.Unsigned() : std::nullopt;
  const std::optional<uint32_t> where = shown ? scan.Unsigned() : std::nullopt;
  if (!where) return std::nullopt;
  int32_t sides[4];
  for (int32_t& side : sides) {
    const std::optional<int32_t> value = scan.Int();
    if (!value) return std::nullopt;
    side = *value;
  }
  return BarPlacement{*docked != 0, *shown != 0, *where, {sides[0], sides[1], sides[2], sides[3]}};
}

std::string FormatBarPlacement(const BarPlacement& p) {
  char text[96];
  std::snprintf(text, sizeof text, "%d %d %u %d %d %d %d", p.docked ? 1 : 0, p.shown ? 1 : 0,
                p.dockBarOrOrientation, p.rect.left, p.rect.top, p.rect.right, p.rect.bottom);
  return text;
}

std::optional<bool> ParseBarShown(std::string_view text) {
  NumberScanner scan(text);
  if (!scan.Int()) return std::nullopt;
  const std::optional<uint32_t> shown = scan.Unsigned();
  if (!shown) return std::nullopt;
  return *shown != 0;
}

uint32_t DockBarIdFor(const ScreenRect& mainFrame, const ScreenRect& dockBar) {
  if (dockBar.Height() > dockBar.Width()) {
    const int32_t middle = mainFrame.left + mainFrame.Width() / 2;
    return middle > dockBar.left ? kDockBarLeft : kDockBarRight;
  }
  const int32_t middle = mainFrame.top + mainFrame.Height() / 2;
  return middle > dockBar.top ? kDockBarTop : kDockBarBottom;
}

uint32_t FloatingOrientationFor(const ScreenRect& frame) {
  return frame.Height() > frame.Width() ? kBarVertical : kBarHorizontal;
}

BarPlan PlanStandardBar(const std::optional<BarPlacement>& stored) {
  if (!stored) return Docked(kDockBarTop);
  if (stored->docked) return Docked(stored->dockBarOrOrientation);
  return Floating(stored->rect.left, stored->rect.top, stored->dockBarOrOrientation);
}

BarPlan PlanDrawingBar(const std::optional<BarPlacement>& stored, bool mayDock, int32_t screenWidth,
                       int32_t screenHeight) {
  // Where a drawing toolbar that may not dock floats by default.
  constexpr int32_t kDefaultFloatLeft = 1, kDefaultFloatTop = 12;
  // Where one stored beyond the screen's edge comes back.
  constexpr int32_t kOnScreenLeft = 1, kOnScreenTop = 11;
  if (!stored) {
    return mayDock ? Docked(kDockBarLeft) : Floating(kDefaultFloatLeft, kDefaultFloatTop, kBarVertical);
  }
  if (stored->docked && mayDock) return Docked(stored->dockBarOrOrientation);
  const int32_t left = stored->rect.left >= screenWidth ? kOnScreenLeft : stored->rect.left;
  const int32_t top = stored->rect.top >= screenHeight ? kOnScreenTop : stored->rect.top;
  return Floating(left, top, OrientationOf(*stored));
}

}  // namespace penmoor
