// Motifs: small filled drawings of curved outlines, each an object of its
// own in front of the page, as a person drags them out of clip art.
#pragma once

#include <cstdint>

#include "model/geometry/point.h"
#include "model/objects/pic_shape.h"

namespace penmoor {

enum class MotifKind : uint8_t {
  kBall,     // a ball with a highlight
  kLeaf,     // a pointed leaf with its vein
  kHeart,
  kFish,     // body, tail and eye
  kStar,     // five curved points
  kFlower,   // six round petals about a centre
  kCloud,    // a scalloped cloud
  kBalloon,  // a balloon on a curling string
};

struct Motif {
  MotifKind kind;
  uint32_t fill;  // the main colour
};

// Draws the motif centred on the page point, about 2 x size across, as a
// new shape in front of root's other objects. Throws std::runtime_error
// when a part cannot be drawn.
void PlaceMotif(CPicShape& root, const Motif& motif, Point centre, int32_t size);

}  // namespace penmoor
