// Writing into the target: plain runs of a record's pattern, and pixels
// blended from their samples.
#include <algorithm>
#include <cstring>

#include "render/raster/scan_state.h"
#include "render/raster/target_pixels.h"

namespace penmoor {

namespace {

// Puts colours into the rows of a DibSection, working in device pixels and adding the viewport
// origin to reach a DIB column or row. PrepareDibTarget settles the pixel kind and writable
// extent, and SetTargetRow then selects a row before anything is written to it. Runs are clipped
// as a whole, single pixels are tested one by one, and both count towards pixelWrites.
constexpr uint32_t kWhite = 255;
constexpr uint32_t kFullSamples = kAaFullWeight;

TargetKind KindOf(const DibSection& dib, bool alpha) {
  switch (dib.bitsPerPixel) {
    case 8:
      // An 8-bit target needs both tables; without either one PrepareDibTarget fails.
      return dib.palette && dib.inverseMap ? kTarget8 : kTargetNone;
    case 16:
      return kTarget16;
    case 32:
      return alpha ? kTarget32Alpha : kTarget32;
    default:
      return kTargetNone;
  }
}

bool Writable(const DibTarget& t, int32_t x) { return t.row && x >= t.xmin && x < t.xmax; }

}  // namespace

bool PrepareDibTarget(ScanState& s) {
  DibTarget& t = s.target;
  t = {};
  if (!s.targetDib || !s.targetDib->bits) return false;
  t.dib = s.targetDib;
  t.kind = KindOf(*t.dib, s.owner->alphaTarget);
  if (t.kind == kTargetNone) return false;
  t.origin = s.owner->viewportOrigin;
  // The DIB's extent in device pixels, within the clip box.
  t.xmin = std::max(-t.origin.x, s.clipX0 >> s.unitShift);
  // Maxima are exclusive. A DIB 100 wide with origin 10 covers device columns -10 up to 90 before
  // clipping.
  t.xmax = std::min(t.dib->width - t.origin.x, s.clipX1 >> s.unitShift);
  t.ymin = std::max(-t.origin.y, s.clipY0 >> s.unitShift);
  t.ymax = std::min(t.dib->height - t.origin.y, s.clipY1 >> s.unitShift);
  return true;
}

void SetTargetRow(ScanWalk& w, int32_t y) {
  DibTarget& t = w.target;
  // y is kept even when the row is null, and the null row makes the writers below do nothing.
  t.y = y;
  t.row = y >= t.ymin && y < t.ymax
              ? t.dib->bits + static_cast<int64_t>(y + t.origin.y) * t.dib->stride
              : nullptr;
}

void FillTargetRun(ScanWalk& w, int32_t x0, int32_t x1, const ColorRecord& r) {
  if (r.bitmap) {
    FillImageRun(w, x0, x1, r);
    return;
  }
  const DibTarget& t = w.target;
  x0 = std::max(x0, t.xmin);
  x1 = std::min(x1, t.xmax);
  if (!t.row || x0 >= x1) return;
  w.pixelWrites += static_cast<uint64_t>(x1 - x0);
  const int32_t c0 = x0 + t.origin.x;
  const int32_t c1 = x1 + t.origin.x;
  // Solid colours fill directly at 8 and 32 bits. At 16 bits even a solid record goes through its
  // pattern, which must therefore be filled in.
  if (r.solid && t.kind == kTarget8) {
    std::memset(t.row + c0, static_cast<int>(r.solidPixel), static_cast<size_t>(c1 - c0));
  } else if (r.solid && t.kind != kTarget16) {
    auto* row = reinterpret_cast<uint32_t*>(t.row);
    std::fill(row + c0, row + c1, r.solidPixel);
  } else {
    // The 8 x 8 pattern is indexed by device position, not by the run's start, so neighbouring
    // runs join without a seam. Masking with 7 also works left of zero: -1 gives 7.
    const uint32_t* pattern = r.pattern[(t.y + w.scan->owner->patternPhase.y) & 7];
    for (int32_t x = x0; x < x1; ++x) StorePixel(t, x + t.origin.x, pattern[x & 7]);
  }
}

// red, green and blue are sums over the samples, not averages, and must not exceed 255 times
// samples.
void BlendTargetPixel(ScanWalk& w, int32_t x, uint32_t red, uint32_t green, uint32_t blue,
                      uint32_t samples) {
  const DibTarget& t = w.target;
  if (!Writable(t, x)) return;
  ++w.pixelWrites;
  const int32_t column = x + t.origin.x;
  // Keeps the unsigned subtraction below from wrapping.
  samples = std::min(samples, kFullSamples);
  const uint32_t missing = kFullSamples - samples;
  Rgb c;
  uint32_t alpha;
  if (!w.scan->owner->drawnOver || missing == 0) {
    // Uncovered samples count as white: with 0 samples and zero sums the pixel becomes 255, 255,
    // 255 with alpha 0.
    c = {(red + missing * kWhite) / kFullSamples, (green + missing * kWhite) / kFullSamples,
         (blue + missing * kWhite) / kFullSamples};
    alpha = samples * 255 / kFullSamples;
  } else {
    uint32_t oldAlpha;
    // Here uncovered samples keep what the pixel already holds, so 0 samples leave its colour and
    // alpha as read.
    const Rgb old = ReadPixel(t, column, oldAlpha);
    c = {(missing * old.red + red) / kFullSamples, (missing * old.green + green) / kFullSamples,
         (missing * old.blue + blue) / kFullSamples};
    alpha = (samples * 255 + oldAlpha * missing) / kFullSamples;
  }
  StorePixel(t, column, EncodePixel(t, c, alpha));
}

void WriteTargetPixel(ScanWalk& w, int32_t x, uint32_t colour) {
  const DibTarget& t = w.target;
  if (!Writable(t, x)) return;
  ++w.pixelWrites;
  const Rgb c{colour >> 16 & 0xFF, colour >> 8 & 0xFF, colour & 0xFF};
  // Alpha 255 stores the colour as fully opaque; the top byte of colour is ignored.
  StorePixel(t, x + t.origin.x, EncodePixel(t, c, 255));
}

}  // namespace penmoor
