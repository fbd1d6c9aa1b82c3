// ColorRecord: one colour of one object (pass) of a scan-converter
// drawing. Every edge names the records on its two sides; the walk paints
// at each pixel the record with the highest priority the walk is inside.
#pragma once

#include <cstdint>

#include "model/planar/styles.h"
#include "render/raster/scan_image.h"

namespace penmoor {

class CScanConverter;

// Render modes of a fill or line, in rising priority within one pass.
enum ScanRenderMode : RenderMode {
  kModeNormal = 0,
  kModeDimmed = 1,
  kModeSelected = 2,
  kModeSelectedLine = 3,
};

// Priority bits: pass << 18 | mode << 15 | 5-bit red, green, blue. Held in
// 64 bits so that no number of passes in one drawing wraps it.
inline constexpr int kPriorityPassShift = 18;
inline constexpr int kPriorityModeShift = 15;

// Target pixel centres to image positions: ix = a x + c y + tx, iy = b x
// + d y + ty, every term 16.16 image pixels.
struct ImageMapping {
  int64_t a, b, c, d, tx, ty;
};

// What a run of a record reads comes first, in one cache line.
struct ColorRecord {
  uint64_t priority;
  bool bitmap;          // paints an image
  bool solid;           // DIB renders: the pattern is solidPixel throughout
  uint32_t solidPixel;  // in the target's pixel format
  uint32_t rank;        // place in priority order during a render
  ColorRecord* clip;  // the clip region it is limited to, null for none
  CScanConverter* owner;
  ColorRecord* bucketNext;  // same hash bucket
  ColorRecord* recordNext;  // every record of this converter
  int64_t pass;             // pass counter when it was made
  int32_t clipId;  // id of that clip region, 0 for none
  int32_t id;      // a clip record's own clip id
  uint32_t colourKey;  // colour & 0xFFFFFF | 0x02000000
  uint16_t red;
  uint16_t green;
  uint16_t blue;
  RenderMode mode;
  // DIB renders: the 8 x 8 pattern in the target's pixel format.
  uint32_t pattern[8][8];
  // Bitmap records: the image (its pixels stay alive until the render)
  // and where each target pixel samples it.
  ScanImage image;
  ImageMapping targetToImage;
};

// Key of a colour: the RGB bits tagged so that no key is 0.
inline constexpr uint32_t ColourKey(uint32_t colour) { return (colour & 0xFFFFFF) | 0x02000000; }

}  // namespace penmoor
