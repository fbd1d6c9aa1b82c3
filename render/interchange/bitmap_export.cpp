// Rendering a group for bitmap export and writing the BMP file. Drawing
// always goes into a 32-bit image (the device layer cannot paint 8-bit
// ones); the 8-bit formats are then mapped through the palette's inverse
// colour map, and 24 bits packed from 32.
#include "render/interchange/bitmap_export.h"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "model/geometry/fixed.h"
#include "model/objects/pic_obj.h"
#include "platform/gdi/dib_section_image.h"
#include "platform/gdi/painter_device_context.h"
#include "render/interchange/write_beside.h"
#include "render/raster/scan_converter.h"
#include "render/renderer/gdi/gdi_renderer.h"

namespace penmoor {
namespace {

// Renders a group to pixels and stores them as a BMP file, in two separate steps.
// RenderBitmapExport measures the group, turns the resolution into a pixel size, draws into a
// 32-bit section and packs the result into an ExportImage; WriteBitmapExportFile needs only that
// image. One palette is used both to create the section, whose inverse map yields the 8-bit
// indices, and to fill the colour table, so indices and table agree.
constexpr int32_t kMarginTwips = 20;
constexpr int32_t kTwipsPerInch = 1440;
// One inch square, in the order xmin, xmax, ymin, ymax.
constexpr Rect kEmptyGroupBounds{0, 1440, 0, 1440};
constexpr double kInchesPerMetre = 39.37;
constexpr int32_t kInchesPerMetre16 = 2580152;  // 39.37 in 16.16
constexpr double kMetresPerTwip = 0.0000176388888888889;
constexpr uint8_t kCubeLevels[6] = {0, 44, 86, 135, 192, 255};
constexpr uint32_t kWhite = 0xFFFFFF;

struct Resolution {
  int64_t pixelsPerMetreX, pixelsPerMetreY;
  double scaleX, scaleY;  // pixels per twip
};

// A positive number of dots per inch, or the screen's.
Resolution ResolutionOf(const std::string& text, Point screenDpi) {
  char* end = nullptr;
  const double dpi = std::strtod(text.c_str(), &end);
  // strtod leaves end at the start when it finds no number, so "Screen" falls through to the
  // screen's values, while "300 dpi" counts as 300.
  if (end != text.c_str() && dpi > 0) {
    // The cap keeps the conversion to a 64-bit integer defined for huge input. 300 dots per inch
    // gives 11811 pixels per metre and about 0.208 pixels per twip.
    const int64_t ppm = static_cast<int64_t>(std::min(dpi * kInchesPerMetre, 1e15));
    return {ppm, ppm, dpi / kTwipsPerInch, dpi / kTwipsPerInch};
  }
  // The scale below is derived from these whole pixels per metre, so the drawn size agrees with
  // the resolution stored in the file.
  const int64_t ppmX = FixMul(kInchesPerMetre16, screenDpi.x, 16);
  const int64_t ppmY = FixMul(kInchesPerMetre16, screenDpi.y, 16);
  return {ppmX, ppmY, ppmX * kMetresPerTwip, ppmY * kMetresPerTwip};
}

// Works on doubles so that an enormous or infinite size is refused before anything is converted to
// int32_t; a NaN fails both comparisons.
bool SideFits(double pixels) { return pixels >= kMinExportPixels && pixels <= kMaxExportPixels; }

int32_t Clamp32(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, 0, INT32_MAX)); }

// Relies on BuildExportPalette putting the greys first.
LogPalette GreyPalette() {
  LogPalette all = BuildExportPalette();
  all.entries.resize(kExportGreyCount);
  return all;
}

std::vector<uint32_t> ColorsOf(const LogPalette& palette) {
  std::vector<uint32_t> out;
  for (const PaletteEntry& e : palette.entries) out.push_back(uint32_t{e.red} << 16 | uint32_t{e.green} << 8 | e.blue);
  return out;
}

