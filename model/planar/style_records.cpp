// Fill and line records of the stored map. The short form (version 2)
// packs a line's kind and parameters into two words and keeps only a
// fill's colour and render mode; the long form (version 3) keeps every
// field. The writer picks the short form only when it loses nothing.
#include <cstdint>
#include <initializer_list>
#include <iterator>

#include "model/geometry/byte_archive.h"
#include "model/planar/map_stream.h"
#include "model/planar/styles.h"

namespace penmoor {

namespace {

// Short line word2: bit 15 "break at corners"; with word1 (the dash) 0,
// bits 0-2 the kind and the kind's parameters packed above them; with a
// dash, bits 0-14 the gap.
constexpr uint16_t kBreakAtCornersBit = 0x8000;
constexpr uint16_t kShortKindMask = 0x0007;
constexpr uint16_t kShortGapMask = 0x7FFF;

constexpr int kDashParam = 0;
constexpr int kGapParam = 1;

struct ParamField {
  uint8_t shift;
  uint8_t bits;
};

// Where each parameter of a kind sits in word2, by LineKind. Solid has
// none, and Dashed is stored in word1 and the gap bits instead.
struct ShortLineLayout {
  uint8_t count;
  ParamField fields[6];
};

constexpr ShortLineLayout kShortLineLayouts[] = {
    {0, {}},                                                    // Solid
    {0, {}},                                                    // Dashed
    {1, {{3, 12}}},                                             // Dotted: dot space
    {3, {{3, 3}, {6, 2}, {8, 2}}},                              // Ragged
    {3, {{3, 2}, {5, 2}, {7, 2}}},                              // Stipple
    {6, {{3, 2}, {5, 2}, {7, 2}, {9, 2}, {11, 2}, {13, 2}}},    // Hatched
};

const ShortLineLayout* LayoutOf(uint8_t kind) {
  if (kind >= std::size(kShortLineLayouts)) return nullptr;
  return &kShortLineLayouts[kind];
}

constexpr uint16_t FieldMask(const ParamField& field) {
  return static_cast<uint16_t>((1u << field.bits) - 1);
}

struct LineWords {
  uint16_t word1;
  uint16_t word2;
};

// Solid and kinds the short form has no layout for keep only the flag.
LineWords PackLineWords(const LineStyle& style) {
  uint16_t word2 = (style.flags & kLineBreakAtCorners) ? kBreakAtCornersBit : 0;
  if (style.kind == kLineDashed) {
    word2 |= static_cast<uint16_t>(style.params[kGapParam]) & kShortGapMask;
    return {static_cast<uint16_t>(style.params[kDashParam]), word2};
  }
  const ShortLineLayout* layout = LayoutOf(style.kind);
  if (!layout || layout->count == 0) return {0, word2};
  word2 |= style.kind;
  for (int i = 0; i < layout->count; ++i) {
    const ParamField& field = layout->fields[i];
    word2 |= static_cast<uint16_t>((static_cast<uint16_t>(style.params[i]) & FieldMask(field))
                                   << field.shift);
  }
  return {0, word2};
}

// Sets kind, flags and parameters; colour, width and render mode stay.
void UnpackLineWords(LineWords words, LineStyle& style) {
  style.flags = (words.word2 & kBreakAtCornersBit) ? kLineBreakAtCorners : 0;
  for (int16_t& param : style.params) param = 0;
  if (words.word1 != 0) {
    style.kind = kLineDashed;
    style.params[kDashParam] = static_cast<int16_t>(words.word1);
    style.params[kGapParam] = static_cast<int16_t>(words.word2 & kShortGapMask);
    return;
  }
  style.kind = static_cast<uint8_t>(words.word2 & kShortKindMask);
  const ShortLineLayout* layout = LayoutOf(style.kind);
  if (!layout) return;
  for (int i = 0; i < layout->count; ++i) {
    const ParamField& field = layout->fields[i];
    style.params[i] = static_cast<int16_t>((words.word2 >> field.shift) & FieldMask(field));
  }
}

}  // namespace

void WriteLineStyleWords(const LineStyle& style, ByteArchive& archive) {
  const LineWords words = PackLineWords(style);
  archive.WriteU16(words.word1);
  archive.WriteU16(words.word2);
}

void ReadLineStyleWords(LineStyle& style, ByteArchive& archive) {
  LineWords words;
  words.word1 = archive.ReadU16();
  words.word2 = archive.ReadU16();
  UnpackLineWords(words, style);
}

bool FillFitsShortRecord(const FillStyle& style) {
  return style.kind == kFillSolid && style.flags == 0;
}

bool LineFitsShortRecord(const LineStyle& style) {
  LineStyle unpacked = style;
  UnpackLineWords(PackLineWords(style), unpacked);
  return LineStylesEqual(style, unpacked);
}

void WriteFillRecord(ByteArchive& archive, const FillStyle& style, uint8_t version) {
  if (version < kMapStreamLongStyles) {
    archive.WriteU32(style.colour);
    archive.WriteI16(style.renderMode);
    return;
  }
  archive.WriteU8(style.kind);
  archive.WriteU8(style.flags);
  archive.WriteU32(style.colour);
  archive.WriteI16(style.renderMode);
  if (style.kind == kFillSolid) return;
  archive.WriteU32(style.secondColour);
  const Matrix& m = style.matrix;
  for (int32_t v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) archive.WriteI32(v);
  for (int16_t param : style.params) archive.WriteI16(param);
}

void WriteLineRecord(ByteArchive& archive, const LineStyle& style, uint8_t version) {
  if (version < kMapStreamLongStyles) {
    archive.WriteU32(style.colour);
    archive.WriteI16(style.width);
    WriteLineStyleWords(style, archive);
    return;
  }
  archive.WriteU8(style.kind);
  archive.WriteU8(style.flags);
  archive.WriteU32(style.colour);
  archive.WriteI16(style.width);
  if (style.kind == kLineSolid) return;
  for (int16_t param : style.params) archive.WriteI16(param);
}

void ReadFillRecord(ByteArchive& archive, FillStyle& style, uint8_t version) {
  style = FillStyle{};
  if (version < kMapStreamLongStyles) {
    style.colour = archive.ReadU32();
    style.renderMode = archive.ReadI16();
    return;
  }
  style.kind = archive.ReadU8();
  style.flags = archive.ReadU8();
  style.colour = archive.ReadU32();
  style.renderMode = archive.ReadI16();
  if (style.kind == kFillSolid) return;
  style.secondColour = archive.ReadU32();
  Matrix& m = style.matrix;
  for (int32_t* v : {&m.a, &m.b, &m.c, &m.d, &m.tx, &m.ty}) *v = archive.ReadI32();
  for (int16_t& param : style.params) param = archive.ReadI16();
}

void ReadLineRecord(ByteArchive& archive, LineStyle& style, uint8_t version) {
  style = LineStyle{};
  if (version < kMapStreamLongStyles) {
    style.colour = archive.ReadU32();
    style.width = archive.ReadI16();
    ReadLineStyleWords(style, archive);
    return;
  }
  style.kind = archive.ReadU8();
  style.flags = archive.ReadU8();
  style.colour = archive.ReadU32();
  style.width = archive.ReadI16();
  if (style.kind == kLineSolid) return;
  for (int16_t& param : style.params) param = archive.ReadI16();
}

}  // namespace penmoor
