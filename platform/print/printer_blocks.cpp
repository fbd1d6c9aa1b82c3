/*
 * Packs a PrinterChoice into two byte blocks and reads it back. Numbers go through Put16 and
 * Get16, which fix the byte order whatever the machine, and text through PutText and GetText,
 * which keep it inside its field. The queue is written to both blocks but read only from the
 * device names, where its length is not cut; the other settings come from the device mode.
 */
#include "platform/print/printer_blocks.h"

#include <algorithm>
#include <cstring>

namespace penmoor {
namespace {

// Offsets of the device-mode fields used here.
constexpr size_t kDeviceNameSize = 32;
constexpr size_t kSpecVersion = 32;
constexpr size_t kSize = 36;
constexpr size_t kDriverExtra = 38;
constexpr size_t kFields = 40;
constexpr size_t kOrientation = 44;
constexpr size_t kPaperSize = 46;
constexpr size_t kPaperLength = 48;
constexpr size_t kPaperWidth = 50;
constexpr size_t kCopies = 54;
constexpr size_t kDefaultSource = 56;
constexpr size_t kFormName = 70;
constexpr size_t kFormNameSize = 32;
constexpr size_t kDevModeSize = 124;
constexpr uint16_t kSpecVersionValue = 0x0400;
// The fields a device mode here always carries.
constexpr uint32_t kFieldsValue = 0x0001 | 0x0002 | 0x0004 | 0x0008 | 0x0100 | 0x0200 | 0x10000;

// Device names: four 16-bit offsets (in bytes here, each string NUL
// terminated), then the strings.
constexpr size_t kNamesHeader = 8;
constexpr const char* kDriverName = "CUPS";
constexpr const char* kPortName = "cups:";

// Low byte first. The caller sees to it that at + 1 lies inside the block.
void Put16(std::vector<uint8_t>& out, size_t at, uint16_t v) {
  out[at] = static_cast<uint8_t>(v);
  out[at + 1] = static_cast<uint8_t>(v >> 8);
}
uint16_t Get16(const std::vector<uint8_t>& in, size_t at) {
  return static_cast<uint16_t>(in[at] | in[at + 1] << 8);
}
// Copies at most size - 1 bytes and writes no terminator: it relies on the block being
// zero-filled. A 40-byte name in a 32-byte field keeps 31.
void PutText(std::vector<uint8_t>& out, size_t at, size_t size, const std::string& text) {
  std::memcpy(&out[at], text.data(), std::min(text.size(), size - 1));
}
// A NUL-terminated string from at, never past end.
std::string GetText(const std::vector<uint8_t>& in, size_t at, size_t end) {
  // With no NUL before end, find returns last and the whole range becomes the string.
  const auto first = in.begin() + static_cast<ptrdiff_t>(at);
  const auto last = in.begin() + static_cast<ptrdiff_t>(end);
  return std::string(first, std::find(first, last, uint8_t{0}));
}

}  // namespace

std::vector<uint8_t> EncodeDevMode(const PrinterChoice& choice) {
  std::vector<uint8_t> out(kDevModeSize, 0);
  PutText(out, 0, kDeviceNameSize, choice.queue);
  Put16(out, kSpecVersion, kSpecVersionValue);
  Put16(out, kSize, kDevModeSize);
  Put16(out, kDriverExtra, 0);
  // The 32-bit field mask goes out as two halves, low half first: 0x1030F becomes 0x030F, then
  // 0x0001.
  Put16(out, kFields, static_cast<uint16_t>(kFieldsValue));
  Put16(out, kFields + 2, static_cast<uint16_t>(kFieldsValue >> 16));
  Put16(out, kOrientation, static_cast<uint16_t>(choice.orientation));
  Put16(out, kPaperSize, static_cast<uint16_t>(choice.paper));
  Put16(out, kPaperLength, static_cast<uint16_t>(choice.paperLength));
  Put16(out, kPaperWidth, static_cast<uint16_t>(choice.paperWidth));
  Put16(out, kCopies, static_cast<uint16_t>(choice.copies));
  Put16(out, kDefaultSource, static_cast<uint16_t>(choice.source));
  PutText(out, kFormName, kFormNameSize, choice.paperName);
  return out;
}

std::vector<uint8_t> EncodeDevNames(const PrinterChoice& choice) {
  std::vector<uint8_t> out(kNamesHeader, 0);
  const std::string names[] = {kDriverName, choice.queue, kPortName};
  for (size_t i = 0; i < 3; ++i) {
    // The offset is the block's size before the name is added. For a queue called Office the
    // driver name starts at 8, the queue at 13 and the port at 20.
    Put16(out, i * 2, static_cast<uint16_t>(std::min<size_t>(out.size(), UINT16_MAX)));
    out.insert(out.end(), names[i].begin(), names[i].end());
    out.push_back(0);
  }
  return out;
}

std::optional<PrinterChoice> DecodePrinterBlocks(const std::vector<uint8_t>& devMode,
                                                 const std::vector<uint8_t>& devNames) {
  // The device mode need only reach the end of the form name, 102 bytes, not the full 124 that
  // EncodeDevMode writes.
  if (devMode.size() < kFormName + kFormNameSize || devNames.size() < kNamesHeader) return std::nullopt;
  // The second offset, at byte 2, is the device's; driver and port are not read back.
  const size_t deviceAt = Get16(devNames, 2);
  if (deviceAt < kNamesHeader || deviceAt >= devNames.size()) return std::nullopt;
  PrinterChoice choice;
  choice.queue = GetText(devNames, deviceAt, devNames.size());
  auto field = [&devMode](size_t at) { return static_cast<int16_t>(Get16(devMode, at)); };
  // Values out of range are brought back: an orientation other than landscape counts as portrait,
  // and zero or negative copies become 1.
  choice.orientation = field(kOrientation) == kOrientLandscape ? kOrientLandscape : kOrientPortrait;
  choice.paper = field(kPaperSize);
  choice.paperLength = field(kPaperLength);
  choice.paperWidth = field(kPaperWidth);
  choice.copies = std::max<int16_t>(1, field(kCopies));
  choice.source = field(kDefaultSource);
  // The field's last byte is its terminator, whatever a damaged block holds there.
  choice.paperName = GetText(devMode, kFormName, kFormName + kFormNameSize - 1);
  return choice;
}

}  // namespace penmoor
