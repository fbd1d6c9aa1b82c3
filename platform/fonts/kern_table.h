// The TrueType "kern" table (the version 0 layout): horizontal format 0
// subtables of glyph pairs. The table comes from the font file, so every
// count and length is checked against the bytes there are.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace penmoor {

struct GlyphKerning {
  uint16_t left;   // glyph indices
  uint16_t right;
  int32_t amount;  // font units
};

// The pairs, sorted by left then right glyph, with the values of several
// subtables summed (an override subtable replaces instead). Pairs whose
// value comes to 0 are left out. A damaged table gives the pairs read
// before the damage.
std::vector<GlyphKerning> ReadKernTable(const uint8_t* data, std::size_t size);

}  // namespace penmoor
