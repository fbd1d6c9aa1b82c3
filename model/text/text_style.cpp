/*
 * Supplies the default text style, compares and merges styles attribute by attribute under a bit
 * mask, and derives font requests and superscript or subscript metrics from a style. Comparing and
 * copying share one list of plain attributes, while size, face and letter spacing are handled
 * apart. The character set decides where a face name may be cut, so it has to be set before the
 * name.
 */
#include "model/text/text_style.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "model/geometry/fixed.h"
#include "platform/fonts/char_set.h"

namespace penmoor {
namespace {

constexpr int16_t kDefaultSize = 240;  // 12 point
constexpr const char* kDefaultFace = "Times New Roman";
constexpr uint32_t kDefaultColour = 0xFF000000;  // opaque black
constexpr int16_t kDefaultLineSpacing = 40;

// Added in int32 and then clamped, so 32000 + 1000 gives 32767 instead of wrapping to a negative
// value.
int16_t SaturatedSum(int16_t a, int16_t b, int32_t low) {
  return static_cast<int16_t>(
      std::clamp<int32_t>(int32_t{a} + b, low, std::numeric_limits<int16_t>::max()));
}

// How many bytes of a name fit kMaxFaceNameLength without cutting a
// double-byte character in two.
std::size_t FaceNameCut(const char* name, std::size_t length, uint8_t charSet) {
  std::size_t kept = 0;
  while (kept < length) {
    // A lead byte at the very end has no partner and counts as one byte. With 30 bytes kept, a
    // double-byte character would make 32, over the limit of 31, so the cut stays at 30.
    const std::size_t step =
        IsLeadByte(charSet, static_cast<uint8_t>(name[kept])) && kept + 1 < length ? 2 : 1;
    if (kept + step > kMaxFaceNameLength) break;
    kept += step;
  }
  return kept;
}

}  // namespace

void TextStyle::SetDefault() {
  size = kDefaultSize;
  charSet = kAnsiCharSet;
  SetFaceName(kDefaultFace);
  colour = kDefaultColour;
  pitchAndFamily = 0;
  bold = 0;
  italic = 0;
  kerningOff = 0;
  kerning = 1;
  position = kPositionNormal;
  alignment = kAlignLeft;
  lineSpacing = kDefaultLineSpacing;
  firstIndent = 0;
  leftIndent = 0;
  rightIndent = 0;
  letterSpacing = 0;
}

// The name must not be null or overlap faceName, because it is measured with strlen and copied
// with memcpy.
void TextStyle::SetFaceName(const char* name) {
  const std::size_t kept = FaceNameCut(name, std::strlen(name), charSet);
  std::memcpy(faceName, name, kept);
  faceName[kept] = '\0';
}

namespace {

// The attributes that compare and copy as plain values, each with its
// bit; size, face and letter spacing have rules of their own.
template <typename Visit>
void ForEachPlainAttribute(Visit&& visit) {
  // Both CompareMask and CopyAttributes walk this list, so an attribute added here is compared and
  // copied alike. The members differ in type, which is why the visitors take them as auto.
  visit(kStyleColour, &TextStyle::colour);
  visit(kStyleBold, &TextStyle::bold);
  visit(kStyleItalic, &TextStyle::italic);
  visit(kStyleKerning, &TextStyle::kerning);
  visit(kStylePosition, &TextStyle::position);
  visit(kStyleKerningOff, &TextStyle::kerningOff);
  visit(kStyleAlignment, &TextStyle::alignment);
  visit(kStyleFirstIndent, &TextStyle::firstIndent);
  visit(kStyleLeftIndent, &TextStyle::leftIndent);
  visit(kStyleRightIndent, &TextStyle::rightIndent);
  visit(kStyleLineSpacing, &TextStyle::lineSpacing);
}

}  // namespace

TextStyleMask TextStyle::CompareMask(const TextStyle& other) const {
  TextStyleMask same = 0;
  if (size == other.size) same |= kStyleSize;
  if (std::strcmp(faceName, other.faceName) == 0 && charSet == other.charSet) same |= kStyleFace;
  if (letterSpacing == other.letterSpacing) same |= kStyleLetterSpacing;
  ForEachPlainAttribute([&](TextStyleMask bit, auto member) {
    if (this->*member == other.*member) same |= bit;
  });
  return same;
}

// In add mode the source's size and letter spacing are signed differences: a size of -20 turns 240
// into 220. The other attributes in the mask are still copied.
void TextStyle::CopyAttributes(const TextStyle& source, TextStyleMask mask) {
  const bool add = (mask & kStyleAddMode) != 0;
  if (mask & kStyleSize) {
    // Sizes stay at least a twip, so a font can always be made.
    size = add ? SaturatedSum(size, source.size, 1) : source.size;
  }
  if (mask & kStyleFace) {
    std::memcpy(faceName, source.faceName, sizeof faceName);
    pitchAndFamily = source.pitchAndFamily;
    charSet = source.charSet;
  }
  if (mask & kStyleLetterSpacing) {
    letterSpacing = add ? SaturatedSum(letterSpacing, source.letterSpacing,
                                       std::numeric_limits<int16_t>::min())
                        : source.letterSpacing;
  }
  ForEachPlainAttribute([&](TextStyleMask bit, auto member) {
    if (mask & bit) this->*member = source.*member;
  });
}

FontRequest TextStyle::GetFontRequest(int32_t height, int32_t width) const {
  FontRequest request;
  request.faceName = faceName;
  request.height = height;
  request.width = width;
  request.bold = bold != 0;
  request.italic = italic != 0;
  request.charSet = charSet;
  request.pitchAndFamily = pitchAndFamily;
  return request;
}

std::unique_ptr<FontFace> TextStyle::CreateFont(int32_t height, int32_t width) const {
  return FontFace::Open(GetFontRequest(height, width));
}

bool TextStyle::GetScriptMetrics(uint16_t& scriptSize, int16_t& shift) const {
  if (position == kPositionNormal) {
    scriptSize = static_cast<uint16_t>(size);
    shift = 0;
    return false;
  }
  scriptSize = static_cast<uint16_t>(FixMul(kScriptScale, size, 16));
  // The reduced character keeps the outer edge of the full-size one. With an ascent of 200, a
  // superscript's ascent is about 130 and it rises by about 70, so its top still meets 200; a
  // subscript sinks until its reduced descent reaches the full descent.
  shift = position == kPositionSuperscript
              ? static_cast<int16_t>(FixMul(kScriptScale, ascent, 16) - ascent)
              : static_cast<int16_t>(descent - FixMul(kScriptScale, descent, 16));
  return true;
}

// The qualified name reaches the free function; unqualified, the lookup would stop at this member.
bool TextStyle::IsLeadByte(uint8_t byte) const { return ::penmoor::IsLeadByte(charSet, byte); }

}  // namespace penmoor
