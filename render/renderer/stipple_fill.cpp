// Stipple fill: blobs of varying size on a jittered grid, each drawn only
// when it lies wholly inside the region, all stamped as one fill.
#include <vector>

#include "model/geometry/random16.h"
#include "model/geometry/units.h"
#include "render/renderer/banded_edge_index.h"
#include "render/renderer/blob_path.h"
#include "render/renderer/hatch_fill.h"
#include "render/renderer/renderer.h"
#include "render/renderer/stamper.h"

namespace penmoor {
namespace {

// Twips: a grid of 120, points jittered by 60, dots of radius about 20.
inline constexpr int32_t kGridSpacing = 120;
inline constexpr int32_t kPointJitter = 60;
inline constexpr int32_t kDotRadius = 20;
inline constexpr int32_t kDotVariation = 20;
inline constexpr int32_t kMinDotRadius = 6;
// Blobs of radius 1.0 (16.16), so a scale of s makes the radius s twips.
inline constexpr int kBlobCount = 4;
inline constexpr int kBlobPoints = 4;
inline constexpr int32_t kBlobJitter = 0x4000;
// One fixed seed: every stipple fill uses the same four blob shapes.
inline constexpr int32_t kBlobSeed = 123456;
inline constexpr int32_t kBlobChoiceRange = 57;

// A dot kept inside the region: its blob, placed.
struct StippleDot {
  int blob;
  Matrix at;
};

// The dots of a run of rows, and for a scan converter their curves as
// the stamper takes them.
struct StippleRun {
  std::vector<StippleDot> dots;
  std::vector<Curve> curves;
};

// The dots of one grid row that lie wholly inside the region.
void LayOutStippleRow(const BandedEdgeIndex& index, const Path (&blobs)[kBlobCount], int32_t y, bool placeCopies,
                      StippleRun& run) {
  const Rect& area = index.Area();
  std::vector<Curve> placed;  // the blob's curves where it is tested
  for (int32_t x = GridStart(area.xmin, kGridSpacing); x <= area.xmax; x += kGridSpacing) {
    Point p{x, y};
    Random16 rng;
    Random16::SeedFromPoint(rng, p);
    Random16::JitterPoint(rng, p, kPointJitter);
    if (!index.ContainsPoint(p)) continue;
    const int32_t s = kDotRadius + Random16::NextSquared(rng, kDotVariation);
    if (s < kMinDotRadius) continue;
    const int blob = Random16::Next(rng, kBlobChoiceRange) & 3;
    Matrix at;
    Matrix::SetScale(s, s, at);
    at.tx = p.x;
    at.ty = p.y;
    placed.clear();
    PathCurveIterator it;
    Curve c;
    for (Path::BeginCurves(blobs[blob], it); PathCurveIterator::Next(it, c);) {
      Curve::Transform(c, at, c);
      placed.push_back(c);
    }
    if (index.ClassifyCurves(placed) != kInside) continue;
    if (placeCopies)
      Stamper::PlaceCopy(blobs[blob], at, run.curves);
    else
      run.dots.push_back({blob, at});
  }
}

}  // namespace

void FillStippleHatch(CRenderer& renderer, const Path* path, Loop* loop, const FillStyle& fill) {
  FillHatchBackground(renderer, path, loop, fill);
  BandedEdgeIndex index;
  index.Init(loop, path, kGridSpacing, renderer.drawingClip, nullptr);
  const Rect& area = index.Area();
  if (Rect::IsEmpty(area)) return;
  Random16 shapes;
  Random16::SeedFromInt(shapes, kBlobSeed);
  Path blobs[kBlobCount];
  for (int k = kBlobCount - 1; k >= 0; --k) {
    MakeBlobPath(blobs[k], shapes, kFixedOne, kBlobPoints, kBlobJitter);
  }
  const int32_t top = GridStart(area.ymin, kGridSpacing);
  const int32_t rows = GridRows(area.ymin, area.ymax, kGridSpacing);
  const SharedPlan plan = PlanRowRuns(renderer.scanConverter, rows);
  Stamper stamper(renderer, fill);
  std::vector<StippleRun> runs(plan.chunks);
  auto layOut = [&](unsigned run, int32_t first, int32_t last) {
    for (int32_t k = first; k < last; ++k)
      LayOutStippleRow(index, blobs, top + k * kGridSpacing, stamper.Collects(), runs[run]);
  };
  if (stamper.Collects() && plan.chunks > 1) {
    // The dots' edges are built where the dots are laid out.
    stamper.StampRuns(plan, [&](unsigned run) -> const std::vector<Curve>& {
      layOut(run, RunFirstRow(plan, rows, run), RunFirstRow(plan, rows, run + 1));
      return runs[run].curves;
    });
  } else {
    LayOutRowRuns(plan, rows, layOut);
    for (const StippleRun& run : runs) {
      stamper.StampPlaced(run.curves);
      for (const StippleDot& dot : run.dots) stamper.Stamp(blobs[dot.blob], dot.at);
    }
  }
  stamper.End();
}

}  // namespace penmoor
