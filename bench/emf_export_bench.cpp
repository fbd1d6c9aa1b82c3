// Export of a dense page as an enhanced metafile: the grid page of
// 50,000 edges written by our writer (the renderer on a recording
// context, then the file), beside libEMF drawing the same cells as
// polygons into a file. The bytes written are counters.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/bench_documents.h"
#include "bench/libemf_polygons.h"
#include "model/geometry/fixed.h"
#include "render/interchange/metafile_writer.h"

namespace penmoor {
namespace {

constexpr int64_t kEdges = 50000;
constexpr int32_t kHimetricPerTwip16 = 115598;

// The grid's cells as they lie in the frame, coloured as the grid's two
// fills (COLORREF is the style colour's low three bytes).
std::vector<BenchPolygon> GridPolygons(const Rect& frameBounds, int32_t frameWidth, int32_t frameHeight) {
  const int cells = CellsForEdges(kEdges);
  const int32_t spacing = GridSpacing(cells);
  const auto fx = [&](int64_t twips) {
    return static_cast<int32_t>((twips - frameBounds.xmin) * frameWidth / (frameBounds.xmax - frameBounds.xmin));
  };
  const auto fy = [&](int64_t twips) {
    return static_cast<int32_t>((twips - frameBounds.ymin) * frameHeight / (frameBounds.ymax - frameBounds.ymin));
  };
  std::vector<BenchPolygon> polygons;
  for (int row = 0; row < cells; ++row)
    for (int column = 0; column < cells; ++column) {
      const int64_t x = kGridOrigin.x + int64_t{column} * spacing, y = kGridOrigin.y + int64_t{row} * spacing;
      polygons.push_back({{fx(x), fy(y), fx(x + spacing), fy(y), fx(x + spacing), fy(y + spacing), fx(x), fy(y + spacing)},
                          (row + column) % 2 ? 0x00C0FFu : 0xFFC000u});
    }
  return polygons;
}

void BM_ExportGridPageAsEmf(benchmark::State& state) {
  CPicShape page;
  FillWithGrid(page, kEdges, 0);
  const std::string path = (std::filesystem::temp_directory_path() / "emf_export_bench_ours.emf").string();
  for (auto _ : state) {
    if (!WriteEnhMetaFile(path, page, "Penmoor")) state.SkipWithError("the file was not written");
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
  state.counters["edges"] = static_cast<double>(page.map.edgeCount);
}
BENCHMARK(BM_ExportGridPageAsEmf)->Unit(benchmark::kMillisecond);

void BM_LibEmfSameCellsAsPolygons(benchmark::State& state) {
  CPicShape page;
  FillWithGrid(page, kEdges, 0);
  Rect bounds;
  Rect::SetEmpty(bounds);
  page.GetBounds(bounds, false);
  Rect::Inset(-20, bounds);
  const int32_t width = FixMul(kHimetricPerTwip16, bounds.xmax - bounds.xmin, 16);
  const int32_t height = FixMul(kHimetricPerTwip16, bounds.ymax - bounds.ymin, 16);
  const std::vector<BenchPolygon> polygons = GridPolygons(bounds, width, height);
  const std::string path = (std::filesystem::temp_directory_path() / "emf_export_bench_libemf.emf").string();
  for (auto _ : state) {
    if (!WriteLibEmfPolygons(path, polygons, width, height)) state.SkipWithError("libEMF failed");
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
  state.counters["polygons"] = static_cast<double>(polygons.size());
}
BENCHMARK(BM_LibEmfSameCellsAsPolygons)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penmoor
