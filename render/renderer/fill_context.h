// FillContext: one gradient's bands clipped to the region they fill.
// Bands are made in the gradient's own space (the fill matrix places it)
// as edges with a band fill on either side. With a scan converter the
// region becomes the converter's clip region and the edges go to it
// together at End; without one they are collected in a temporary map that is cut
// by the region and drawn as a shape.
#pragma once

#include <memory>
#include <vector>

#include "model/geometry/curve.h"
#include "model/geometry/matrix.h"
#include "model/geometry/path.h"
#include "model/geometry/rect.h"
#include "model/planar/planar_map.h"
#include "model/planar/styles.h"
#include "render/renderer/renderer.h"
#include "render/raster/scan_converter.h"

namespace penmoor {

class CScanConverter;

class FillContext {
 public:
  // One of path and loop; a loop is filled with its holes.
  void Init(CRenderer& renderer, const Path* path, Loop* loop, const Matrix& fillMatrix);
  // The visible part of the region's bounds, in gradient space; empty
  // when nothing of it shows.
  void Bounds(Rect& out) const;
  // Limits what follows to the region and puts the renderer into
  // gradient space.
  void Begin();
  // A band boundary in gradient space; either side may have no fill.
  void AddBandEdge(const Curve& c, const FillStyle* left, const FillStyle* right);
  // Draws what was collected and restores the renderer.
  void End();
  // Whether the converter clips the bands: edges far outside the visible
  // area may then be simplified, since nothing beyond it is painted.
  bool ConverterClips() const { return converter_ != nullptr; }

 private:
  void SendRegionClip();
  void DrawCollectedBands();

  CRenderer* renderer_ = nullptr;
  CScanConverter* converter_ = nullptr;
  const Path* path_ = nullptr;
  Loop* loop_ = nullptr;
  Matrix matrix_;
  Matrix inverse_;
  RenderState saved_;
  // The bands in drawing map units, without a scan converter.
  std::unique_ptr<PlanarMap> bands_;
  // With one, the band edges until End, handed over together (the
  // converter may build them on several threads).
  std::vector<SidedCurve> sided_;
};

}  // namespace penmoor
