/*
 * Decodes the creation records of an enhanced metafile into pens, brushes, fonts or placeholders,
 * together with the table slot they are meant for. The record's length is compared with what its
 * type needs before the object's fields are read, and an empty variant carries a failure back to
 * the caller.
 */
#include "platform/metafile/metafile_objects.h"

#include "platform/metafile/emf_records.h"

namespace penmoor {

namespace {

constexpr size_t kIndexOffset = 8;
constexpr size_t kCreatePenSize = 28;
constexpr size_t kExtCreatePenSize = 52;
constexpr size_t kCreateBrushSize = 24;
constexpr size_t kPatternBrushSize = 32;
constexpr size_t kFontOffset = 12;

// monostate when the record makes no object or is too short for it.
MetaObject ReadObject(const EmfRecord& r) {
  MetaBytes b = r.bytes;
  switch (r.type) {
    case EMR_CREATEPEN:
      if (r.Size() < kCreatePenSize) return {};
      return MetaPen{GetU32(b, 12), GetI32(b, 16), GetU32(b, 24)};
    case EMR_EXTCREATEPEN: {
      if (r.Size() < kExtCreatePenSize) return {};
      // Offsets 12 to 27 locate the pen's brush bitmap, which is not kept, so the style starts at
      // 28.
      MetaPen pen{GetU32(b, 28), GetI32(b, 32), GetU32(b, 40)};
      // A pen painting with the null brush draws nothing.
      if (GetU32(b, 36) == BS_NULL) pen.style = (pen.style & ~PS_STYLE_MASK) | PS_NULL;
      return pen;
    }
    case EMR_CREATEBRUSHINDIRECT:
      if (r.Size() < kCreateBrushSize) return {};
      return MetaBrush{GetU32(b, 12), GetU32(b, 16), GetU32(b, 20)};
    case EMR_CREATEMONOBRUSH:
      if (r.Size() < kPatternBrushSize) return {};
      // Pattern brushes keep just their kind; the bitmap stays in the record.
      return MetaBrush{BS_PATTERN, 0, 0};
    case EMR_CREATEDIBPATTERNBRUSHPT:
      if (r.Size() < kPatternBrushSize) return {};
      return MetaBrush{BS_DIBPATTERNPT, 0, 0};
    case EMR_EXTCREATEFONTINDIRECTW:
      if (!r.Holds(kFontOffset, kLogFontWSize)) return {};
      return ReadLogFontW(b, kFontOffset);
    case EMR_CREATEPALETTE:
      if (r.Size() < 12) return {};
      return MetaOtherObject{};
    default:
      return {};
  }
}

}  // namespace

MetaFont ReadLogFontW(MetaBytes b, size_t at) {
  MetaFont f;
  f.height = GetI32(b, at);
  f.width = GetI32(b, at + 4);
  f.escapement = GetI32(b, at + 8);
  f.orientation = GetI32(b, at + 12);
  f.weight = GetI32(b, at + 16);
  f.italic = b[at + 20];
  f.underline = b[at + 21];
  f.strikeOut = b[at + 22];
  f.charSet = b[at + 23];
  // Bytes 24 to 26, the precisions and the quality, are skipped.
  f.pitchAndFamily = b[at + 27];
  for (size_t i = 0; i < kLogFontFaceChars; ++i) {
    char16_t c = GetU16(b, at + 28 + 2 * i);
    // Whatever follows the terminator is ignored. A name that fills the field has no terminator
    // and ends with the loop.
    if (c == 0) break;
    f.faceName.push_back(c);
  }
  return f;
}

bool ReadCreatedObject(const EmfRecord& r, CreatedObject& out) {
  std::optional<uint32_t> index = ReadU32Param(r, kIndexOffset);
  if (!index) return false;
  // The index is set even when the object then proves unreadable, so out is meaningful to the
  // caller only after true.
  out.index = *index;
  out.object = ReadObject(r);
  return !std::holds_alternative<std::monostate>(out.object);
}

}  // namespace penmoor
