// Writes the seed corpus of the font map fuzzer: name tables with Mac and
// Unicode records and a damaged one, and map files.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/seed_files.h"
#include "tests/render/postscript/name_table_builder.h"

namespace penmoor {
namespace {

std::vector<uint8_t> Text(const std::string& text) { return {text.begin(), text.end()}; }

}  // namespace
}  // namespace penmoor

int main(int argc, char** argv) {
  using namespace penmoor;
  return WriteSeedFiles(
      argc, argv,
      {BuildNameTable({{1, 0, 0, 4, "Arial Bold"}, {1, 0, 0, 6, "Arial-BoldMT"}}),
       BuildNameTable({{0, 0, 0, 6, Utf16("LiberationSans")}, {3, 1, 0x409, 6, Utf16("LiberationSans")}}),
       BuildNameTable({{1, 0, 0, 6, "Outside", 7, 60000}, {1, 0, 0, 6, "Has Blank"}}),
       Text("; comment\r\nHelvetica=Arial/\r\nHelvetica-BoldOblique=Arial/BI\r\nTimes-Roman=Times New Roman/D\r\n"),
       Text("NoSlash=Face\nA=B=C/IB\n=Empty/\nName=/\n")});
}
