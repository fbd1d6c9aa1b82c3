// The old-to-enhanced step: each Windows-metafile record becomes the
// enhanced record that draws the same, into a metafile whose reference
// device has pixels of 0.01 mm, so the picture's extents (0.01 mm) are
// its frame and its viewport at once. Records the import has no use for
// (escapes, raster operations, regions, palettes) are left out; their
// object-table slots are still taken, so later indexes stay right.
#include <QString>
#include <vector>

#include "platform/gdi/text_bytes.h"
#include "platform/metafile/enh_metafile.h"
#include "platform/metafile/metafile_builder.h"

namespace penmoor {

namespace {

// A picture larger than 100 m a side is no drawing; it would only make
// every coordinate overflow further on.
constexpr int32_t kMaxPictureHundredthsMm = 10'000'000;
constexpr size_t kMinRecordWords = 3;

// The parameters of one record, 16-bit words, each read checked.
class WmfParams {
 public:
  WmfParams(MetaBytes record) : bytes_(record.subspan(kWmfRecordPrefix)) {}
  size_t Words() const { return bytes_.size() / 2; }
  bool Has(size_t words) const { return Words() >= words; }
  int16_t I16(size_t i) const { return GetI16(bytes_, 2 * i); }
  uint16_t U16(size_t i) const { return GetU16(bytes_, 2 * i); }
  uint32_t U32(size_t i) const { return GetU32(bytes_, 2 * i); }
  MetaBytes From(size_t word) const { return bytes_.subspan(std::min(bytes_.size(), 2 * word)); }

 private:
  MetaBytes bytes_;
};

// Bytes of a packed bitmap's header, masks and colour table; 0 when they
// do not fit.
size_t DibHeaderBytes(MetaBytes dib, uint32_t usage) {
  if (dib.size() < 12) return 0;
  const uint32_t size = GetU32(dib, 0);
  uint64_t colours = 0;
  uint64_t entry = usage == DIB_PAL_COLORS ? 2 : 4;
  uint64_t masks = 0;
  if (size == 12) {
    const uint16_t bits = GetU16(dib, 10);
    colours = bits <= 8 ? 1u << bits : 0;
    if (usage != DIB_PAL_COLORS) entry = 3;
  } else {
    if (size < 16 || dib.size() < size) return 0;
    const uint16_t bits = GetU16(dib, 14);
    const uint32_t compression = size >= 20 ? GetU32(dib, 16) : 0;
    const uint32_t used = size >= 36 ? GetU32(dib, 32) : 0;
    colours = used != 0 ? used : (bits <= 8 ? 1u << bits : 0);
    constexpr uint32_t kBitFields = 3, kAlphaBitFields = 6;
    if (size == 40 && compression == kBitFields) masks = 12;
    if (size == 40 && compression == kAlphaBitFields) masks = 16;
  }
  const uint64_t total = size + masks + colours * entry;
  return total <= dib.size() ? size_t(total) : 0;
}

class WmfConverter {
 public:
  WmfConverter(const MetaFilePicture& picture)
      : emf_({0, 0, picture.xExt, picture.yExt}, {100000, 100000}, {1000, 1000}) {
    emf_.Record(EMR_SETMAPMODE, {MM_ANISOTROPIC});
    emf_.Record(EMR_SETWINDOWEXTEX, {picture.xExt, picture.yExt});
    emf_.Record(EMR_SETVIEWPORTEXTEX, {picture.xExt, picture.yExt});
  }

  // False at META_EOF.
  bool Convert(uint16_t function, const WmfParams& p);
  std::vector<uint8_t> Finish() { return emf_.Finish(uint16_t(std::min<size_t>(slots_.size() + 1, 0xFFFF))); }

 private:
  enum class Slot : uint8_t { kFree, kObject, kOther };

