/*
 * Converts a document's print settings to the values Page Setup edits and back. LoadPageSetup
 * makes the snapshot to show; ApplyPageSetup later takes that snapshot together with the confirmed
 * values, and the difference between the two decides which margins are rewritten and whether the
 * scale is, so the caller must keep the shown values unchanged meanwhile.
 */
#include "shell/frames/page_setup_values.h"

#include <cstddef>

namespace penmoor {
namespace {

constexpr double kInchThousandthsPerTwip = 0.06944444444444445;  // 1 / 14.4
constexpr double kTwipsPerThousandth = 1.44;
constexpr double kPercentToScale = 0.01 * kPrintScaleOne;

// The order must match MarginSide, since both loops below index settings and values by the same
// side.
std::array<int32_t*, 4> Margins(PrintSettings& s) {
  return {&s.marginLeft, &s.marginTop, &s.marginRight, &s.marginBottom};
}

}  // namespace

// 1000 twips give 69.44, cut to 69 and shown as 690; MarginTwips(690) returns 993, so a round trip
// can lose twips.
int32_t MarginThousandths(int32_t twips) { return static_cast<int32_t>(twips * kInchThousandthsPerTwip) * 10; }

int32_t MarginTwips(int32_t thousandths) { return static_cast<int32_t>(thousandths * kTwipsPerThousandth); }

bool ScaleInRange(double percent) { return percent >= kMinScalePercent && percent <= kMaxScalePercent; }

PageSetupValues LoadPageSetup(const PrintSettings& settings) {
  PageSetupValues values;
  PrintSettings copy = settings;
  const std::array<int32_t*, 4> margins = Margins(copy);
  for (size_t side = 0; side < margins.size(); ++side) values.margins[side] = MarginThousandths(*margins[side]);
  values.fit = settings.fitOnOnePage;
  values.scalePercent = settings.scale / static_cast<double>(kPrintScaleOne) * 100;
  values.centerHorizontally = settings.centerHorizontally;
  values.centerVertically = settings.centerVertically;
  return values;
}

void ApplyPageSetup(const PageSetupValues& shown, const PageSetupValues& confirmed, PrintSettings& settings) {
  const std::array<int32_t*, 4> margins = Margins(settings);
  for (size_t side = 0; side < margins.size(); ++side) {
    if (confirmed.margins[side] != shown.margins[side]) *margins[side] = MarginTwips(confirmed.margins[side]);
  }
  settings.centerHorizontally = confirmed.centerHorizontally != 0 ? 1 : 0;
  settings.centerVertically = confirmed.centerVertically != 0 ? 1 : 0;
  settings.fitOnOnePage = confirmed.fit != 0 ? 1 : 0;
  if (ScaleInRange(confirmed.scalePercent) && confirmed.scalePercent != shown.scalePercent) {
    settings.scale = static_cast<int32_t>(confirmed.scalePercent * kPercentToScale);
  }
}

}  // namespace penmoor
