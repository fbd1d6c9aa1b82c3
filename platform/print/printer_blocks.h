// The printer set-up a document keeps: a device-mode block (paper,
// orientation, copies, source) and a device-names block (driver, device
// and port), in the little-endian layouts drawings have always stored.
// Here the device is the print queue's name.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace penmoor {

inline constexpr int16_t kOrientPortrait = 1;
inline constexpr int16_t kOrientLandscape = 2;
// A paper given by its size alone; sources past this are the queue's own.
inline constexpr int16_t kPaperUser = 256;
inline constexpr int16_t kSourceUser = 256;

struct PrinterChoice {
  std::string queue;  // empty: the default printer
  int16_t orientation = kOrientPortrait;
  int16_t paper = kPaperUser;   // a standard paper number, or kPaperUser
  int16_t paperLength = 0;      // tenths of a millimetre, portrait
  int16_t paperWidth = 0;
  int16_t copies = 1;
  int16_t source = 0;           // 0: the queue's default; kSourceUser + n: its source n
  std::string paperName;        // the form's name, at most 31 bytes kept
  friend bool operator==(const PrinterChoice&, const PrinterChoice&) = default;
};

std::vector<uint8_t> EncodeDevMode(const PrinterChoice& choice);
std::vector<uint8_t> EncodeDevNames(const PrinterChoice& choice);
// Both blocks back into a choice; a block that is short, or whose
// offsets point outside it, yields nothing, and so does an empty pair.
std::optional<PrinterChoice> DecodePrinterBlocks(const std::vector<uint8_t>& devMode,
                                                 const std::vector<uint8_t>& devNames);

}  // namespace penmoor
