// The fill and line tables of a map: look-up with append, read-back,
// and the remapping of indices from one map's tables to another's.
#include <cstddef>
#include <cstdint>

#include "model/geometry/mem.h"
#include "model/planar/planar_map.h"

namespace penmoor {

namespace {

template <class Style>
using StylesEqual = bool (*)(const Style&, const Style&);

// Makes room for at least one more entry, never beyond maxEntries; 0 or -1.
template <class Style>
int GrowTable(StyleTable<Style>& table, uint16_t maxEntries) {
  uint16_t capacity = GrownCapacity(table.count, maxEntries);
  void* items = table.items;
  if (MemResize(std::size_t{capacity} * sizeof(Style), items) != 0) return -1;
  table.items = static_cast<Style*>(items);
  table.capacity = capacity;
  return 0;
}

// The index of an entry equal to style, appended when none exists; 0 when
// the table is full (count + 1 would reach limit) or memory runs out.
template <class Style>
uint16_t FindOrAdd(StyleTable<Style>& table, const Style& style, StylesEqual<Style> equal,
                   uint16_t limit) {
  // The current stroke style is looked up over and over: try it first.
  if (table.lastHit && equal(table.items[table.lastHit - 1], style)) return table.lastHit;
  for (uint16_t index = 1; index <= table.count; ++index) {
    if (equal(table.items[index - 1], style)) {
      table.lastHit = index;
      return index;
    }
  }
  if (table.count + 1 >= limit) return 0;
  if (table.count == table.capacity && GrowTable(table, limit - 1) != 0) return 0;
  table.items[table.count++] = style;
  table.lastHit = table.count;
  return table.count;
}

// The entry for the index's low bits; all zeros for none, markers and
// anything beyond the table.
template <class Style>
void GetEntry(const StyleTable<Style>& table, uint16_t index, Style& out) {
  uint16_t entry = index & kStyleIndexMask;
  if (entry == 0 || entry > table.count) {
    out = Style{};
    return;
  }
  out = table.items[entry - 1];
}

bool PassesRemapUnchanged(uint16_t index) {
  uint16_t entry = index & kStyleIndexMask;
  return entry == 0 || entry >= kFirstStyleMarker;
}

uint16_t WithSelection(uint16_t from, uint16_t entry) {
  return static_cast<uint16_t>((from & kStyleSelectedBit) | entry);
}

}  // namespace

uint16_t FindOrAddFillStyle(PlanarMap& map, const FillStyle& style) {
  if (style.colour == 0) return 0;
  return FindOrAdd(map.fills, style, FillStylesEqual, kFillTableLimit);
}

uint16_t FindOrAddLineStyle(PlanarMap& map, const LineStyle& style) {
  if (style.colour == 0 || style.width == 0) return 0;
  // The render mode belongs to a renderer's copy, never to the table.
  LineStyle stored = style;
  stored.renderMode = 0;
  return FindOrAdd(map.lines, stored, LineStylesEqual, kLineTableLimit);
}

void GetFillStyle(const PlanarMap& map, uint16_t index, FillStyle& out) {
  GetEntry(map.fills, index, out);
}

void GetLineStyle(const PlanarMap& map, uint16_t index, LineStyle& out) {
  GetEntry(map.lines, index, out);
}

uint16_t RemapFillStyle(const PlanarMap& source, uint16_t index, PlanarMap& target) {
  if (PassesRemapUnchanged(index)) return index;
  FillStyle style;
  GetFillStyle(source, index, style);
  return WithSelection(index, FindOrAddFillStyle(target, style));
}

uint16_t RemapLineStyle(const PlanarMap& source, uint16_t index, PlanarMap& target) {
  if (PassesRemapUnchanged(index)) return index;
  LineStyle style;
  GetLineStyle(source, index, style);
  return WithSelection(index, FindOrAddLineStyle(target, style));
}

void CopyEdgeStyles(const Edge& from, Edge& to) {
  to.line = from.line;
  for (int side = 0; side < 2; ++side) {
    to.half[side].fill = from.half[side].fill;
    to.half[side].region = from.half[side].region;
  }
}

void CopyEdgeStylesAcross(const PlanarMap& sourceMap, const Edge& sourceEdge, PlanarMap& targetMap,
                          Edge& targetEdge) {
  targetEdge.line = RemapLineStyle(sourceMap, sourceEdge.line, targetMap);
  for (int side = 0; side < 2; ++side) {
    targetEdge.half[side].fill = RemapFillStyle(sourceMap, sourceEdge.half[side].fill, targetMap);
  }
}

}  // namespace penmoor