  // The lowest free slot takes a new object, as the system fills its table.
  uint32_t TakeSlot(Slot kind) {
    size_t i = 0;
    while (i < slots_.size() && slots_[i] != Slot::kFree) ++i;
    if (i == slots_.size()) slots_.push_back(Slot::kFree);
    slots_[i] = kind;
    return uint32_t(i + 1);  // enhanced index 0 is the metafile itself
  }
  void Points(uint32_t type, const WmfParams& p);
  void PolyPolygon(const WmfParams& p);
  void Font(const WmfParams& p);
  void Text(const WmfParams& p, bool extended);
  void Dib(uint16_t function, const WmfParams& p);

  EmfBuilder emf_;
  std::vector<Slot> slots_;
};

void WmfConverter::Points(uint32_t type, const WmfParams& p) {
  if (!p.Has(1) || p.I16(0) < 0 || !p.Has(1 + 2 * size_t(p.I16(0)))) return;
  std::vector<Point> points;
  for (int16_t i = 0; i < p.I16(0); ++i) points.push_back({p.I16(1 + 2 * i), p.I16(2 + 2 * i)});
  emf_.Poly(type, points);
}

void WmfConverter::PolyPolygon(const WmfParams& p) {
  if (!p.Has(1)) return;
  const size_t polys = p.U16(0);
  if (!p.Has(1 + polys)) return;
  std::vector<uint32_t> counts;
  size_t total = 0;
  for (size_t i = 0; i < polys; ++i) total += counts.emplace_back(p.U16(1 + i));
  if (!p.Has(1 + polys + 2 * total)) return;
  std::vector<Point> points;
  for (size_t i = 0; i < total; ++i) points.push_back({p.I16(1 + polys + 2 * i), p.I16(2 + polys + 2 * i)});
  emf_.PolyPoly(EMR_POLYPOLYGON16, points, counts);
}

void WmfConverter::Font(const WmfParams& p) {
  const uint32_t index = TakeSlot(Slot::kObject);
  if (!p.Has(kLogFont16FixedSize / 2)) return;
  MetaFont f;
  f.height = p.I16(0);
  f.width = p.I16(1);
  f.escapement = p.I16(2);
  f.orientation = p.I16(3);
  f.weight = p.I16(4);
  MetaBytes bytes = p.From(5);
  f.italic = bytes[0];
  f.underline = bytes[1];
  f.strikeOut = bytes[2];
  f.charSet = bytes[3];
  f.pitchAndFamily = bytes[7];
  MetaBytes face = bytes.subspan(8, std::min(kLogFont16FaceBytes, bytes.size() - 8));
  size_t length = 0;
  while (length < face.size() && face[length] != 0) ++length;
  QString name;
  for (const DecodedChar& c : DecodeTextBytes(reinterpret_cast<const char*>(face.data()), int32_t(length), f.charSet))
    name += c.text;
  f.faceName.assign(reinterpret_cast<const char16_t*>(name.utf16()), size_t(name.size()));
  emf_.CreateFont(index, f);
}

void WmfConverter::Text(const WmfParams& p, bool extended) {
  if (!extended) {
    // count, the string padded to a word, y, x
    if (!p.Has(1) || p.I16(0) < 0) return;
    const size_t count = size_t(p.I16(0));
    const size_t at = 1 + (count + 1) / 2;
    if (!p.Has(at + 2)) return;
    emf_.TextOutA({p.I16(at + 1), p.I16(at)}, p.From(1).first(count));
    return;
  }
  // y, x, count, options, [rectangle], the string
  if (!p.Has(4) || p.I16(2) < 0) return;
  const size_t count = size_t(p.I16(2));
  const uint16_t options = p.U16(3);
  RECTL32 clip{0, 0, 0, 0};
  size_t at = 4;
  if (options & (ETO_OPAQUE | ETO_CLIPPED)) {
    if (!p.Has(8)) return;
    clip = {p.I16(4), p.I16(5), p.I16(6), p.I16(7)};
    at = 8;
  }
  if (p.From(at).size() < count) return;
  emf_.TextOutA({p.I16(1), p.I16(0)}, p.From(at).first(count), options, clip);
}

void WmfConverter::Dib(uint16_t function, const WmfParams& p) {
  // After the raster operation (two words): STRETCHDIB has the colour
  // usage, then source h, w, y, x, destination h, w, y, x; DIBSTRETCHBLT
  // the same without usage; DIBBITBLT source y, x, then h, w, y, x.
  size_t at = 2;
  uint32_t usage = DIB_RGB_COLORS;
  if (function == META_STRETCHDIB) {
    if (!p.Has(3)) return;
    usage = p.U16(2);
    at = 3;
  }
  const bool stretch = function != META_DIBBITBLT;
  const size_t fields = stretch ? 8 : 6;
  if (!p.Has(at + fields + 1)) return;  // a record without a bitmap is a fill
  int32_t srcH, srcW, ySrc, xSrc, destH, destW, yDest, xDest;
  if (stretch) {
    srcH = p.I16(at), srcW = p.I16(at + 1), ySrc = p.I16(at + 2), xSrc = p.I16(at + 3);
    destH = p.I16(at + 4), destW = p.I16(at + 5), yDest = p.I16(at + 6), xDest = p.I16(at + 7);
  } else {
    ySrc = p.I16(at), xSrc = p.I16(at + 1);
    destH = srcH = p.I16(at + 2), destW = srcW = p.I16(at + 3), yDest = p.I16(at + 4), xDest = p.I16(at + 5);
  }
  MetaBytes dib = p.From(at + fields);
  const size_t header = DibHeaderBytes(dib, usage);
  if (header == 0) return;
  emf_.StretchDib({xDest, yDest, xDest + destW, yDest + destH}, {xSrc, ySrc, srcW, srcH}, dib, uint32_t(header),
                  usage);
}

bool WmfConverter::Convert(uint16_t function, const WmfParams& p) {
  auto two = [&](uint32_t type) {
    if (p.Has(2)) emf_.Record(type, {p.I16(1), p.I16(0)});  // stored y, x
  };
  auto one = [&](uint32_t type) {
    if (p.Has(1)) emf_.Record(type, {p.I16(0)});
  };
  auto colour = [&](uint32_t type) {
    if (p.Has(2)) emf_.Record(type, {int32_t(p.U32(0))});
  };
  // The box comes last and reversed (bottom, right, top, left); words
  // before it are (y, x) points or the corner's (height, width), reversed.
  auto box = [&](uint32_t type, size_t extra) {
    if (!p.Has(4 + extra)) return;
    std::vector<int32_t> v{p.I16(extra + 3), p.I16(extra + 2), p.I16(extra + 1), p.I16(extra)};
    for (size_t i = extra; i >= 2; i -= 2) {
      v.push_back(p.I16(i - 1));
      v.push_back(p.I16(i - 2));
    }
    emf_.RecordParams(type, v);
  };
  switch (function) {
    case META_EOF: return false;
    case META_SETWINDOWORG: two(EMR_SETWINDOWORGEX); break;
    case META_SETWINDOWEXT: two(EMR_SETWINDOWEXTEX); break;
    case META_SETVIEWPORTORG: two(EMR_SETVIEWPORTORGEX); break;
    case META_SETVIEWPORTEXT: two(EMR_SETVIEWPORTEXTEX); break;
    case META_SCALEWINDOWEXT:
    case META_SCALEVIEWPORTEXT:
      if (p.Has(4))
        emf_.Record(function == META_SCALEWINDOWEXT ? EMR_SCALEWINDOWEXTEX : EMR_SCALEVIEWPORTEXTEX,
                    {p.I16(3), p.I16(2), p.I16(1), p.I16(0)});
      break;
    case META_SETMAPMODE: one(EMR_SETMAPMODE); break;
    case META_SETBKMODE: one(EMR_SETBKMODE); break;
    case META_SETPOLYFILLMODE: one(EMR_SETPOLYFILLMODE); break;
    case META_SETTEXTALIGN:
      if (p.Has(1)) emf_.Record(EMR_SETTEXTALIGN, {p.U16(0)});
      break;
    case META_SETTEXTCOLOR: colour(EMR_SETTEXTCOLOR); break;
    case META_SETBKCOLOR: colour(EMR_SETBKCOLOR); break;
    case META_SAVEDC: emf_.Record(EMR_SAVEDC); break;
    case META_RESTOREDC: one(EMR_RESTOREDC); break;
    case META_MOVETO: two(EMR_MOVETOEX); break;
    case META_LINETO: two(EMR_LINETO); break;
    case META_RECTANGLE: box(EMR_RECTANGLE, 0); break;
    case META_ELLIPSE: box(EMR_ELLIPSE, 0); break;
    case META_ROUNDRECT: box(EMR_ROUNDRECT, 2); break;
    case META_ARC: box(EMR_ARC, 4); break;
    case META_CHORD: box(EMR_CHORD, 4); break;
    case META_PIE: box(EMR_PIE, 4); break;
    case META_POLYGON: Points(EMR_POLYGON16, p); break;
    case META_POLYLINE: Points(EMR_POLYLINE16, p); break;
    case META_POLYPOLYGON: PolyPolygon(p); break;
    case META_TEXTOUT: Text(p, false); break;
    case META_EXTTEXTOUT: Text(p, true); break;
    case META_STRETCHDIB:
    case META_DIBSTRETCHBLT:
    case META_DIBBITBLT: Dib(function, p); break;
    case META_CREATEPENINDIRECT: {
      const uint32_t index = TakeSlot(Slot::kObject);
      if (p.Has(5)) emf_.CreatePen(index, p.U16(0), p.I16(1), p.U32(3));
      break;
    }
    case META_CREATEBRUSHINDIRECT: {
      const uint32_t index = TakeSlot(Slot::kObject);
      if (p.Has(3)) emf_.CreateBrush(index, p.U16(0), p.U32(1));
      break;
    }
    case META_CREATEPATTERNBRUSH:
    case META_DIBCREATEPATTERNBRUSH:
      emf_.CreateBrush(TakeSlot(Slot::kObject), BS_DIBPATTERNPT, 0);
      break;
    case META_CREATEFONTINDIRECT: Font(p); break;
    case META_CREATEPALETTE:
    case META_CREATEREGION: TakeSlot(Slot::kOther); break;
    case META_SELECTOBJECT:
    case META_DELETEOBJECT: {
      if (!p.Has(1) || p.U16(0) >= slots_.size()) break;
      Slot& slot = slots_[p.U16(0)];
      const bool mapped = slot == Slot::kObject;
      if (mapped) emf_.Record(function == META_SELECTOBJECT ? EMR_SELECTOBJECT : EMR_DELETEOBJECT, {p.U16(0) + 1});
      if (function == META_DELETEOBJECT) slot = Slot::kFree;
      break;
    }
    default: break;  // escapes, raster operations, regions, palettes
  }
  return true;
}

}  // namespace

std::optional<EnhMetaFile> ConvertWindowsMetaFile(std::span<const uint8_t> records, const MetaFilePicture& picture) {
  if (picture.xExt <= 0 || picture.yExt <= 0 || picture.xExt > kMaxPictureHundredthsMm ||
      picture.yExt > kMaxPictureHundredthsMm)
    return std::nullopt;
  std::optional<WmfHeader> header = ReadWmfHeader(records);
  if (!header) return std::nullopt;
  WmfConverter converter(picture);
  // A damaged record ends the picture; what came before it is kept.
  for (size_t at = size_t{header->headerWords} * 2; records.size() - at >= kWmfRecordPrefix;) {
    const uint64_t bytes = uint64_t{GetU32(records, at)} * 2;
    if (bytes < kMinRecordWords * 2 || bytes > records.size() - at) break;
    MetaBytes record = records.subspan(at, size_t(bytes));
    if (!converter.Convert(GetU16(record, 4), WmfParams(record))) break;
    at += size_t(bytes);
  }
  return EnhMetaFile::FromBytes(converter.Finish());
}

}  // namespace penmoor
