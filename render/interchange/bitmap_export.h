// Bitmap export: a group rendered into a device-independent bitmap at a
// chosen resolution, depth and smoothing, written as a ".bmp" file. The
// Export command asks for the choices (the Export Bitmap dialog) and
// reports the outcome; this part knows no dialog.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/geometry/point.h"
#include "render/raster/app_palette.h"

namespace penmoor {

class CPicObj;

// The four entries of the Format list.
enum BitmapExportFormat : int32_t {
  kExportGrey8 = 0,
  kExportColor8 = 1,
  kExportColor24 = 2,
  kExportColor32 = 3,
};

struct BitmapExportChoices {
  int32_t format = kExportColor24;
  std::string resolution = "Screen";  // dots per inch as text; other text: the screen's
  int32_t smooth = 2;                 // 0: off; bit 0 also lets text become outlines
};

// The largest side of an exported bitmap, and the smallest.
inline constexpr int32_t kMaxExportPixels = 8000;
inline constexpr int32_t kMinExportPixels = 2;

// The export palette: 16 greys, then the 6 x 6 x 6 colour cube without
// its greys; 226 entries. The grey format uses the first 16.
LogPalette BuildExportPalette();
inline constexpr int32_t kExportPaletteSize = 226;
inline constexpr int32_t kExportGreyCount = 16;

// A rendered export: the file's header values and its pixels, rows top
// to bottom (the file stores them bottom-up).
struct ExportImage {
  int32_t width = 0;
  int32_t height = 0;
  int32_t bitCount = 0;  // 8, 24 or 32
  int32_t pixelsPerMetreX = 0;
  int32_t pixelsPerMetreY = 0;
  std::vector<uint32_t> colors;  // 0x00RRGGBB colour table
  int32_t stride = 0;
  std::vector<uint8_t> pixels;   // stride x height; 24 bits: blue, green, red
};

enum class ExportResult : uint8_t { kWritten, kTooLarge, kCannotWrite };

// Renders the group as the choices say. kTooLarge when a side would be
// outside kMinExportPixels..kMaxExportPixels.
ExportResult RenderBitmapExport(const CPicObj& group, const BitmapExportChoices& choices, Point screenDpi,
                                ExportImage& out);
// Writes the file beside path and renames it into place, so that a
// failure leaves any older file as it was.
bool WriteBitmapExportFile(const std::string& path, const ExportImage& image);

}  // namespace penmoor
