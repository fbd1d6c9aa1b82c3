// Illustrator import and export of 50,000 paths, beside Ghostscript
// running the same file through a procedure set of its operators (the
// floor of reading and drawing the file with another interpreter).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "model/objects/pic_shape.h"
#include "render/interchange/ai_export.h"
#include "render/interchange/ai_import.h"
#include "tests/platform/ui/scripted_prompts.h"
#include "tests/support/illustrator_procset.h"

namespace penmoor {
namespace {

constexpr int kPaths = 50000;
constexpr int kColumns = 250;

// Filled quadrilaterals and stroked three-point polylines on a grid of
// 10-point cells, colours changing every hundred paths.
const std::string& ManyPaths() {
  static const std::string file = [] {
    std::string out = "%!PS-Adobe-2.0\r\n%%EndSetup\r\n";
    for (int i = 0; i < kPaths; ++i) {
      const int x = (i % kColumns) * 10, y = (i / kColumns) * 10;
      if (i % 100 == 0) out += (i / 100) % 2 ? "0.2 0.4 0.8 0 k\r\n" : "0.5 g\r\n";
      const auto point = [&](int dx, int dy) { return std::to_string(x + dx) + " " + std::to_string(y + dy) + " "; };
      out += point(1, 1) + "m\r\n" + point(8, 1) + "L\r\n" + point(8, 8) + "L\r\n";
      out += i % 2 == 0 ? point(1, 8) + "L\r\nf\r\n" : "S\r\n";
    }
    return out + "%%Trailer\r\n";
  }();
  return file;
}

CPicShape* Imported() {
  std::string bytes = ManyPaths();
  std::FILE* stream = fmemopen(bytes.data(), bytes.size(), "rb");
  auto* root = new CPicShape();
  ImportIllustratorFile(stream, root, nullptr);
  std::fclose(stream);
  return root;
}

void BM_ImportIllustrator(benchmark::State& state) {
  ScriptedPrompts prompts;
  for (auto _ : state) {
    CPicShape* root = Imported();
    benchmark::DoNotOptimize(root->frontmost);
    state.PauseTiming();
    root->Delete();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kPaths);
}
BENCHMARK(BM_ImportIllustrator)->Unit(benchmark::kMillisecond);

void BM_ExportIllustrator(benchmark::State& state) {
  CPicShape* root = Imported();
  for (auto _ : state) {
    std::FILE* sink = std::fopen("/dev/null", "wb");
    ExportIllustratorFile(sink, *root);
    std::fclose(sink);
  }
  root->Delete();
  state.SetItemsProcessed(state.iterations() * kPaths);
}
BENCHMARK(BM_ExportIllustrator)->Unit(benchmark::kMillisecond);


// Ghostscript reading and drawing our export of the paths into its null
// device, as a whole run of the program (its start-up included).
void BM_GhostscriptRunsTheFile(benchmark::State& state) {
  char folderName[] = "/tmp/ai-bench-XXXXXX";
  const std::filesystem::path folder = mkdtemp(folderName);
  std::ofstream(folder / "procset.ps") << kIllustratorProcSet;
  CPicShape* root = Imported();
  {
    std::FILE* file = std::fopen((folder / "paths.ai").c_str(), "wb");
    ExportIllustratorFile(file, *root);
    std::fclose(file);
  }
  root->Delete();
  const std::string command = "gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=nullpage " + (folder / "procset.ps").string() +
                              " " + (folder / "paths.ai").string() + " -c showpage > /dev/null 2>&1";
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    if (std::system(command.c_str()) != 0) state.SkipWithError("gs failed");
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  std::filesystem::remove_all(folder);
  state.SetItemsProcessed(state.iterations() * kPaths);
}
BENCHMARK(BM_GhostscriptRunsTheFile)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penmoor
