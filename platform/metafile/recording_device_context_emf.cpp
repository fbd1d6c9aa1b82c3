// The records of an enhanced metafile for RecordingDeviceContext.
#include <QString>
#include <algorithm>
#include <limits>

#include "platform/gdi/text_bytes.h"
#include "platform/metafile/emf_format.h"
#include "platform/metafile/recording_device_context.h"
#include "platform/metafile/recording_device_context_records.h"

namespace penmoor {
namespace {

// Turns drawing calls into enhanced metafile records, appended one after another to a single byte
// buffer. Fixed-size records go through a few small private helpers, while records with points,
// text or images are laid out field by field between a begin and an end call that share the
// record's start offset. Coordinates arrive in logical units and bounds in device pixels, both
// already worked out by the caller, so the writer tracks no drawing state. The file header is made
// last, when the bounds and object count are known, and the buffered records are copied in behind
// it.
constexpr uint32_t kFontWeightNormal = 400;
constexpr uint32_t kFontWeightBold = 700;

// Tells whether the compact 16-bit point records can hold these points without loss. One
// coordinate outside -32768..32767 is enough to refuse: a point at x = 40000 sends the whole list
// to the 32-bit record. An empty list counts as fitting.
bool FitsShort(const POINT* points, int32_t count) {
  return std::all_of(points, points + count, [](const POINT& p) {
    return p.x >= std::numeric_limits<int16_t>::min() && p.x <= std::numeric_limits<int16_t>::max() &&
           p.y >= std::numeric_limits<int16_t>::min() && p.y <= std::numeric_limits<int16_t>::max();
  });
}

// Picks the record type that matches the point size. The caller must pass the same shortPoints to
// PutPoints, because a reader knows only from the type whether a point takes 4 or 8 bytes.
uint32_t PolyType(PolyKind kind, bool shortPoints) {
  switch (kind) {
    case PolyKind::kPolygon: return shortPoints ? EMR_POLYGON16 : EMR_POLYGON;
    case PolyKind::kPolyline: return shortPoints ? EMR_POLYLINE16 : EMR_POLYLINE;
    case PolyKind::kPolylineTo: return shortPoints ? EMR_POLYLINETO16 : EMR_POLYLINETO;
    case PolyKind::kPolyBezierTo: break;
  }
  // The Bezier case leaves the switch to end up here, so the function returns a value on every
  // path.
  return shortPoints ? EMR_POLYBEZIERTO16 : EMR_POLYBEZIERTO;
}


class EmfRecordWriter : public MetafileRecordWriter {
 public:
  explicit EmfRecordWriter(const ReferenceDevice& reference) : reference_(reference) {}

  bool TakesPaths() const override { return true; }
  uint32_t FirstSlot() const override { return 1; }

  void SetMapMode(int32_t mode) override { Record(EMR_SETMAPMODE, {static_cast<uint32_t>(mode)}); }
  void SetWindowOrg(int32_t x, int32_t y) override { Pair(EMR_SETWINDOWORGEX, x, y); }
  void SetWindowExt(int32_t cx, int32_t cy) override { Pair(EMR_SETWINDOWEXTEX, cx, cy); }
  void SetViewportOrg(int32_t x, int32_t y) override { Pair(EMR_SETVIEWPORTORGEX, x, y); }
  void SetViewportExt(int32_t cx, int32_t cy) override { Pair(EMR_SETVIEWPORTEXTEX, cx, cy); }
  void SetBrushOrg(int32_t x, int32_t y) override { Pair(EMR_SETBRUSHORGEX, x, y); }
  void SaveDC() override { Record(EMR_SAVEDC, {}); }
  // The cast keeps the bit pattern of a negative count, so -1 is stored as 0xFFFFFFFF and reads
  // back as -1.
  void RestoreDC(int32_t relative) override { Record(EMR_RESTOREDC, {static_cast<uint32_t>(relative)}); }
  void IntersectClipRect(const RECT& r) override {
    const size_t start = BeginEmfRecord(out_, EMR_INTERSECTCLIPRECT);
    PutRect(r);
    EndEmfRecord(out_, start);
  }

