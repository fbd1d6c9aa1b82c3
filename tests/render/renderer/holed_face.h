// A face with a square hole, as a loop of a planar map: the region that
// special fills over loops are checked on.
#pragma once

#include "model/planar/loops.h"
#include "tests/render/renderer/shape_fixture.h"

namespace penmoor {

class HoledFaceTest : public ShapeFixture {
 protected:
  Loop* OuterFace() {
    const uint16_t red = SolidFill(map, kRed);
    Square(0, 0, 1000, 1000, 0, red);
    Stroke(ClockwiseSquare(300, 300, 700, 700), {0, red, 0});
    for (Loop* loop : MapLoops(map)) {
      if (IsOuter(*loop) && loop->fill == red && loop->firstChild) return loop;
    }
    return nullptr;
  }
};

}  // namespace penmoor
