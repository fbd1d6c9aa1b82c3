#include "model/objects/map_merge_batch.h"

#include "model/planar/map_ops.h"

namespace penmoor {
namespace {

// Below this a piece is small enough to batch.
constexpr uint32_t kSmallPieceEdges = 20;
// A piece above this goes straight in: batching it would save little.
constexpr uint32_t kLargePieceEdges = 35;
// A target above this is worth sparing small merges; a batch above it
// is flushed before it grows costly itself.
constexpr uint32_t kLargeMapEdges = 150;

int MergeAndNormalize(PlanarMap& source, PlanarMap& target) {
  if (MergePlanarMap(source, target, kMergePaste) != 0) return -1;
  return NormalizePlanarMap(target);
}

}  // namespace

MapMergeBatch::~MapMergeBatch() {
  if (active_) FreePlanarMapContents(temporary_);
}

int MapMergeBatch::Start() {
  if (InitPlanarMap(temporary_, nullptr) != 0) return -1;
  active_ = true;
  return 0;
}

int MapMergeBatch::Add(PlanarMap& piece) {
  if (active_ && (piece.edgeCount > kLargePieceEdges || temporary_.edgeCount > kLargeMapEdges)) {
    if (Flush() != 0) return -1;
  }
  if (!active_ && piece.edgeCount < kSmallPieceEdges && target_.edgeCount > kLargeMapEdges) {
    if (Start() != 0) return -1;
  }
  return MergeAndNormalize(piece, active_ ? temporary_ : target_);
}

int MapMergeBatch::Flush() {
  if (!active_) return 0;
  if (NormalizePlanarMap(temporary_) != 0) return -1;
  if (MergePlanarMap(temporary_, target_, kMergePaste) != 0) return -1;
  FreePlanarMapContents(temporary_);
  active_ = false;
  return NormalizePlanarMap(target_);
}

}  // namespace penmoor