void Draw(const CPicObj& group, const Rect& bounds, const BitmapExportChoices& choices, CDibSection& section) {
  const RECT clip{0, 0, section.Width(), section.Height()};
  PainterDeviceContext dc(section.Image(), &section.Section());
  const bool alpha = choices.format == kExportColor32;
  // Only the 32-bit format starts with alpha 0, so pixels that nothing paints stay transparent
  // white there; elsewhere the background is opaque white.
  const uint32_t background = alpha ? 0 : 0xFF000000u;
  for (int32_t y = 0; y < section.Height(); ++y) {
    auto* row = reinterpret_cast<uint32_t*>(section.Bits() + int64_t{y} * section.RowStride());
    std::fill(row, row + section.Width(), background | kWhite);
  }
  CGdiRenderer renderer(&dc, &clip);
  Matrix toPixels;
  Matrix::RectToRect(bounds, Rect{0, section.Width(), 0, section.Height()}, toPixels);
  renderer.ConcatMatrix(toPixels);
  renderer.flagsA |= RenderFlagsA::FullDrawing;
  // Bit 0 is separate from smoothing as such: the default of 2 smooths without outlining text, 1
  // and 3 do both.
  if (choices.smooth & 1) renderer.flagsB |= RenderFlagsB::OutlineText;
  CScanConverter scan(clip, choices.smooth != 0, &section.Section());
  scan.alphaTarget = alpha;
  if (choices.smooth != 0) {
    // The converter is attached before the group is drawn; with smoothing off the renderer works
    // without it.
    renderer.scanConverter = &scan;
    renderer.UpdateTransform();
  }
  group.Draw(renderer);
  renderer.FlushRaster();
}

// The 32-bit render in the file's own layout.
void Pack(const CDibSection& section, const BitmapExportChoices& choices, const InverseColorMap* map,
          ExportImage& out) {
  const int32_t w = section.Width(), h = section.Height();
  const int32_t bpp = out.bitCount;
  // BMP rows are padded to a multiple of four bytes. Five pixels at 24 bits need 15 bytes and get
  // 16; the padding stays at the zero set below.
  out.stride = static_cast<int32_t>((int64_t{bpp} * w + 31) / 32 * 4);
  out.pixels.assign(static_cast<std::size_t>(out.stride) * h, 0);
  for (int32_t y = 0; y < h; ++y) {
    const auto* src = reinterpret_cast<const uint32_t*>(section.Bits() + int64_t{y} * section.RowStride());
    uint8_t* dst = out.pixels.data() + int64_t{y} * out.stride;
    for (int32_t x = 0; x < w; ++x) {
      const uint32_t p = src[x];
      const uint8_t r = p >> 16 & 0xFF, g = p >> 8 & 0xFF, b = p & 0xFF;
      if (bpp == 8 && choices.format == kExportGrey8) {
        // The weights add up to 100, so the result stays within 0 to 255. Red 200, green 100, blue
        // 50 gives 124, which the map then turns into a palette index. All 8-bit output needs a
        // non-null map.
        const int32_t grey = (r * 30 + g * 59 + b * 11) / 100;
        dst[x] = map->cells[InverseMapCell(uint8_t(grey), uint8_t(grey), uint8_t(grey))];
      } else if (bpp == 8) {
        dst[x] = map->cells[InverseMapCell(r, g, b)];
      } else if (bpp == 24) {
        // BMP stores blue first, then green and red.
        dst[3 * x] = b, dst[3 * x + 1] = g, dst[3 * x + 2] = r;
      } else {
        dst[4 * x] = b, dst[4 * x + 1] = g, dst[4 * x + 2] = r, dst[4 * x + 3] = static_cast<uint8_t>(p >> 24);
      }
    }
  }
}

// Bytes are written low first by shifting, so the file does not depend on the machine's byte
// order.
void PutU16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  PutU16(out, v & 0xFFFF);
  PutU16(out, v >> 16);
}

}  // namespace

LogPalette BuildExportPalette() {
  LogPalette palette;
  for (int32_t i = 0; i < kExportGreyCount; ++i) {
    // Steps of 16 run from 0 to 224; the last entry is 255 instead of 240, so that pure white is
    // in the palette.
    const uint8_t v = static_cast<uint8_t>(i == kExportGreyCount - 1 ? 255 : 16 * i);
    palette.entries.push_back({v, v, v, kPaletteNoCollapse});
  }
  // Red varies fastest. The cube's 216 colours less its 6 greys leave 210, which with the 16 greys
  // makes 226; changing the order changes the indices of exported images.
  for (uint8_t b : kCubeLevels)
    for (uint8_t g : kCubeLevels)
      for (uint8_t r : kCubeLevels)
        if (!(r == g && g == b)) palette.entries.push_back({r, g, b, kPaletteNoCollapse});
  return palette;
}

