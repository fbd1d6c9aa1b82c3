// CTextToShapeRenderer: the back end that turns text into shapes. Every
// run a text draws through it becomes filled faces in the target planar
// map, one glyph at a time, in the text's colour; everything else a text
// draws (its frame, box and placeholders) is dropped.
#pragma once

#include <cstdint>

#include "model/geometry/path.h"
#include "model/geometry/point.h"
#include "model/planar/planar_map.h"
#include "model/text/text_style.h"
#include "render/renderer/renderer.h"

namespace penmoor {

class CTextToShapeRenderer : public CRenderer {
 public:
  // target: the map of the shape that receives the text, in twips << 8 of
  // the renderer's device space.
  explicit CTextToShapeRenderer(PlanarMap& target);

  void DrawPath(const Path&, const LineStyle*, const FillStyle*) override {}
  // False when some character had no outline or the map could not take
  // a glyph; the others are converted.
  bool DrawText(int count, const Point& origin, const char* bytes, const int32_t* advances,
                const TextStyle& style) override;

  // Some character of some run could not be converted.
  bool failed = false;

 private:
  PlanarMap& target_;
};

}  // namespace penmoor
