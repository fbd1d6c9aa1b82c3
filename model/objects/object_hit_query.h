// ObjectHitQuery: one hit test, built by the view and passed down the tree.
#pragma once

#include <cstdint>

#include "model/geometry/point.h"

namespace penmoor {

class CPicObj;

struct ObjectHitQuery {
  int16_t outlinesOnly = 0;  // 1 when the view shows outlines only
  Point point{};             // document twips
  int32_t nearTolerance = 0;  // filled by the view
  int32_t tolerance = 0;      // document twips; what the object kinds test against
  int32_t flags = 0;          // passed through from the view's request
  CPicObj* hit = nullptr;     // null when nothing was hit
};

}  // namespace penmoor
