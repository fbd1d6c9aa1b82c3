// ChainPath: chains drawn in pieces of bounded weight.
#include "render/renderer/chain_path.h"

namespace penmoor {

void ChainPath::Add(const Curve& twips) {
  Path::AppendCurve(path_, twips);
  weight_ += twips.isLine ? 1 : kCurveWeight;
  if (weight_ <= kChainPieceWeight) return;
  Draw();
  Path::AppendPoint(path_, twips.end);  // the next piece goes on from here
}

void ChainPath::Finish() {
  if (path_.count > 1) Draw();
  Path::Clear(path_);
}

void ChainPath::Draw() {
  renderer_.DrawStyledPath(path_, &line_, nullptr);
  path_.count = 0;
  weight_ = 0;
}

}  // namespace penmoor
