// Metafiles built record by record from their parameters: the old-to-
// enhanced conversion, test fixtures, fuzz seeds and benchmark inputs.
// Records carry exactly the fields given; nothing is checked, so damaged
// files can be built too.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "model/geometry/point.h"
#include "platform/metafile/emf_format.h"
#include "platform/metafile/metafile_dc_state.h"
#include "platform/metafile/wmf_format.h"

namespace penmoor {

class EmfBuilder {
 public:
  // frame in 0.01 mm; the reference device defaults to 0.01 mm a pixel,
  // so record units are hundredths of a millimetre under MM_TEXT.
  explicit EmfBuilder(const RECTL32& frame, SIZEL32 devicePixels = {100000, 100000},
                      SIZEL32 deviceMillimetres = {1000, 1000});

  // A record of 32-bit parameters.
  EmfBuilder& Record(uint32_t type, std::initializer_list<int32_t> params = {});
  EmfBuilder& RecordParams(uint32_t type, std::span<const int32_t> params);
  // EMR_POLY* (bounds, count, points; 16-bit forms for the *16 types).
  EmfBuilder& Poly(uint32_t type, std::span<const Point> points);
  EmfBuilder& PolyPoly(uint32_t type, std::span<const Point> points, std::span<const uint32_t> counts);
  EmfBuilder& CreatePen(uint32_t index, uint32_t style, int32_t width, uint32_t color);
  EmfBuilder& CreateBrush(uint32_t index, uint32_t style, uint32_t color);
  EmfBuilder& CreateFont(uint32_t index, int32_t height, const std::u16string& face, int32_t weight = 400,
                         int32_t escapement = 0);
  EmfBuilder& CreateFont(uint32_t index, const MetaFont& font);
  EmfBuilder& Xform(uint32_t type, std::initializer_list<float> xform, uint32_t mode = 0);
  // EMR_EXTTEXTOUTW with an optional opaque or clipping rectangle.
  EmfBuilder& TextOut(Point reference, const std::u16string& text, uint32_t options = 0,
                      const RECTL32& clip = {0, 0, 0, 0});
  // EMR_EXTTEXTOUTA: bytes of the font's character set.
  EmfBuilder& TextOutA(Point reference, std::span<const uint8_t> text, uint32_t options = 0,
                       const RECTL32& clip = {0, 0, 0, 0});
  // EMR_STRETCHDIBITS of a packed bitmap (header and colours, then bits);
  // source is x, y, width, height in the bitmap's pixels.
  EmfBuilder& StretchDib(const RECTL32& dest, const RECTL32& source, std::span<const uint8_t> dib,
                         uint32_t headerBytes, uint32_t usage = DIB_RGB_COLORS);
  // Raw bytes, to build damaged files.
  EmfBuilder& Raw(std::span<const uint8_t> bytes);

  std::vector<uint8_t> Finish(uint16_t handles = 16);

 private:
  void Text(uint32_t type, Point reference, std::span<const uint8_t> payload, uint32_t chars, uint32_t options,
            const RECTL32& clip);

  std::vector<uint8_t> out_;
};

class WmfBuilder {
 public:
  WmfBuilder();
  // A record of 16-bit parameters in file order.
  WmfBuilder& Record(uint16_t function, std::initializer_list<int16_t> params = {});
  WmfBuilder& Poly(uint16_t function, std::span<const Point> points);
  WmfBuilder& CreatePen(uint16_t style, int16_t width, uint32_t color);
  WmfBuilder& CreateBrush(uint16_t style, uint32_t color);
  WmfBuilder& CreateFont(int16_t height, const std::string& face);
  WmfBuilder& TextOut(int16_t x, int16_t y, const std::string& text);
  // The metafile (its header first), without a placeable header.
  std::vector<uint8_t> Finish(uint16_t objects = 8);

 private:
  std::vector<uint8_t> out_;
};

// A packed 24-bit bitmap of one colour, for bitmap records.
std::vector<uint8_t> SolidDib(int32_t width, int32_t height, uint32_t color);
inline constexpr uint32_t kDibHeaderBytes = 40;

}  // namespace penmoor
