// Stamper: many copies of a small closed path (a dot, a blob) drawn as
// one fill. With a scan converter all copies are one non-zero chain of
// one pass, so overlapping stamps fill once, collected and handed to it
// together at End (it may build them on several threads); without one
// each copy is a path of its own.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "model/geometry/curve.h"
#include "model/geometry/matrix.h"
#include "model/geometry/path.h"
#include "model/planar/styles.h"
#include "render/raster/shared_work.h"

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
  // Whether copies are collected for a scan converter, so StampPlaced works.
  bool Collects() const { return converter_ != nullptr; }
  // Copies already placed by PlaceCopy, one after another.
  void StampPlaced(std::span<const Curve> curves);
  // Runs of copies placed on the plan's threads by layOut(run), which
  // returns them, and built there, as StampPlaced of each in turn would
  // draw them. Only when Collects().
  void StampRuns(const SharedPlan& plan, const std::function<const std::vector<Curve>&(unsigned)>& layOut);
  // Adds the curves of shape placed by m as Stamp draws them: each
  // starting where the one before it ended.
  static void PlaceCopy(const Path& shape, const Matrix& m, std::vector<Curve>& out);
  // Draws the copies collected: they are in the renderer's current
  // units, so this comes before it changes them.
  void End();

 private:
  CRenderer& renderer_;
  CScanConverter* converter_;
  FillStyle fill_;
  std::vector<Curve> curves_;  // with a scan converter, until End
};

}  // namespace penmoor
