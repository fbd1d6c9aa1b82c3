/*
 * Appends metafile records field by field to one byte vector, in the enhanced 32-bit format or the
 * older 16-bit one. The constructors write the header, so it comes first; a record is opened by a
 * Begin call, whose returned offset goes to the matching End call once the fields are in. Records
 * keep the order of the calls, which can be chained. Finish completes the buffer and moves it out,
 * so it has to be the last call on a builder. Values are cast to the field's width without a
 * check.
 */
#include "platform/metafile/metafile_builder.h"

#include <algorithm>

namespace penmoor {

namespace {

// Starts from the first point, not from zero, so a shape away from the origin gets a tight box:
// (3,9) and (7,2) give {3,2,7,9}. No points give an all-zero box.
RECTL32 BoundsOf(std::span<const Point> points) {
  if (points.empty()) return {0, 0, 0, 0};
  RECTL32 r{points[0].x, points[0].y, points[0].x, points[0].y};
  for (const Point& p : points) {
    r.left = std::min(r.left, p.x);
    r.top = std::min(r.top, p.y);
    r.right = std::max(r.right, p.x);
    r.bottom = std::max(r.bottom, p.y);
  }
  return r;
}

void PutRect(std::vector<uint8_t>& out, const RECTL32& r) {
  for (int32_t v : {r.left, r.top, r.right, r.bottom}) PutI32(out, v);
}

// The 16-bit form keeps the low half of a coordinate, so values outside -32768..32767 wrap: 40000
// is written as -25536.
void PutPoints(std::vector<uint8_t>& out, std::span<const Point> points, bool sixteen) {
  for (const Point& p : points) {
    if (sixteen) {
      PutI16(out, int16_t(p.x));
      PutI16(out, int16_t(p.y));
    } else {
      PutI32(out, p.x);
      PutI32(out, p.y);
    }
  }
}

}  // namespace

EmfBuilder::EmfBuilder(const RECTL32& frame, SIZEL32 devicePixels, SIZEL32 deviceMillimetres) {
  EmfHeader header;
  header.rclFrame = frame;
  // The bounds in pixels of the reference device.
  auto px = [&](int32_t v, int32_t pixels, int32_t mm) {
    // The device's size in mm times 100 is in the frame's own unit, so the quotient is in pixels;
    // with the default device v comes back unchanged. The product needs 64 bits: 29700 * 100000 is
    // already past int32_t. The millimetre sizes divide and must not be zero.
    return int32_t(int64_t{v} * pixels / (int64_t{mm} * 100));
  };
  header.rclBounds = {px(frame.left, devicePixels.cx, deviceMillimetres.cx),
                      px(frame.top, devicePixels.cy, deviceMillimetres.cy),
                      px(frame.right, devicePixels.cx, deviceMillimetres.cx),
                      px(frame.bottom, devicePixels.cy, deviceMillimetres.cy)};
  header.szlDevice = devicePixels;
  header.szlMillimeters = deviceMillimetres;
  PutEmfHeader(out_, header, u"test\0\0");
}

EmfBuilder& EmfBuilder::Record(uint32_t type, std::initializer_list<int32_t> params) {
  return RecordParams(type, std::span(params.begin(), params.size()));
}

EmfBuilder& EmfBuilder::RecordParams(uint32_t type, std::span<const int32_t> params) {
  size_t start = BeginEmfRecord(out_, type);
  for (int32_t v : params) PutI32(out_, v);
  EndEmfRecord(out_, start);
  return *this;
}

EmfBuilder& EmfBuilder::Poly(uint32_t type, std::span<const Point> points) {
  // The 16-bit poly types are numbered from EMR_POLYBEZIER16 upwards, so the type alone picks the
  // point size. The bounds and counts stay 32-bit in both forms.
  const bool sixteen = type >= EMR_POLYBEZIER16;
  size_t start = BeginEmfRecord(out_, type);
  PutRect(out_, BoundsOf(points));
  PutU32(out_, uint32_t(points.size()));
  PutPoints(out_, points, sixteen);
  EndEmfRecord(out_, start);
  return *this;
}

EmfBuilder& EmfBuilder::PolyPoly(uint32_t type, std::span<const Point> points, std::span<const uint32_t> counts) {
  const bool sixteen = type >= EMR_POLYBEZIER16;
  size_t start = BeginEmfRecord(out_, type);
  PutRect(out_, BoundsOf(points));
  // The number of figures comes before the total of points, then the points of all figures follow
  // back to back. A triangle and a square give 2, 7, 3, 4 and seven points; counts should add up
  // to points.size().
  PutU32(out_, uint32_t(counts.size()));
  PutU32(out_, uint32_t(points.size()));
  for (uint32_t c : counts) PutU32(out_, c);
  PutPoints(out_, points, sixteen);
  EndEmfRecord(out_, start);
  return *this;
}

EmfBuilder& EmfBuilder::CreatePen(uint32_t index, uint32_t style, int32_t width, uint32_t color) {
  // The pen width is stored as a point whose y is unused, hence the 0 between width and colour.
  return Record(EMR_CREATEPEN, {int32_t(index), int32_t(style), width, 0, int32_t(color)});
}

EmfBuilder& EmfBuilder::CreateBrush(uint32_t index, uint32_t style, uint32_t color) {
  return Record(EMR_CREATEBRUSHINDIRECT, {int32_t(index), int32_t(style), int32_t(color), 0});
}

EmfBuilder& EmfBuilder::CreateFont(uint32_t index, int32_t height, const std::u16string& face, int32_t weight,
                                   int32_t escapement) {
  MetaFont font;
  font.height = height;
  // Both angles are set alike so that the characters turn with their baseline; 900 makes the text
  // run up the page.
  font.escapement = font.orientation = escapement;
  font.weight = weight;
  font.faceName = face;
  return CreateFont(index, font);
}

EmfBuilder& EmfBuilder::CreateFont(uint32_t index, const MetaFont& f) {
  size_t start = BeginEmfRecord(out_, EMR_EXTCREATEFONTINDIRECTW);
  PutU32(out_, index);
  for (int32_t v : {f.height, f.width, f.escapement, f.orientation, f.weight}) PutI32(out_, v);
  // The three zeros are the output precision, clip precision and quality, which MetaFont does not
  // hold; they keep the pitch byte at its place in LOGFONTW.
  for (uint8_t v : {f.italic, f.underline, f.strikeOut, f.charSet, uint8_t(0), uint8_t(0), uint8_t(0), f.pitchAndFamily})
    out_.push_back(v);
  // The face name has a fixed length: a shorter name is padded with zeros, a longer one is cut and
  // then has no terminator.
  for (size_t i = 0; i < kLogFontFaceChars; ++i) PutU16(out_, i < f.faceName.size() ? f.faceName[i] : 0);
  EndEmfRecord(out_, start);
  return *this;
}

EmfBuilder& EmfBuilder::Xform(uint32_t type, std::initializer_list<float> xform, uint32_t mode) {
  size_t start = BeginEmfRecord(out_, type);
  for (float v : xform) PutF32(out_, v);
  // The mode follows the six floats in this record type alone; a set-transform record ends after
  // the matrix.
  if (type == EMR_MODIFYWORLDTRANSFORM) PutU32(out_, mode);
  EndEmfRecord(out_, start);
  return *this;
}

EmfBuilder& EmfBuilder::TextOut(Point reference, const std::u16string& text, uint32_t options, const RECTL32& clip) {
  std::vector<uint8_t> payload;
  for (char16_t c : text) PutU16(payload, c);
  // The count is in UTF-16 units, half the payload's bytes.
  Text(EMR_EXTTEXTOUTW, reference, payload, uint32_t(text.size()), options, clip);
  return *this;
}

EmfBuilder& EmfBuilder::TextOutA(Point reference, std::span<const uint8_t> text, uint32_t options,
                                 const RECTL32& clip) {
  Text(EMR_EXTTEXTOUTA, reference, text, uint32_t(text.size()), options, clip);
  return *this;
}

void EmfBuilder::Text(uint32_t type, Point reference, std::span<const uint8_t> payload, uint32_t chars,
                      uint32_t options, const RECTL32& clip) {
  // The string follows the fixed fields directly: 8 bytes of record header, 16 of bounds, 12 of
  // mode and scales, 8 of reference point, 12 of count, offset and options, 16 of rectangle and 4
  // of spacing offset make 76. Adding a field below means changing this.
  constexpr uint32_t kStringAt = 76;
  size_t start = BeginEmfRecord(out_, type);
  PutRect(out_, clip);
  PutU32(out_, GM_COMPATIBLE);
  PutF32(out_, 1.0f);
  PutF32(out_, 1.0f);
  PutI32(out_, reference.x);
  PutI32(out_, reference.y);
  PutU32(out_, chars);
  PutU32(out_, kStringAt);
  PutU32(out_, options);
  PutRect(out_, clip);
  PutU32(out_, 0);  // no spacing array
  out_.insert(out_.end(), payload.begin(), payload.end());
  EndEmfRecord(out_, start);
}

EmfBuilder& EmfBuilder::StretchDib(const RECTL32& dest, const RECTL32& source, std::span<const uint8_t> dib,
                                   uint32_t headerBytes, uint32_t usage) {
  // 8 bytes of record header, 16 of bounds, 24 of positions and source size, 24 of offsets, sizes,
  // usage and raster operation, and 8 of destination size make 80.
  constexpr uint32_t kBmiAt = 80;
  size_t start = BeginEmfRecord(out_, EMR_STRETCHDIBITS);
  PutRect(out_, dest);
  for (int32_t v : {dest.left, dest.top, source.left, source.top, source.right, source.bottom}) PutI32(out_, v);
  PutU32(out_, kBmiAt);
  PutU32(out_, headerBytes);
  PutU32(out_, kBmiAt + headerBytes);
  // The bits are what remains after the header, so dib must hold at least headerBytes. A 2 by 2
  // SolidDib has 56 bytes, of which 16 are bits.
  PutU32(out_, uint32_t(dib.size() - headerBytes));
  PutU32(out_, usage);
  PutU32(out_, SRCCOPY);
  PutI32(out_, dest.right - dest.left);
  PutI32(out_, dest.bottom - dest.top);
  out_.insert(out_.end(), dib.begin(), dib.end());
  EndEmfRecord(out_, start);
  return *this;
}

EmfBuilder& EmfBuilder::Raw(std::span<const uint8_t> bytes) {
  // No Begin or End call is made here, so bytes meant as a record must bring their own type and
  // size.
  out_.insert(out_.end(), bytes.begin(), bytes.end());
  return *this;
}

std::vector<uint8_t> EmfBuilder::Finish(uint16_t handles) {
  FinishEmf(out_, handles);
  return std::move(out_);
}

WmfBuilder::WmfBuilder() { PutWmfHeader(out_, WmfHeader{}); }

WmfBuilder& WmfBuilder::Record(uint16_t function, std::initializer_list<int16_t> params) {
  size_t start = BeginWmfRecord(out_, function);
  for (int16_t v : params) PutI16(out_, v);
  EndWmfRecord(out_, start);
  return *this;
}

WmfBuilder& WmfBuilder::Poly(uint16_t function, std::span<const Point> points) {
  size_t start = BeginWmfRecord(out_, function);
  // The count is a signed 16-bit field, which limits a shape to 32767 points.
  PutI16(out_, int16_t(points.size()));
  for (const Point& p : points) {
    PutI16(out_, int16_t(p.x));
    PutI16(out_, int16_t(p.y));
  }
  EndWmfRecord(out_, start);
  return *this;
}

WmfBuilder& WmfBuilder::CreatePen(uint16_t style, int16_t width, uint32_t color) {
  size_t start = BeginWmfRecord(out_, META_CREATEPENINDIRECT);
  PutU16(out_, style);
  PutI16(out_, width);
  PutI16(out_, 0);
  PutU32(out_, color);
  EndWmfRecord(out_, start);
  return *this;
}

WmfBuilder& WmfBuilder::CreateBrush(uint16_t style, uint32_t color) {
  size_t start = BeginWmfRecord(out_, META_CREATEBRUSHINDIRECT);
  PutU16(out_, style);
  PutU32(out_, color);
  PutU16(out_, 0);
  EndWmfRecord(out_, start);
  return *this;
}

WmfBuilder& WmfBuilder::CreateFont(int16_t height, const std::string& face) {
  size_t start = BeginWmfRecord(out_, META_CREATEFONTINDIRECT);
  // Height, width, escapement, orientation and weight; the eight zero bytes after them are the
  // style, character set, precision, quality and pitch fields. The name is written at its own
  // length with a terminator, not padded to a fixed field.
  for (int16_t v : {height, int16_t(0), int16_t(0), int16_t(0), int16_t(400)}) PutI16(out_, v);
  for (int i = 0; i < 8; ++i) out_.push_back(0);
  for (char c : face) out_.push_back(uint8_t(c));
  out_.push_back(0);
  EndWmfRecord(out_, start);
  return *this;
}

WmfBuilder& WmfBuilder::TextOut(int16_t x, int16_t y, const std::string& text) {
  size_t start = BeginWmfRecord(out_, META_TEXTOUT);
  PutI16(out_, int16_t(text.size()));
  for (char c : text) out_.push_back(uint8_t(c));
  // The pad byte keeps y and x on a 16-bit boundary, while the count leaves it out: "abc" is
  // written as 3, four bytes, then y before x.
  if (text.size() % 2 != 0) out_.push_back(0);
  PutI16(out_, y);
  PutI16(out_, x);
  EndWmfRecord(out_, start);
  return *this;
}

std::vector<uint8_t> WmfBuilder::Finish(uint16_t objects) {
  FinishWmf(out_, 0, objects);
  return std::move(out_);
}

std::vector<uint8_t> SolidDib(int32_t width, int32_t height, uint32_t color) {
  std::vector<uint8_t> dib;
  // Bitmap rows are padded to a multiple of four bytes: a width of 5 takes 15 bytes and gets a
  // stride of 16.
  const int32_t stride = (width * 3 + 3) & ~3;
  for (int32_t v : {int32_t(kDibHeaderBytes), width, height}) PutI32(dib, v);
  PutU16(dib, 1);
  PutU16(dib, 24);
  // Compression, image size, two resolutions and two colour counts, all zero for plain RGB; they
  // bring the header to its 40 bytes.
  for (int i = 0; i < 6; ++i) PutU32(dib, 0);
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x) {
      // A COLORREF has red in its low byte, while the bitmap stores blue first, so the bytes go
      // out from the high end: 0x0000FF becomes 00 00 FF.
      dib.push_back(uint8_t(color >> 16));
      dib.push_back(uint8_t(color >> 8));
      dib.push_back(uint8_t(color));
    }
    for (int32_t x = width * 3; x < stride; ++x) dib.push_back(0);
  }
  return dib;
}

}  // namespace penmoor
