// What Page Setup shows of a document's print settings and how the
// confirmed values go back: margins in thousandths of an inch (rounded
// down to hundredths when shown), the scale in percent.
#pragma once

#include <array>
#include <cstdint>

#include "model/document/print_settings.h"

namespace penmoor {

inline constexpr double kMinScalePercent = 10;
inline constexpr double kMaxScalePercent = 1600;

enum MarginSide : uint8_t { kMarginLeft, kMarginTop, kMarginRight, kMarginBottom };

struct PageSetupValues {
  std::array<int32_t, 4> margins{};  // thousandths of an inch, by MarginSide
  int32_t fit = 0;                   // 0 Scale, 1 Fit on one page
  double scalePercent = 100;
  int32_t centerHorizontally = 0;
  int32_t centerVertically = 0;
  friend bool operator==(const PageSetupValues&, const PageSetupValues&) = default;
};

int32_t MarginThousandths(int32_t twips);
int32_t MarginTwips(int32_t thousandths);
bool ScaleInRange(double percent);

PageSetupValues LoadPageSetup(const PrintSettings& settings);
// A margin the user left as shown keeps its twips; a scale out of range
// (accepted with Fit chosen) leaves the stored scale as it was.
void ApplyPageSetup(const PageSetupValues& shown, const PageSetupValues& confirmed, PrintSettings& settings);

}  // namespace penmoor