  void CreatePen(uint32_t slot, const Pen& pen) override {
    // The width field of a logical pen is a point of which only x counts, hence the 0 written
    // after the width.
    Record(EMR_CREATEPEN, {slot, PenStyleCode(pen.style), static_cast<uint32_t>(pen.width), 0, PlainColor(pen.color)});
  }
  void CreateBrush(uint32_t slot, const Brush& brush) override {
    // The last parameter is the hatch, which solid and null brushes do not use.
    Record(EMR_CREATEBRUSHINDIRECT,
           {slot, brush.kind == BrushKind::Null ? BS_NULL : BS_SOLID, PlainColor(brush.color), 0});
  }
  // Writes the slot and then a LOGFONTW field by field. The order and size of the fields are fixed
  // by that structure, so a field added or dropped here would shift the face name behind it.
  void CreateFont(uint32_t slot, const FontSpec& font) override {
    const size_t start = BeginEmfRecord(out_, EMR_EXTCREATEFONTINDIRECTW);
    PutU32(out_, slot);
    PutI32(out_, -font.height);  // negative: the em height
    PutI32(out_, font.width);
    PutI32(out_, font.escapement);
    // Escapement is written twice on purpose: the second value is the orientation, which turns the
    // characters along with the baseline.
    PutI32(out_, font.escapement);
    PutU32(out_, font.bold ? kFontWeightBold : kFontWeightNormal);
    // The eight byte-sized fields in order: italic, underline, strikeout, character set, output
    // precision, clip precision, quality, pitch and family. The zeros leave the unused ones at
    // their defaults.
    for (uint8_t b : {uint8_t(font.italic), uint8_t(0), uint8_t(0), font.charSet, uint8_t(0), uint8_t(0),
                      uint8_t(0), font.pitchAndFamily})
      out_.push_back(b);
    const std::u16string face = QString::fromStdString(font.faceName).toStdU16String();
    // The name fills a fixed array. A longer name is cut and a shorter one padded with zeros, and
    // the i + 1 test keeps the last unit zero so that the name stays terminated.
    for (size_t i = 0; i < kLogFontFaceChars; ++i)
      PutU16(out_, i + 1 < kLogFontFaceChars && i < face.size() ? static_cast<uint16_t>(face[i]) : 0);
    EndEmfRecord(out_, start);
  }
  void SelectObject(uint32_t slot) override { Record(EMR_SELECTOBJECT, {slot}); }
  void DeleteObject(uint32_t slot) override { Record(EMR_DELETEOBJECT, {slot}); }

  void SetPolyFillMode(PolyFillMode mode) override {
    Record(EMR_SETPOLYFILLMODE, {mode == PolyFillMode::Winding ? WINDING : ALTERNATE});
  }
  void SetTextColor(COLORREF color) override { Record(EMR_SETTEXTCOLOR, {PlainColor(color)}); }
  void SetTextAlign(TextAlign align) override {
    Record(EMR_SETTEXTALIGN, {align == TextAlign::BaselineLeft ? TA_BASELINE | TA_LEFT : TA_TOP | TA_LEFT});
  }
  void SetBkMode(BackgroundMode mode) override {
    Record(EMR_SETBKMODE, {mode == BackgroundMode::Opaque ? OPAQUE : TRANSPARENT});
  }

  // The point size is chosen per call, from the points alone. The bounds are in device pixels
  // while the points are logical, so neither can be derived from the other here.
  void Poly(PolyKind kind, const POINT* points, int32_t count, const RECT& bounds) override {
    const bool shortPoints = FitsShort(points, count);
    const size_t start = BeginEmfRecord(out_, PolyType(kind, shortPoints));
    PutRect(bounds);
    PutU32(out_, static_cast<uint32_t>(count));
    PutPoints(points, count, shortPoints);
    EndEmfRecord(out_, start);
  }
  // The points of all polygons lie end to end, and total must be the sum of counts. A triangle and
  // a square give polygons 2, total 7, counts 3 and 4, then seven points. One coordinate too large
  // for 16 bits widens the points of every polygon in the record.
  void PolyPolygon(const POINT* points, const int32_t* counts, int32_t polygons, int32_t total,
                   const RECT& bounds) override {
    const bool shortPoints = FitsShort(points, total);
    const size_t start = BeginEmfRecord(out_, shortPoints ? EMR_POLYPOLYGON16 : EMR_POLYPOLYGON);
    PutRect(bounds);
    PutU32(out_, static_cast<uint32_t>(polygons));
    PutU32(out_, static_cast<uint32_t>(total));
    for (int32_t i = 0; i < polygons; ++i) PutU32(out_, static_cast<uint32_t>(counts[i]));
    PutPoints(points, total, shortPoints);
    EndEmfRecord(out_, start);
  }
  void MoveTo(const POINT& p) override { Pair(EMR_MOVETOEX, p.x, p.y); }
  void LineTo(const POINT& p) override { Pair(EMR_LINETO, p.x, p.y); }
  // The box is the record's only content; these two record types have no separate bounds field.
  void Rectangle(const RECT& r, bool ellipse) override {
    const size_t start = BeginEmfRecord(out_, ellipse ? EMR_ELLIPSE : EMR_RECTANGLE);
    PutRect(r);
    EndEmfRecord(out_, start);
  }

