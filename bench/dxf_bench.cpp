// DXF import of 100,000 LINE entities and export of the grid page of
// 50,000 edges, each beside dxflib on the same data: dxflib reads the
// same file into its callbacks, and writes the same polylines our export
// wrote. The entities and bytes are counters.
#include <benchmark/benchmark.h>

#include <dl_creationadapter.h>
#include <dl_dxf.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "bench/bench_documents.h"
#include "render/interchange/dxf_export.h"
#include "render/interchange/dxf_import.h"
#include "render/interchange/dxf_reader.h"

namespace penmoor {
namespace {

// Four timings that pair up by shared data. Both readers take one generated file, written by
// LinesFile at its first call. Both writers start from the same grid page; the dxflib one first
// runs our export and reads the result back, so that dxflib is handed the polylines our export
// produced. That preparation stays outside the timed loops.
constexpr int kLines = 100000;
constexpr int64_t kEdges = 50000;

std::filesystem::path TempFile(const char* name) { return std::filesystem::temp_directory_path() / name; }

// Short diagonals, one in each cell of a square grid, none touching.
const std::filesystem::path& LinesFile() {
  // The static runs the lambda once per process. Its stream is closed as the lambda returns, so
  // the file is complete before a caller opens it.
  static const std::filesystem::path path = [] {
    const std::filesystem::path p = TempFile("dxf_bench_lines.dxf");
    std::ofstream out(p, std::ios::binary);
    // The smallest side whose square holds kLines: 317 * 317 = 100,489, but 316 * 316 = 99,856.
    // The last line, i = 99,999, lands in column 144 of row 315.
    const int side = 317;
    out << "0\r\nSECTION\r\n2\r\nHEADER\r\n9\r\n$EXTMIN\r\n10\r\n0\r\n20\r\n0\r\n9\r\n$EXTMAX\r\n10\r\n" << side * 10
        << "\r\n20\r\n" << side * 10 << "\r\n0\r\nENDSEC\r\n0\r\nSECTION\r\n2\r\nENTITIES\r\n";
    for (int i = 0; i < kLines; ++i) {
      const int x = (i % side) * 10, y = (i / side) * 10;
      // Colours (group 62) run from 1 to 255, keeping off 0 and 256, which DXF reserves for
      // by-block and by-layer. Within its 10-unit cell a line goes from (1, 1) to (8, 7), clear of
      // its neighbours.
      out << "0\r\nLINE\r\n8\r\n0\r\n62\r\n" << 1 + i % 255 << "\r\n10\r\n" << x + 1 << "\r\n20\r\n" << y + 1
          << "\r\n11\r\n" << x + 8 << "\r\n21\r\n" << y + 7 << "\r\n";
    }
    out << "0\r\nENDSEC\r\n0\r\nEOF\r\n";
    return p;
  }();
  return path;
}

void BM_ImportDxfLines(benchmark::State& state) {
  std::FILE* stream = std::fopen(LinesFile().c_str(), "rb");
  for (auto _ : state) {
    CPicShape* root = new CPicShape();
    const Point origin{0, 0};
    if (ImportDxfFile(stream, root, &origin).status != 0) state.SkipWithError("not read");
    // Counted in the root's frontmost child, since the imported edges are looked for there and not
    // in the root's own map.
    state.counters["edges"] = static_cast<double>(dynamic_cast<CPicShape*>(root->frontmost)->map.edgeCount);
    root->Delete();
  }
  std::fclose(stream);
}
BENCHMARK(BM_ImportDxfLines)->Unit(benchmark::kMillisecond);

// Only reading: dxflib hands each entity to its callbacks.
class LineCounter : public DL_CreationAdapter {
 public:
  void addLine(const DL_LineData&) override { ++lines; }
  int64_t lines = 0;
};

void BM_DxflibReadsTheSameLines(benchmark::State& state) {
  const std::string path = LinesFile().string();
  for (auto _ : state) {
    DL_Dxf dxf;
    // New on each pass, so the figure is one read's lines and not a running total.
    LineCounter counter;
    if (!dxf.in(path, &counter)) state.SkipWithError("dxflib did not read the file");
    state.counters["lines"] = static_cast<double>(counter.lines);
  }
}
BENCHMARK(BM_DxflibReadsTheSameLines)->Unit(benchmark::kMillisecond);

void BM_ExportGridPageAsDxf(benchmark::State& state) {
  CPicShape page;
  FillWithGrid(page, kEdges, 0);
  const std::string path = TempFile("dxf_bench_ours.dxf").string();
  for (auto _ : state) {
    if (!ExportDxfFile(path, page)) state.SkipWithError("the file was not written");
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
  state.counters["edges"] = static_cast<double>(page.map.edgeCount);
}
BENCHMARK(BM_ExportGridPageAsDxf)->Unit(benchmark::kMillisecond);

void BM_DxflibWritesTheSamePolylines(benchmark::State& state) {
  CPicShape page;
  FillWithGrid(page, kEdges, 0);
  const std::string ours = TempFile("dxf_bench_ours.dxf").string();
  // Exported here, not borrowed from BM_ExportGridPageAsDxf, so this benchmark also works when a
  // filter runs it alone.
  if (!ExportDxfFile(ours, page)) return state.SkipWithError("the file was not written");
  std::FILE* stream = std::fopen(ours.c_str(), "rb");
  const DxfDocument written = ReadDxfFile(stream);
  std::fclose(stream);
  const std::string path = TempFile("dxf_bench_dxflib.dxf").string();
  for (auto _ : state) {
    DL_Dxf dxf;
    const std::unique_ptr<DL_WriterA> dw(dxf.out(path.c_str(), DL_Codes::AC1009));
    if (!dw) return state.SkipWithError("dxflib could not open the file");
    dxf.writeHeader(*dw);
    // writeHeader leaves its section open, so it has to be ended before the entities section
    // starts.
    dw->sectionEnd();
    dw->sectionEntities();
    for (const DxfEntity& e : written.entities) {
      dxf.writePolyline(*dw, DL_PolylineData(static_cast<int>(e.vertices.size()), 0, 0, 0),
                        DL_Attributes("0", e.colour, -1, "CONTINUOUS", 1.0));
      for (const DxfVertex& v : e.vertices) dxf.writeVertex(*dw, DL_VertexData(v.x, v.y, 0, 0));
      dxf.writePolylineEnd(*dw);
    }
    dw->sectionEnd();
    dw->dxfEOF();
    dw->close();
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
  state.counters["polylines"] = static_cast<double>(written.entities.size());
}
BENCHMARK(BM_DxflibWritesTheSamePolylines)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penmoor
