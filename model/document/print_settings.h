// PrintSettings: how a drawing is printed, stored with the document. The
// printer set-up blocks are kept as the printer code made them and
// stored as
//
//   uint16 length n   n bytes        (n = 0: no block)
#pragma once

#include <cstdint>
#include <vector>

namespace penmoor {

class Archive;

inline constexpr int32_t kDefaultMarginTwips = 360;  // a quarter inch
inline constexpr int32_t kPrintScaleOne = 0x10000;   // 16.16: 100 %

struct PrintSettings {
  int32_t marginLeft = kDefaultMarginTwips;
  int32_t marginRight = kDefaultMarginTwips;
  int32_t marginTop = kDefaultMarginTwips;
  int32_t marginBottom = kDefaultMarginTwips;
  uint8_t centerHorizontally = 1;
  uint8_t centerVertically = 1;
  uint8_t fitOnOnePage = 0;
  uint8_t noPostScript = 0;  // non-zero: printed through the printer driver only
  int32_t scale = kPrintScaleOne;
  std::vector<uint8_t> devMode;   // the printer's set-up; empty: none
  std::vector<uint8_t> devNames;  // the printer's driver, device and port names
};

// A block longer than the 16-bit length can say is stored as none: its
// bytes could not be found again.
void SerializeGlobalBlock(Archive& archive, std::vector<uint8_t>& block);

}  // namespace penmoor
