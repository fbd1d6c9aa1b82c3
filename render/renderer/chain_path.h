// ChainPath: a chain of curves (twips) collected into paths for
// DrawStyledPath, cut into pieces of bounded size: a device's polygon
// calls and the path's entry limit both stay in reach, however long the
// chain.
#pragma once

#include <cstdint>

#include "model/geometry/curve.h"
#include "model/geometry/path.h"
#include "model/planar/styles.h"
#include "render/renderer/renderer.h"

namespace penmoor {

// A straight piece weighs 1 and a curve 8 (a device flattens it into
// about that many segments); past this weight the piece is drawn.
inline constexpr int32_t kChainPieceWeight = 800;
inline constexpr int32_t kCurveWeight = 8;

class ChainPath {
 public:
  ChainPath(CRenderer& renderer, const LineStyle& line) : renderer_(renderer), line_(line) {}
  ChainPath(const ChainPath&) = delete;
  ChainPath& operator=(const ChainPath&) = delete;

  void Add(const Curve& twips);
  // Draws what is left.
  void Finish();

 private:
  void Draw();

  CRenderer& renderer_;
  LineStyle line_;
  Path path_;
  int32_t weight_ = 0;
};

}  // namespace penmoor