  void BeginPath() override { Record(EMR_BEGINPATH, {}); }
  void EndPath() override { Record(EMR_ENDPATH, {}); }
  void FillPath(const RECT& bounds) override { Bounded(EMR_FILLPATH, bounds); }
  void StrokePath(const RECT& bounds) override { Bounded(EMR_STROKEPATH, bounds); }
  void SelectClipPath() override { Record(EMR_SELECTCLIPPATH, {kRegionAnd}); }
  // The six matrix values are written for the identity mode too: the record has a fixed layout,
  // and readers ignore the matrix in that mode.
  void ModifyWorldTransform(const XFORM& x, WorldTransformMode mode) override {
    const size_t start = BeginEmfRecord(out_, EMR_MODIFYWORLDTRANSFORM);
    for (float f : {x.eM11, x.eM12, x.eM21, x.eM22, x.eDx, x.eDy}) PutF32(out_, f);
    PutU32(out_, mode == WorldTransformMode::Identity ? MWT_IDENTITY : MWT_RIGHTMULTIPLY);
    EndEmfRecord(out_, start);
  }

  // Decodes the bytes to UTF-16 and regroups the per-byte spacings into one advance per unit,
  // since the record's spacing array must have as many entries as its string has units.
  void ExtTextOut(int32_t x, int32_t y, const char* bytes, int32_t count, const int32_t* spacings, uint8_t charSet,
                  bool advanced, const RECT& bounds) override {
    // UTF-16 units, each with the advance of the bytes it came from.
    std::u16string text;
    std::vector<int32_t> advances;
    for (const DecodedChar& c : DecodeTextBytes(bytes, count, charSet)) {
      // A character that decodes to nothing becomes a question mark, so its advance is still
      // recorded and the text after it keeps its place.
      const std::u16string units = c.text.isEmpty() ? u"?" : c.text.toStdU16String();
      int32_t advance = 0;
      // A character of several bytes gets the sum of their spacings: two bytes with 7 and 5
      // advance by 12. With null spacings the loop does not run.
      for (int32_t i = 0; spacings && i < c.byteCount; ++i) advance += spacings[c.firstByte + i];
      for (size_t i = 0; i < units.size(); ++i) {
        text.push_back(units[i]);
        // The first unit carries the whole advance and any further unit 0, so a surrogate pair
        // moves the position only once.
        advances.push_back(i == 0 ? advance : 0);
      }
    }
    const uint32_t fixed = static_cast<uint32_t>(kEmrExtTextOutTextOffset + kEmrTextSize);
    // Rounded up to a multiple of 4 so that the spacing array starts aligned: 3 units take 6 bytes
    // and reserve 8.
    const uint32_t stringBytes = static_cast<uint32_t>((text.size() * 2 + 3) / 4 * 4);
    const size_t start = BeginEmfRecord(out_, EMR_EXTTEXTOUTW);
    PutRect(bounds);
    PutU32(out_, advanced ? GM_ADVANCED : GM_COMPATIBLE);
    PutF32(out_, 0);
    PutF32(out_, 0);
    PutI32(out_, x);
    PutI32(out_, y);
    PutU32(out_, static_cast<uint32_t>(text.size()));
    // Offsets in this record count from its first byte, so the string begins right after the fixed
    // part.
    PutU32(out_, fixed);
    PutU32(out_, 0);  // no options
    // An empty rectangle: with no options set it neither clips nor fills, but its field must be
    // there.
    PutRect(RECT{0, 0, -1, -1});
    // An offset of 0 stands for no spacing array; otherwise the array follows the padded string.
    PutU32(out_, spacings ? fixed + stringBytes : 0);
    for (char16_t c : text) PutU16(out_, static_cast<uint16_t>(c));
    // Pads the string with zeros up to the offset given above for the spacings; both must use the
    // same stringBytes.
    out_.resize(start + fixed + stringBytes, 0);
    if (spacings)
      for (int32_t advance : advances) PutI32(out_, advance);
    EndEmfRecord(out_, start);
  }

