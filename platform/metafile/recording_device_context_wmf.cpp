// The records of a Windows metafile for RecordingDeviceContext. The
// format has 16-bit coordinates, no paths and no world transforms; its
// objects take the lowest free slot of the table when they are created,
// which is the slot the context hands out.
#include <algorithm>
#include <limits>

#include "platform/metafile/emf_format.h"
#include "platform/metafile/recording_device_context.h"
#include "platform/metafile/recording_device_context_records.h"
#include "platform/metafile/wmf_format.h"

namespace penmoor {
namespace {

// Turns drawing calls into Windows metafile records, built from 16-bit words and appended to one
// byte buffer. Coordinates are clamped to 16 bits on the way, and scalar parameters are mostly
// written last argument first, as the format stores them. Object slots are not stored on creation,
// so the caller's slot numbers hold only while its create and delete calls follow the reader's own
// numbering. At the end the header is put in front of the buffered records and the file is
// completed with the object count.
constexpr uint16_t kFontWeightNormal = 400;
constexpr uint16_t kFontWeightBold = 700;

// Saturates instead of wrapping: 40000 becomes 32767, where a plain cast would give -25536 and
// throw the point to the opposite side.
int16_t Short(int32_t v) {
  return static_cast<int16_t>(
      std::clamp<int32_t>(v, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

// The clamped value as an unsigned word with the sign kept in its bits, so -1 becomes 0xFFFF.
uint16_t Word(int32_t v) { return static_cast<uint16_t>(Short(v)); }


class WmfRecordWriter : public MetafileRecordWriter {
 public:
  bool TakesPaths() const override { return false; }
  uint32_t FirstSlot() const override { return 0; }

  void SetMapMode(int32_t mode) override { Record(META_SETMAPMODE, {Word(mode)}); }
  // y goes before x, as in the other records here that take a coordinate pair as parameters.
  // Swapping them would still give a valid record, but with the axes exchanged.
  void SetWindowOrg(int32_t x, int32_t y) override { Record(META_SETWINDOWORG, {Word(y), Word(x)}); }
  void SetWindowExt(int32_t cx, int32_t cy) override { Record(META_SETWINDOWEXT, {Word(cy), Word(cx)}); }
  void SetViewportOrg(int32_t x, int32_t y) override { Record(META_SETVIEWPORTORG, {Word(y), Word(x)}); }
  void SetViewportExt(int32_t cx, int32_t cy) override { Record(META_SETVIEWPORTEXT, {Word(cy), Word(cx)}); }
  // The old format keeps no brush origin.
  void SetBrushOrg(int32_t, int32_t) override {}
  void SaveDC() override { Record(META_SAVEDC, {}); }
  void RestoreDC(int32_t relative) override { Record(META_RESTOREDC, {Word(relative)}); }
  void IntersectClipRect(const RECT& r) override {
    // A rectangle is stored backwards too: bottom, right, top, left.
    Record(META_INTERSECTCLIPRECT, {Word(r.bottom), Word(r.right), Word(r.top), Word(r.left)});
  }

  // The slot is ignored because the record has no field for it: the reader takes its lowest free
  // slot. A create or delete record left out or moved would make later SelectObject records pick
  // other objects.
  void CreatePen(uint32_t, const Pen& pen) override {
    const COLORREF color = PlainColor(pen.color);
    // The 0 is the unused y of the width. The colour follows as two words, low one first:
    // 0x00FF8040 is written as 0x8040 and 0x00FF.
    Record(META_CREATEPENINDIRECT, {static_cast<uint16_t>(PenStyleCode(pen.style)), Word(pen.width), 0, static_cast<uint16_t>(color),
                                    static_cast<uint16_t>(color >> 16)});
  }
  void CreateBrush(uint32_t, const Brush& brush) override {
    const COLORREF color = PlainColor(brush.color);
    // The final 0 is the hatch, which has no meaning for solid and null brushes.
    Record(META_CREATEBRUSHINDIRECT, {static_cast<uint16_t>(brush.kind == BrushKind::Null ? BS_NULL : BS_SOLID),
                                      static_cast<uint16_t>(color), static_cast<uint16_t>(color >> 16), 0});
  }
  void CreateFont(uint32_t, const FontSpec& font) override {
    const size_t start = BeginWmfRecord(out_, META_CREATEFONTINDIRECT);
    // Height, width, escapement and orientation. The negated height asks for an em height rather
    // than a cell height, and orientation repeats the escapement so that characters turn with
    // their baseline.
    for (int32_t v : {-font.height, font.width, font.escapement, font.escapement}) PutI16(out_, Short(v));
    PutU16(out_, font.bold ? kFontWeightBold : kFontWeightNormal);
    // Italic, underline, strikeout, character set, output precision, clip precision, quality,
    // pitch and family, one byte each; zeros leave the defaults.
    for (uint8_t b : {uint8_t(font.italic), uint8_t(0), uint8_t(0), font.charSet, uint8_t(0), uint8_t(0),
                      uint8_t(0), font.pitchAndFamily})
      out_.push_back(b);
    // One byte is held back for the terminating NUL, so an overlong name is cut rather than left
    // unterminated.
    const size_t faceBytes = std::min(font.faceName.size(), kLogFont16FaceBytes - 1);
    out_.insert(out_.end(), font.faceName.begin(), font.faceName.begin() + static_cast<std::ptrdiff_t>(faceBytes));
    out_.push_back(0);
    EndWmfRecord(out_, start);
  }
  void SelectObject(uint32_t slot) override { Record(META_SELECTOBJECT, {static_cast<uint16_t>(slot)}); }
  void DeleteObject(uint32_t slot) override { Record(META_DELETEOBJECT, {static_cast<uint16_t>(slot)}); }

  void SetPolyFillMode(PolyFillMode mode) override {
    Record(META_SETPOLYFILLMODE, {static_cast<uint16_t>(mode == PolyFillMode::Winding ? WINDING : ALTERNATE)});
  }
  void SetTextColor(COLORREF color) override {
    const COLORREF plain = PlainColor(color);
    Record(META_SETTEXTCOLOR, {static_cast<uint16_t>(plain), static_cast<uint16_t>(plain >> 16)});
  }
  void SetTextAlign(TextAlign align) override {
    // TA_LEFT is 0, so the vertical flag alone also means left alignment.
    Record(META_SETTEXTALIGN, {static_cast<uint16_t>(align == TextAlign::BaselineLeft ? TA_BASELINE : TA_TOP)});
  }
  void SetBkMode(BackgroundMode mode) override {
    Record(META_SETBKMODE, {static_cast<uint16_t>(mode == BackgroundMode::Opaque ? OPAQUE : TRANSPARENT)});
  }

  void Poly(PolyKind kind, const POINT* points, int32_t count, const RECT&) override {
    // The count field is a signed 16-bit number. Cutting count before anything is written keeps
    // the field and the number of points in agreement.
    count = std::min<int32_t>(count, std::numeric_limits<int16_t>::max());
    const size_t start = BeginWmfRecord(out_, kind == PolyKind::kPolygon ? META_POLYGON : META_POLYLINE);
    PutU16(out_, static_cast<uint16_t>(count));
    PutPoints(points, count);
    EndWmfRecord(out_, start);
  }
  // The counts of all polygons come first and then their points end to end, so a triangle and a
  // square give 2, 3, 4 and seven points. total must equal the sum of counts.
  void PolyPolygon(const POINT* points, const int32_t* counts, int32_t polygons, int32_t total,
                   const RECT&) override {
    const size_t start = BeginWmfRecord(out_, META_POLYPOLYGON);
    PutU16(out_, static_cast<uint16_t>(polygons));
    for (int32_t i = 0; i < polygons; ++i) PutU16(out_, static_cast<uint16_t>(counts[i]));
    PutPoints(points, total);
    EndWmfRecord(out_, start);
  }
  void MoveTo(const POINT& p) override { Record(META_MOVETO, {Word(p.y), Word(p.x)}); }
  void LineTo(const POINT& p) override { Record(META_LINETO, {Word(p.y), Word(p.x)}); }
  void Rectangle(const RECT& r, bool ellipse) override {
    Record(ellipse ? META_ELLIPSE : META_RECTANGLE, {Word(r.bottom), Word(r.right), Word(r.top), Word(r.left)});
  }

  // Never asked for: TakesPaths is false.
  void BeginPath() override {}
  void EndPath() override {}
  void FillPath(const RECT&) override {}
  void StrokePath(const RECT&) override {}
  void SelectClipPath() override {}
  void ModifyWorldTransform(const XFORM&, WorldTransformMode) override {}

  // The text stays in the bytes of the font's character set, which the selected font's own record
  // names, so charSet is not needed here. Spacings remain one per byte, with no regrouping for
  // characters of several bytes.
  void ExtTextOut(int32_t x, int32_t y, const char* bytes, int32_t count, const int32_t* spacings, uint8_t,
                  bool, const RECT&) override {
    // Limits the text to what the signed 16-bit length can express; the bytes and spacings below
    // use the same reduced count.
    count = std::min<int32_t>(count, std::numeric_limits<int16_t>::max());
    const size_t start = BeginWmfRecord(out_, META_EXTTEXTOUT);
    PutI16(out_, Short(y));
    PutI16(out_, Short(x));
    PutI16(out_, static_cast<int16_t>(count));
    PutU16(out_, 0);  // no options, so no rectangle
    out_.insert(out_.end(), bytes, bytes + count);
    // Pads odd text so that the spacings start on a word boundary. The length field keeps the true
    // count: 5 characters store 5 but take 6 bytes.
    if (count % 2 != 0) out_.push_back(0);
    // Null spacings write nothing, and the reader tells from the record's size that there are
    // none.
    for (int32_t i = 0; spacings && i < count; ++i) PutI16(out_, Short(spacings[i]));
    EndWmfRecord(out_, start);
  }

  void StretchDib(const RECT& dest, const PackedDib& dib, uint32_t rop, const RECT&) override {
    const size_t start = BeginWmfRecord(out_, META_STRETCHDIB);
    PutU32(out_, rop);
    PutU16(out_, DIB_RGB_COLORS);
    // Last argument first: source height and width, source y and x, then destination height,
    // width, y and x. The source starts at 0, 0 because the bitmap holds only the wanted part.
    for (int32_t v : {dib.height, dib.width, 0, 0, dest.bottom - dest.top, dest.right - dest.left, dest.top, dest.left})
      PutI16(out_, Short(v));
    out_.insert(out_.end(), dib.info.begin(), dib.info.end());
    out_.insert(out_.end(), dib.bits.begin(), dib.bits.end());
    EndWmfRecord(out_, start);
  }

  std::vector<uint8_t> Finish(const RECT&, const RECT&, const std::u16string&, uint32_t objectCount) override {
    std::vector<uint8_t> file;
    PutWmfHeader(file, WmfHeader{});
    file.insert(file.end(), out_.begin(), out_.end());
    // Comes after the records have been appended, since it completes the file as a whole. The
    // object count is capped at 65535.
    FinishWmf(file, 0, ObjectTableSize(objectCount));
    return file;
  }

 private:
  // Writes the words exactly as listed, so each caller is responsible for the format's reversed
  // order.
  void Record(uint16_t function, std::initializer_list<uint16_t> words) {
    const size_t start = BeginWmfRecord(out_, function);
    for (uint16_t w : words) PutU16(out_, w);
    EndWmfRecord(out_, start);
  }
  // Points in a list are stored x first, unlike the coordinate parameters of the other records.
  // Each coordinate is clamped on its own, so a shape reaching beyond 16 bits is flattened at the
  // limit.
  void PutPoints(const POINT* points, int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
      PutI16(out_, Short(points[i].x));
      PutI16(out_, Short(points[i].y));
    }
  }

  std::vector<uint8_t> out_;  // the records after the header
};

}  // namespace

// Takes no reference device, unlike its enhanced counterpart, because nothing this writer records
// depends on one.
std::unique_ptr<MetafileRecordWriter> MakeWmfRecordWriter() { return std::make_unique<WmfRecordWriter>(); }

}  // namespace penmoor
