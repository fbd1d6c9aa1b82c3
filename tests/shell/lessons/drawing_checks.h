// What the generated lessons and clip art are checked for: their texts,
// filled regions, curves and bounds.
#pragma once

#include <string>
#include <vector>

#include "model/geometry/rect.h"
#include "model/objects/pic_obj.h"
#include "model/planar/planar_map.h"
#include "model/planar/styles.h"
#include "model/text/pic_text.h"
#include "tests/support/planar_fixtures.h"

namespace penmoor {

// These helpers walk an object's children or a map's edges to collect texts and bounds and to
// answer yes-or-no questions about a drawing. Children are linked from backmost through front, and
// only direct children are visited, so a text nested deeper is not found. None of them loads a
// page, so the caller must have done that.
inline std::vector<const CPicText*> TextsOf(const CPicObj& root) {
  std::vector<const CPicText*> texts;
  for (const CPicObj* c = root.backmost; c != nullptr; c = c->front) {
    if (const auto* text = dynamic_cast<const CPicText*>(c)) texts.push_back(text);
  }
  return texts;
}

inline std::string AllText(const CPicObj& root) {
  std::string all;
  for (const CPicText* text : TextsOf(root)) {
    std::string s;
    text->GetText(s, false);
    all += s + "\n";
  }
  return all;
}

inline bool HasFilledRegion(const PlanarMap& map) {
  for (const Edge* e : MapEdges(map)) {
    // An edge has a fill on either side, and one of the two is enough.
    if (HasStyle(e->half[0].fill) || HasStyle(e->half[1].fill)) return true;
  }
  return false;
}

inline bool HasCurvedStroke(const PlanarMap& map) {
  for (const Edge* e : MapEdges(map)) {
    // A curve without a line style does not count, as it may merely bound a fill.
    if (HasStyle(e->line) && !e->curve.isLine) return true;
  }
  return false;
}

inline Rect BoundsOf(const CPicObj& object) {
  Rect r;
  Rect::SetEmpty(r);
  object.GetBounds(r, false);
  return r;
}

inline bool Inside(const Rect& inner, const Rect& outer) {
  return inner.xmin >= outer.xmin && inner.xmax <= outer.xmax && inner.ymin >= outer.ymin &&
         inner.ymax <= outer.ymax;
}

inline bool Overlap(const Rect& a, const Rect& b) {
  // Strict comparisons let boxes touch: with one ending at 10 and the next starting at 10, 10 < 10
  // is false.
  return a.xmin < b.xmax && b.xmin < a.xmax && a.ymin < b.ymax && b.ymin < a.ymax;
}

}  // namespace penmoor