  void StretchDib(const RECT& dest, const PackedDib& dib, uint32_t rop, const RECT& bounds) override {
    // Size of the record before the bitmap header: 8 bytes of type and size, 16 of bounds and 14
    // four-byte fields. Changing the fields below means changing this, as both offsets build on
    // it.
    constexpr uint32_t kFixed = 80;
    const size_t start = BeginEmfRecord(out_, EMR_STRETCHDIBITS);
    PutRect(bounds);
    PutI32(out_, dest.left);
    PutI32(out_, dest.top);
    // The source origin is 0, 0 and the source size the whole bitmap, because PackDib has already
    // cut out the wanted part.
    PutI32(out_, 0);
    PutI32(out_, 0);
    PutI32(out_, dib.width);
    PutI32(out_, dib.height);
    PutU32(out_, kFixed);
    PutU32(out_, static_cast<uint32_t>(dib.info.size()));
    PutU32(out_, kFixed + static_cast<uint32_t>(dib.info.size()));
    PutU32(out_, static_cast<uint32_t>(dib.bits.size()));
    PutU32(out_, DIB_RGB_COLORS);
    PutU32(out_, rop);
    PutI32(out_, dest.right - dest.left);
    PutI32(out_, dest.bottom - dest.top);
    out_.insert(out_.end(), dib.info.begin(), dib.info.end());
    out_.insert(out_.end(), dib.bits.begin(), dib.bits.end());
    EndEmfRecord(out_, start);
  }

  std::vector<uint8_t> Finish(const RECT& frame, const RECT& bounds, const std::u16string& description,
                              uint32_t objectCount) override {
    EmfHeader header;
    header.rclBounds = {bounds.left, bounds.top, bounds.right, bounds.bottom};
    header.rclFrame = {frame.left, frame.top, frame.right, frame.bottom};
    header.szlDevice = {reference_.horzRes, reference_.vertRes};
    header.szlMillimeters = {reference_.horzSize, reference_.vertSize};
    std::vector<uint8_t> file;
    PutEmfHeader(file, header, description);
    file.insert(file.end(), out_.begin(), out_.end());
    // Runs once the header and records are together in the file, as it completes the file as a
    // whole. The object count is capped at 65535 to fit its 16-bit field.
    FinishEmf(file, ObjectTableSize(objectCount));
    return file;
  }

 private:
  // Writes a record whose parameters are all 32-bit values, in the order given. Signed values are
  // cast by the callers, which keeps their bits.
  void Record(uint32_t type, std::initializer_list<uint32_t> params) {
    const size_t start = BeginEmfRecord(out_, type);
    for (uint32_t p : params) PutU32(out_, p);
    EndEmfRecord(out_, start);
  }
  void Pair(uint32_t type, int32_t a, int32_t b) { Record(type, {static_cast<uint32_t>(a), static_cast<uint32_t>(b)}); }
  void Bounded(uint32_t type, const RECT& bounds) {
    const size_t start = BeginEmfRecord(out_, type);
    PutRect(bounds);
    EndEmfRecord(out_, start);
  }
  void PutRect(const RECT& r) {
    for (int32_t v : {r.left, r.top, r.right, r.bottom}) PutI32(out_, v);
  }
  // Narrowing is lossless only because FitsShort has accepted the same points; passing true
  // without that check would wrap large coordinates.
  void PutPoints(const POINT* points, int32_t count, bool shortPoints) {
    for (int32_t i = 0; i < count; ++i) {
      if (shortPoints) {
        PutI16(out_, static_cast<int16_t>(points[i].x));
        PutI16(out_, static_cast<int16_t>(points[i].y));
      } else {
        PutI32(out_, points[i].x);
        PutI32(out_, points[i].y);
      }
    }
  }

  // A copy, so the caller's structure need not outlive the writer. Finish puts it in the header,
  // where it gives the size of a device pixel in millimetres.
  ReferenceDevice reference_;
  std::vector<uint8_t> out_;  // the records after the header
};

}  // namespace

// The only way to get this writer from outside, since its class is local to this file. The caller
// owns the result.
std::unique_ptr<MetafileRecordWriter> MakeEmfRecordWriter(const ReferenceDevice& reference) {
  return std::make_unique<EmfRecordWriter>(reference);
}

}  // namespace penmoor
