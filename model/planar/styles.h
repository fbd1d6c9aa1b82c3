// Fill and line styles of a planar map, and the per-map tables that hold
// them. Edges and half-edges refer to styles by 1-based table index: the
// low 15 bits name the entry (0 = none), bit 15 marks it selected.
#pragma once

#include <cstdint>

#include "model/geometry/matrix.h"

namespace penmoor {

// The mode a renderer draws its working copy of a style in.
using RenderMode = int16_t;

inline constexpr uint16_t kStyleSelectedBit = 0x8000;
inline constexpr uint16_t kStyleIndexMask = 0x7FFF;
// Whether an index names a style (a table entry or a marker), whatever
// its selection bit.
inline constexpr bool HasStyle(uint16_t index) { return (index & kStyleIndexMask) != 0; }
// Index values from here on are markers, never table entries.
inline constexpr uint16_t kFirstStyleMarker = 0x7FF0;
// An area painted with it loses its fill once the stroke is merged.
inline constexpr uint16_t EraseFillMarker = 0x7FF0;
// The part of a temporary map to be cleared by clipping.
inline constexpr uint16_t ClipFillMarker = 0x7FF1;

enum FillKind : uint8_t {
  kFillSolid = 0,
  kFillLinearGradient = 1,
  kFillRadialGradient = 2,
  kFillPeakedGradient = 3,
  kFillRaggedCrossHatch = 4,
  kFillDiagonalLines = 5,
  kFillCrossHatchLines = 6,
  kFillStipple = 7,
};

enum LineKind : uint8_t {
  kLineSolid = 0,
  kLineDashed = 1,
  kLineDotted = 2,
  kLineRagged = 3,
  kLineStipple = 4,
  kLineHatched = 5,
};

// Colours: 0xFF000000 | B << 16 | G << 8 | R; 0 = no colour.
struct FillStyle {
  uint8_t kind;
  uint8_t flags;
  uint32_t colour;
  RenderMode renderMode;
  // For kinds other than solid:
  uint32_t secondColour;
  Matrix matrix;  // places the gradient or pattern
  int16_t params[4];
};

inline constexpr uint8_t kLineBreakAtCorners = 0x02;

struct LineStyle {
  uint8_t kind;
  uint8_t flags;
  uint32_t colour;
  int16_t width;  // twips; 0 = no line
  RenderMode renderMode;  // takes no part in comparison and is not stored
  // Dashed: dash, gap; Dotted: dot space; Ragged: pattern, wave height,
  // wave length; Stipple: dot size, variation, density; Hatched:
  // thickness, space, rotate, jiggle, curve, length.
  int16_t params[6];
};

// Entries are numbered from 1 and never removed while the map lives.
template <class Style>
struct StyleTable {
  Style* items;
  uint16_t count;
  uint16_t lastHit;   // 0 = none
  uint16_t capacity;  // entries items has room for
};

// Both tables stay below 64 KB: at most 1364 fill styles, 2729 line styles.
inline constexpr uint16_t kFillTableLimit = 1365;
inline constexpr uint16_t kLineTableLimit = 2730;

bool FillStylesEqual(const FillStyle& a, const FillStyle& b);
bool LineStylesEqual(const LineStyle& a, const LineStyle& b);
// Half the painted extent of a line in twips.
int GetLineHalfWidth(const LineStyle& style);
// Orders strokes by width, then colour, selected ones first.
uint32_t LineStyleSortKey(const LineStyle& style, bool selected);

}  // namespace penmoor
