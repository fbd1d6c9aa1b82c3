// The device-context state a metafile's records change as they play:
// the selected objects, colours and modes, the window and viewport, the
// world transform and the current position. Colours are COLORREFs.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "model/geometry/point.h"
#include "platform/metafile/emf_format.h"
#include "render/raster/affine.h"

namespace penmoor {

struct MetaPen {
  uint32_t style = PS_SOLID;  // PS_* with the end and join bits
  int32_t width = 0;          // logical units; 0 is one pixel
  uint32_t color = 0;
};

struct MetaBrush {
  uint32_t style = BS_SOLID;
  uint32_t color = 0xFFFFFF;
  uint32_t hatch = 0;
};

struct MetaFont {
  int32_t height = 0;  // logical units; negative: the em height
  int32_t width = 0;
  int32_t escapement = 0;  // tenths of a degree, anticlockwise
  int32_t orientation = 0;
  int32_t weight = 400;
  uint8_t italic = 0;
  uint8_t underline = 0;
  uint8_t strikeOut = 0;
  uint8_t charSet = 0;
  uint8_t pitchAndFamily = 0;
  std::u16string faceName;
};

// What an object-table slot holds; a palette or region is kept as "some
// object" so that selecting it changes nothing.
struct MetaOtherObject {};
using MetaObject = std::variant<std::monostate, MetaPen, MetaBrush, MetaFont, MetaOtherObject>;

inline constexpr Affine kIdentityAffine{1, 0, 0, 1, 0, 0};

struct DcState {
  MetaPen pen;      // the stock black pen
  MetaBrush brush;  // the stock white brush
  MetaFont font;
  int32_t mapMode = MM_TEXT;
  Point windowOrg{0, 0};
  Point windowExt{1, 1};
  Point viewportOrg{0, 0};
  Point viewportExt{1, 1};
  Affine world = kIdentityAffine;
  uint32_t textColor = 0;
  uint32_t bkColor = 0xFFFFFF;
  uint32_t bkMode = OPAQUE;
  uint32_t polyFillMode = ALTERNATE;
  uint32_t textAlign = TA_LEFT | TA_TOP;
  uint32_t arcDirection = AD_COUNTERCLOCKWISE;
  Point current{0, 0};
};

// The reference device of a metafile: how big its pixels are.
struct ReferencePixelSize {
  double hundredthsMmPerPixelX;
  double hundredthsMmPerPixelY;
};
// From the header's szlDevice and szlMillimeters (96 pixels an inch when
// either is unusable).
ReferencePixelSize ReferencePixelSizeOf(const EmfHeader& header);

// Logical units to reference-device pixels: window onto viewport, with
// the isotropic mode's equal physical scales.
Affine PageToDevice(const DcState& state, const ReferencePixelSize& device);

// The extents a fixed map mode sets (window in the mode's units,
// viewport in pixels, y upward except for MM_TEXT).
void SetFixedModeExtents(DcState& state, const ReferencePixelSize& device);

}  // namespace penmoor
