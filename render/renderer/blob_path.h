// Blobs: small irregular round shapes for stippled lines and fills.
#pragma once

#include <cstdint>

#include "model/geometry/path.h"
#include "model/geometry/random16.h"

namespace penmoor {

// A smooth closed blob of quadratic curves around (0, 0): points on a
// circle of the radius, each jittered, joined through the midpoints
// between neighbours with the points themselves as controls.
void MakeBlobPath(Path& path, Random16& rng, int32_t radius, int points, int32_t jitter);

}  // namespace penmoor
