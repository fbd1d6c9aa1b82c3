// RenderDevice: the little a renderer paints on its device by itself
// (selection shading, handles, the background mode). Everything else a
// device draws goes through the back end that owns the device.
#pragma once

#include <cstdint>

#include "model/geometry/rect.h"

namespace penmoor {

enum class HandleBrush : uint8_t { Black, White, Hollow };

// One handle as the device draws it: a square or a circle spanning rect
// (device pixels, both corners inclusive) outlined by a solid black pen.
struct HandleFigure {
  RECT rect;
  int32_t penWidth;
  HandleBrush brush;
  bool ellipse;
};

class RenderDevice {
 public:
  virtual ~RenderDevice() = default;
  // Whitens every other pixel of the device rectangle in a checkerboard:
  // an 8 x 8 pattern of rows 0xAA, 0x55 ORed onto the destination.
  virtual void ShadeRect(const RECT& device) = 0;
  virtual void DrawHandle(const HandleFigure& figure) = 0;
  // Hatched brushes and styled pens paint their gaps with the background.
  virtual void SetOpaqueBackground() = 0;
};

}  // namespace penmoor
