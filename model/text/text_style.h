// TextStyle: the character and paragraph attributes of text, one record
// per slot of a text's style table. Paragraph attributes ride on every
// character, but only the style of a paragraph's first character decides
// them. Styles are compared and combined attribute by attribute through a
// TextStyleMask.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/fonts/font_face.h"

namespace penmoor {

class Archive;
class ByteArchive;

// One bit per attribute (the face bit covers the face name, pitch and
// family and character set together).
using TextStyleMask = int32_t;
inline constexpr TextStyleMask kStyleSize = 0x1;
inline constexpr TextStyleMask kStyleFace = 0x2;
inline constexpr TextStyleMask kStyleColour = 0x4;
inline constexpr TextStyleMask kStyleBold = 0x8;
inline constexpr TextStyleMask kStyleItalic = 0x10;
inline constexpr TextStyleMask kStyleLetterSpacing = 0x20;
inline constexpr TextStyleMask kStyleKerning = 0x40;
inline constexpr TextStyleMask kStylePosition = 0x80;
inline constexpr TextStyleMask kStyleKerningOff = 0x100;
inline constexpr TextStyleMask kStyleAlignment = 0x200;
inline constexpr TextStyleMask kStyleFirstIndent = 0x400;
inline constexpr TextStyleMask kStyleLeftIndent = 0x800;
inline constexpr TextStyleMask kStyleRightIndent = 0x1000;
inline constexpr TextStyleMask kStyleLineSpacing = 0x2000;
inline constexpr TextStyleMask kStyleAll = 0x3FFF;
inline constexpr TextStyleMask kStyleParagraph = 0x3E00;
// Mode bit for CopyAttributes: size and letter spacing are added to the
// style's own instead of copied.
inline constexpr TextStyleMask kStyleAddMode = 0x4000;

// styleFlags bits.
inline constexpr uint32_t kStyleInUse = 0x1;     // the slot is taken in its text's table
inline constexpr uint32_t kStyleTrueType = 0x2;  // the font has outlines

// position values.
inline constexpr uint8_t kPositionNormal = 0;
inline constexpr uint8_t kPositionSuperscript = 1;
inline constexpr uint8_t kPositionSubscript = 2;

// alignment values.
inline constexpr uint8_t kAlignLeft = 0;
inline constexpr uint8_t kAlignRight = 1;
inline constexpr uint8_t kAlignCentre = 2;
inline constexpr uint8_t kAlignJustify = 3;

// Face names hold at most 31 bytes: the most a font can be asked for by
// name. The field keeps room for the 33 bytes that older records could
// hold, and a terminator.
inline constexpr std::size_t kMaxFaceNameLength = 31;
inline constexpr std::size_t kFaceNameFieldSize = 34;

// Superscript and subscript characters are set at 0.65 of the size
// (42598 / 65536).
inline constexpr int32_t kScriptScale = 42598;

// Glyph outlines are read with an em of this many glyph units.
inline constexpr int32_t kGlyphOutlineHeight = 2048;

struct TextStyle {
  int16_t size = 0;                        // twips (240 = 12 point)
  char faceName[kFaceNameFieldSize] = {}; // NUL-terminated
  uint32_t colour = 0;                     // 0xFF000000 opaque black
  uint8_t pitchAndFamily = 0;
  uint8_t charSet = 0;
  uint8_t bold = 0;        // 0 or 1
  uint8_t italic = 0;      // 0 or 1
  uint8_t kerningOff = 0;  // 1: no kerning for these characters even with kerning on
  uint8_t kerning = 0;     // 1: apply the font's kerning pairs
  uint8_t position = 0;    // kPosition...
  uint8_t alignment = 0;   // paragraph: kAlign...
  int16_t lineSpacing = 0;    // paragraph: extra space below each line, twips
  int16_t firstIndent = 0;    // paragraph: added to the left indent on a first line
  int16_t leftIndent = 0;     // paragraph
  int16_t rightIndent = 0;    // paragraph
  int16_t letterSpacing = 0;  // added to every advance, twips of the text's space
  int16_t reserved1 = 0;
  uint32_t styleFlags = 0;  // kStyleInUse, kStyleTrueType
  // Filled when the text is measured; not part of equality, not stored.
  int16_t avgCharWidth = 0;
  int16_t reserved2 = 0;
  int16_t ascent = 0;
  int16_t descent = 0;

  // Size 240, "Times New Roman", opaque black, kerning on, line spacing
  // 40, everything else 0; flags and cached metrics are left alone.
  void SetDefault();

  // Copies a face name, cut at kMaxFaceNameLength bytes (never inside a
  // double-byte character of the style's character set).
  void SetFaceName(const char* name);

  // A bit for each attribute equal in both. Face names compare exactly,
  // case included, and the character set with them: the same bytes in
  // another set are other characters.
  TextStyleMask CompareMask(const TextStyle& other) const;

  // Copies each attribute whose bit is set; with kStyleAddMode the size
  // and letter spacing are added instead.
  void CopyAttributes(const TextStyle& source, TextStyleMask mask);

  // The font at a height in the caller's units (the size for twips,
  // kGlyphOutlineHeight for outlines); width 0 keeps the face's own.
  FontRequest GetFontRequest(int32_t height, int32_t width = 0) const;
  std::unique_ptr<FontFace> CreateFont(int32_t height, int32_t width = 0) const;

  // Normal position: (size, 0) and false. Superscript and subscript:
  // the reduced size and the baseline shift (negative rises) from the
  // cached ascent and descent, true.
  bool GetScriptMetrics(uint16_t& scriptSize, int16_t& shift) const;

  // Text may always hold double-byte characters.
  bool AllowsDoubleByte() const { return true; }
  bool IsLeadByte(uint8_t byte) const;

  // The stored record. Writing puts version 2; reading takes versions 0
  // to 3 and later (0 and 1 carry nothing, so the style keeps its values)
  // and throws the archive's error for a damaged record.
  void Serialize(Archive& archive);
  void Write(ByteArchive& archive) const;
  void Read(ByteArchive& archive);
};

}  // namespace penmoor
