// FontFace: one face at one size, found by the name a document gives it,
// measured the way text layout needs it. Every length is in the caller's
// units: a face opened at height h (the em height) measures in units of
// which h make one em, so a face opened at the style's size in twips
// measures in twips, and one opened at 2048 gives glyph units.
//
// Faces are matched through fontconfig, so "Arial" or "Times New Roman"
// find their metric-compatible stand-ins; what fontconfig cannot match
// falls back on the family that the pitch-and-family byte names. Values
// are computed from the font's own units, unhinted, so they scale exactly
// with the height. A FontFace is not shared between threads.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/geometry/point.h"
#include "platform/fonts/char_set.h"

namespace penmoor {

struct LoadedFace;

struct FontRequest {
  std::string faceName;  // as the document names it; empty picks the family's default
  int32_t height = 0;    // em height in the caller's units, at least 1
  int32_t width = 0;     // average character width to stretch to; 0 keeps the face's own
  bool bold = false;
  bool italic = false;
  uint8_t charSet = kAnsiCharSet;
  // Low two bits the pitch (2 = fixed), high nibble the family
  // (0x10 roman, 0x20 swiss, 0x30 modern, 0x40 script, 0x50 decorative):
  // they only guide the choice of a face for a name that is not found.
  uint8_t pitchAndFamily = 0;
};

struct FontMetrics {
  int32_t ascent;        // above the baseline (the OS/2 table's win ascent)
  int32_t descent;       // below the baseline, positive (win descent)
  int32_t avgCharWidth;  // the OS/2 table's average width
  bool hasOutlines;      // a scalable outline face, so glyph outlines exist
};

// Sorted by first, then second; only pairs whose amount is not 0.
struct KerningPair {
  uint16_t first;   // character codes in the request's character set
  uint16_t second;
  int32_t amount;   // added to the advance of first when second follows
};

// A glyph outline in the face's native quadratic form: points are 16.16
// fixed in the caller's units with y growing downward, each contour
// starting at an on-curve point. A line record draws straight to each of
// its points in turn. A quadratic spline record p0..p(n-1) holds n - 1
// control points with an implied on-curve point halfway between
// neighbouring controls, ending on p(n-1). The contour closes back to its
// start after its last record; when the closing piece is curved, the last
// record ends exactly on the start.
struct GlyphRecord {
  enum class Kind : uint8_t { kLine = 1, kQSpline = 2 };
  Kind kind;
  std::vector<Point> points;
};

struct GlyphContour {
  Point start;
  std::vector<GlyphRecord> records;
};

struct GlyphOutline {
  std::vector<GlyphContour> contours;  // none for a blank glyph such as a space
};

class FontFace {
 public:
  // Null when the height is below 1 or fontconfig finds no face at all.
  static std::unique_ptr<FontFace> Open(const FontRequest& request);

  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;
  ~FontFace();

  const FontRequest& Request() const { return request_; }
  // The family and style of the face actually used ("Liberation Sans").
  std::string FamilyName() const;
  std::string StyleName() const;

  FontMetrics Metrics() const;

  // The advance of a character code; a code the face has no glyph for
  // gets the width of the face's missing-character glyph. Wide so that
  // huge heights cannot overflow.
  int32_t Advance(uint16_t code) const;
  // Advances of the byte values 0 to 255 (lead bytes of a double-byte
  // set get the missing-character width).
  void ByteAdvances(int32_t (&out)[256]) const;

  // The face's kerning pairs between codes of the request's character
  // set, from its "kern" table.
  const std::vector<KerningPair>& KerningPairs() const;
  // The amount of one pair, 0 when the face does not kern it.
  int32_t Kerning(uint16_t first, uint16_t second) const;

  // The outline of a character code's glyph. False for a face without
  // outlines, or when a coordinate does not fit 16.16 at this height.
  bool Outline(uint16_t code, GlyphOutline& out) const;

  // The bytes of one of the font's tables ("name" is 0x6E616D65), empty
  // when the face has none.
  std::vector<uint8_t> TableData(uint32_t tag) const;
  std::vector<uint8_t> NameTable() const;

 private:
  FontFace(const FontRequest& request, std::shared_ptr<LoadedFace> face);

  FontRequest request_;
  std::shared_ptr<LoadedFace> face_;
  mutable std::unique_ptr<std::vector<KerningPair>> kerningPairs_;  // read on first use
};

// Builds a table tag from its four letters: FontTag("name").
constexpr uint32_t FontTag(const char (&letters)[5]) {
  return static_cast<uint32_t>(static_cast<uint8_t>(letters[0])) << 24 |
         static_cast<uint32_t>(static_cast<uint8_t>(letters[1])) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(letters[2])) << 8 |
         static_cast<uint32_t>(static_cast<uint8_t>(letters[3]));
}

}  // namespace penmoor
