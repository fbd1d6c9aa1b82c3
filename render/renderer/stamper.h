// Stamper: many copies of a small closed path (a dot, a blob) drawn as
// one fill. With a scan converter all copies are one non-zero chain of
// one pass, so overlapping stamps fill once; without one each copy is a
// path of its own.
#pragma once

#include "model/geometry/matrix.h"
#include "model/geometry/path.h"
#include "model/planar/styles.h"

namespace penmoor {

class CRenderer;
class CScanConverter;

class Stamper {
 public:
  // The fill's colour and mode, filled solid.
  Stamper(CRenderer& renderer, const FillStyle& fill);
  Stamper(const Stamper&) = delete;
  Stamper& operator=(const Stamper&) = delete;

  // One copy of shape placed by m; a shape of fewer than 3 entries
  // encloses nothing and is ignored.
  void Stamp(const Path& shape, const Matrix& m);
  void End();

 private:
  CRenderer& renderer_;
  CScanConverter* converter_;
  FillStyle fill_;
};

}  // namespace penmoor
