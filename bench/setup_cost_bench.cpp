// What the setup program's size computations and its uninstall list cost
// as an installation grows: both should grow with the number of files.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/setupkit/copy_list.h"
#include "platform/setupkit/inf_file.h"
#include "setup/stagewell/uninstall_list.h"

namespace penmoor {
namespace {

namespace fs = std::filesystem;

// A staged folder of `count` small files and the information file naming them.
struct StagedFiles {
  // mkdtemp writes the generated suffix over the X's in place, so the template has to be a mutable
  // string; each instance gets a folder of its own.
  explicit StagedFiles(int count) {
    std::string pattern = (fs::temp_directory_path() / "penmoor-cost-bench-XXXXXX").string();
    folder = ::mkdtemp(pattern.data());
    std::string text = "[ClipArt1]\n";
    for (int i = 0; i < count; ++i) {
      const std::string name = "Motifry/Art " + std::to_string(i) + ".pmr";
      fs::create_directories(folder / "Motifry");
      // Sizes climb by one byte per file: file 0 holds 100 bytes and file 4095 holds 4195. They
      // would start again at 100 only at file 5000.
      std::ofstream(folder / name) << std::string(size_t(100 + i % 5000), 'x');
      text += InfField(name) + ", 644\n";
    }
    inf = InfFile::Parse(text);
  }
  ~StagedFiles() { fs::remove_all(folder); }
  fs::path folder;
  InfFile inf;
};

// Staging happens before the timed loop. Each pass starts from an empty list, so the time covers
// adding the section's files as well as computing their cost.
void BM_CopyListCost(benchmark::State& state) {
  const StagedFiles staged(int(state.range(0)));
  DriveTable drives;
  const std::vector<std::string> extra(kDriveCount, "0");
  for (auto _ : state) {
    CopyList list;
    list.AddSectionFiles(staged.inf, "ClipArt1", staged.folder, staged.folder / "dest/Motifry");
    std::vector<std::string> costs;
    benchmark::DoNotOptimize(list.Cost(drives, extra, costs));
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_CopyListCost)->RangeMultiplier(4)->Range(64, 4096)->Complexity();

// The existing list is turned into text once, outside the timing. Each pass merges that text and
// adds as many names from another folder, so at 64 it takes in 64 old files, 64 new ones and a
// directory.
void BM_UninstallListText(benchmark::State& state) {
  UninstallList previous;
  for (int64_t i = 0; i < state.range(0); ++i) previous.Add('F', "Motifry/Art " + std::to_string(i) + ".pmr");
  const std::string existing = previous.Text();
  for (auto _ : state) {
    UninstallList list;
    list.Merge(existing);
    for (int64_t i = 0; i < state.range(0); ++i) list.Add('F', "Lessons/L " + std::to_string(i) + ".pmr");
    list.Add('D', "Motifry/");
    benchmark::DoNotOptimize(list.Text());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_UninstallListText)->RangeMultiplier(4)->Range(64, 16384)->Complexity();

}  // namespace
}  // namespace penmoor
