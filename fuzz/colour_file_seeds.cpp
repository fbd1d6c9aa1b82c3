// Writes the seed corpus of the colour file fuzzer: the built-in colours,
// an empty list, and a short list with a gradient, through the writer.
#include <cstdint>
#include <memory>
#include <vector>

#include "fuzz/seed_files.h"
#include "platform/framework/memory_stream.h"
#include "shell/colours/color_file.h"

namespace penmoor {
namespace {

std::vector<uint8_t> Written(CColorList& list) {
  MemoryStream stream;
  WriteColorList(list, stream);
  return stream.Bytes();
}

}  // namespace
}  // namespace penmoor

int main(int argc, char** argv) {
  using namespace penmoor;
  CColorList defaults;
  AddDefaultColors(defaults);
  CColorList empty;
  CColorList mixed;
  mixed.AddColor(0xFF123456, {1, 2, 3});
  FillStyle gradient{};
  gradient.kind = kFillRadialGradient;
  gradient.colour = 0xFF0000FF;
  gradient.secondColour = 0xFF000000;
  gradient.matrix = {0x10000, 0, 0, 0x10000, 100, 200};
  mixed.AddDef(std::make_unique<CColorDef>(gradient, ColorHls{}));
  return WriteSeedFiles(argc, argv, {Written(defaults), Written(empty), Written(mixed)});
}
