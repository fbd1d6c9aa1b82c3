// Enhanced-metafile import of a 100,000-record picture of polygons and
// polylines built in code, beside libemf2svg converting the same bytes to
// SVG (a reader that draws nothing but text, so its time is the floor
// of reading and walking the records).
#include <benchmark/benchmark.h>
#include <emf2svg.h>

#include <cstdlib>

#include "model/objects/pic_shape.h"
#include "platform/metafile/enh_metafile.h"
#include "platform/metafile/metafile_builder.h"
#include "render/interchange/emf_import.h"

namespace penmoor {
namespace {

constexpr int kDrawingRecords = 100000;
constexpr int kColumns = 400;
constexpr int32_t kCell = 50;  // 0.5 mm cells

// Alternating filled quadrilaterals and open four-point polylines on a
// grid, a pen and a brush selected every hundred records.
const std::vector<uint8_t>& ManyRecords() {
  static const std::vector<uint8_t> bytes = [] {
    const int rows = kDrawingRecords / kColumns;
    EmfBuilder b({0, 0, kColumns * kCell, rows * kCell});
    b.CreatePen(1, PS_SOLID, 2, 0x202020).CreateBrush(2, BS_SOLID, 0x3366CC).CreateBrush(3, BS_SOLID, 0xCC6633);
    b.Record(EMR_SELECTOBJECT, {1});
    for (int i = 0; i < kDrawingRecords; ++i) {
      const int32_t x = (i % kColumns) * kCell, y = (i / kColumns) * kCell;
      if (i % 100 == 0) b.Record(EMR_SELECTOBJECT, {2 + (i / 100) % 2});
      const Point quad[] = {{x + 5, y + 5}, {x + 40, y + 8}, {x + 44, y + 42}, {x + 7, y + 38}};
      b.Poly(i % 2 == 0 ? EMR_POLYGON16 : EMR_POLYLINE16, quad);
    }
    return b.Finish();
  }();
  return bytes;
}

void BM_ImportEnhMetaFile(benchmark::State& state) {
  const std::vector<uint8_t>& bytes = ManyRecords();
  for (auto _ : state) {
    std::optional<EnhMetaFile> file = EnhMetaFile::FromBytes(bytes);
    const RECTL32& f = file->Header().rclFrame;
    auto* root = new CPicShape();
    ImportEnhMetaFile(*file, *root, {0, f.right * 567 / 1000, 0, f.bottom * 567 / 1000},
                      RECT{f.left, f.top, f.right, f.bottom});
    benchmark::DoNotOptimize(root->frontmost);
    state.PauseTiming();
    root->Delete();
    state.ResumeTiming();
  }
  state.counters["records"] = kDrawingRecords;
  state.SetItemsProcessed(state.iterations() * kDrawingRecords);
}
BENCHMARK(BM_ImportEnhMetaFile)->Unit(benchmark::kMillisecond);

void BM_Emf2SvgConvert(benchmark::State& state) {
  std::vector<char> bytes(ManyRecords().begin(), ManyRecords().end());
  generatorOptions options{};
  options.nameSpace = const_cast<char*>("svg");
  options.svgDelimiter = true;
  options.imgWidth = 4000;
  options.imgHeight = 2500;
  for (auto _ : state) {
    char* svg = nullptr;
    size_t length = 0;
    if (!emf2svg(bytes.data(), bytes.size(), &svg, &length, &options)) state.SkipWithError("emf2svg failed");
    benchmark::DoNotOptimize(svg);
    std::free(svg);
  }
  state.SetItemsProcessed(state.iterations() * kDrawingRecords);
}
BENCHMARK(BM_Emf2SvgConvert)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penmoor
