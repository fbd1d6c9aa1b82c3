// The linear part that undoes a matrix exactly in 16.16: Invert's
// truncated entries leave Concat(m, inverse) a unit or two off the
// identity for most angles, which would leave a turned object still
// reporting a transformation.
#pragma once

#include <vector>

#include "model/geometry/matrix.h"

namespace penmoor {

// A linear matrix (no translation) t with the linear part of
// Concat(m, t) the identity; the nearest there is when no 16.16 matrix
// reaches it exactly.
Matrix ExactLinearInverse(const Matrix& m);

// The linear transforms that, applied one after the other (each by
// Concat), take m's linear part exactly to the identity: a second one
// mends what the lattice of 16.16 products lets the first miss.
std::vector<Matrix> LinearUndoSteps(const Matrix& m);

// The linear part of m is the identity (a move alone is no
// transformation).
bool HasLinearTransform(const Matrix& m);

}  // namespace penmoor