ExportResult RenderBitmapExport(const CPicObj& group, const BitmapExportChoices& choices, Point screenDpi,
                                ExportImage& out) {
  Rect bounds;
  Rect::SetEmpty(bounds);
  group.GetBounds(bounds, false);
  // The margin is added after this replacement, so an empty group measures 1480 twips a side, or
  // 98 pixels at a typed 96 dots per inch.
  if (Rect::IsEmpty(bounds)) bounds = kEmptyGroupBounds;
  bounds = {bounds.xmin - kMarginTwips, bounds.xmax + kMarginTwips, bounds.ymin - kMarginTwips,
            bounds.ymax + kMarginTwips};
  const Resolution res = ResolutionOf(choices.resolution, screenDpi);
  const double width = std::floor((double(bounds.xmax) - bounds.xmin) * res.scaleX);
  const double height = std::floor((double(bounds.ymax) - bounds.ymin) * res.scaleY);
  // Checked before the section is created and before out is touched, so a refused export leaves
  // the caller's image as it was.
  if (!SideFits(width) || !SideFits(height)) return ExportResult::kTooLarge;

  // A format value outside the list is treated as 8-bit colour.
  const bool eightBit = choices.format == kExportGrey8 || choices.format == kExportColor8 ||
                        choices.format < kExportGrey8 || choices.format > kExportColor32;
  const LogPalette palette = choices.format == kExportGrey8 ? GreyPalette() : BuildExportPalette();
  CDibSection section;
  // Failure to create the section is reported by exception, not through ExportResult, so callers
  // have to handle both.
  if (!section.CreateWithPalette(32, palette, static_cast<int32_t>(width), static_cast<int32_t>(height)))
    throw std::bad_alloc();
  Draw(group, bounds, choices, section);

  out = {};
  out.width = section.Width();
  out.height = section.Height();
  out.bitCount = eightBit ? 8 : choices.format == kExportColor24 ? 24 : 32;
  out.pixelsPerMetreX = Clamp32(res.pixelsPerMetreX);
  out.pixelsPerMetreY = Clamp32(res.pixelsPerMetreY);
  // Filled for 24 and 32 bits as well, where the pixels do not index it; the writer counts it in
  // the header either way.
  out.colors = ColorsOf(palette);
  BitmapExportChoices packing = choices;
  if (eightBit && choices.format != kExportGrey8) packing.format = kExportColor8;
  Pack(section, packing, section.InverseMap(), out);
  return ExportResult::kWritten;
}

bool WriteBitmapExportFile(const std::string& path, const ExportImage& image) {
  std::vector<uint8_t> head{'B', 'M'};
  const uint32_t tableBytes = static_cast<uint32_t>(image.colors.size() * 4);
  // Pixels start after the 14-byte file header, the 40-byte info header and four bytes per colour:
  // 958 for 226 colours, 118 for the 16 greys.
  const uint32_t offset = 14 + 40 + tableBytes;
  PutU32(head, static_cast<uint32_t>(offset + image.pixels.size()));
  PutU32(head, 0);
  PutU32(head, offset);
  PutU32(head, 40);
  PutU32(head, static_cast<uint32_t>(image.width));
  PutU32(head, static_cast<uint32_t>(image.height));  // positive: bottom-up rows
  PutU16(head, 1);
  PutU16(head, static_cast<uint32_t>(image.bitCount));
  PutU32(head, 0);  // BI_RGB
  PutU32(head, 0);
  PutU32(head, static_cast<uint32_t>(image.pixelsPerMetreX));
  PutU32(head, static_cast<uint32_t>(image.pixelsPerMetreY));
  PutU32(head, static_cast<uint32_t>(image.colors.size()));
  PutU32(head, static_cast<uint32_t>(image.colors.size()));
  // Written low byte first, each entry becomes blue, green, red and a zero byte, as the BMP colour
  // table expects.
  for (uint32_t c : image.colors) PutU32(head, c & 0xFFFFFF);

  // Rows go out one by one, bottom row first: the image is not copied.
  return WriteFileBeside(path, [&](const ByteSink& sink) {
    if (!sink(head.data(), head.size())) return false;
    for (int32_t y = image.height - 1; y >= 0; --y) {
      // Whole strides are written, padding included, and the first failed write ends the output
      // with false.
      if (!sink(image.pixels.data() + int64_t{y} * image.stride, static_cast<size_t>(image.stride))) return false;
    }
    return true;
  });
}

}  // namespace penmoor
