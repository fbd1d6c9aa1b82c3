// Writes the seed corpus of the uninstall list fuzzer: a list as an
// installation writes it, and lines meant to reach outside.
#include "fuzz/seed_files.h"
#include "fuzz/setup_fuzz_checks.h"

int main(int argc, char** argv) {
  using namespace penmoor;
  return WriteSeedFiles(
      argc, argv,
      TextSeeds({"Fpenmoor\nFLessons/Quick Start.pmr\nGLarkspire Penmoor\nCapplications/penmoor.desktop\n"
                 "YTemplates/Penmoor Drawing.pmr\nDLessons/\nDdrawing/\nCmime/\nY.local/\n",
                 "F\nD\nF../x\nF/etc/passwd\nFa//b\r\nGa\")][DeleteGroup(\"b\n"
                 "<Filename>Larkspire-Penmoor-../x.desktop</Filename>\n",
                 std::string("Fa\0b\nC/\n", 8)}));
}
