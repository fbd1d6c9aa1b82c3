// Writes the seed corpus of the printer block fuzzer: the blocks of a few
// printer choices, each as its device-mode length, the device mode and
// the device names.
#include <cstdint>
#include <vector>

#include "fuzz/seed_files.h"
#include "platform/print/printer_blocks.h"

int main(int argc, char** argv) {
  using namespace penmoor;
  PrinterChoice office;
  office.queue = "office";
  office.paper = 9;
  PrinterChoice plotter;
  plotter.queue = "plotter-upstairs-with-a-long-queue-name";
  plotter.orientation = kOrientLandscape;
  plotter.paperWidth = 4200;
  plotter.paperLength = 5940;
  plotter.paperName = "ISO A2";
  plotter.copies = 3;
  plotter.source = kSourceUser + 2;
  std::vector<std::vector<uint8_t>> seeds;
  for (const PrinterChoice& choice : {office, plotter, PrinterChoice{}}) {
    const std::vector<uint8_t> mode = EncodeDevMode(choice);
    const std::vector<uint8_t> names = EncodeDevNames(choice);
    std::vector<uint8_t> seed{static_cast<uint8_t>(mode.size()), static_cast<uint8_t>(mode.size() >> 8)};
    seed.insert(seed.end(), mode.begin(), mode.end());
    seed.insert(seed.end(), names.begin(), names.end());
    seeds.push_back(seed);
  }
  return WriteSeedFiles(argc, argv, seeds);
}
