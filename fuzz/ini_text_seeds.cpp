// Writes the seed corpus of the INI editor fuzzer: settings files as the
// editor and a person leave them.
#include "fuzz/seed_files.h"
#include "fuzz/setup_fuzz_checks.h"

int main(int argc, char** argv) {
  using namespace penmoor;
  return WriteSeedFiles(
      argc, argv,
      TextSeeds({"\x05/a b[Penmoor]\nMaximize=3\nDefault%20Dir=\"/old\"\n\n[Other]\nx=1",
                 "\x01[Penmoor]\r\nFirst%20time=1\r\n; comment\r\n",
                 "\x02\"q[ Penmoor ]\nDefault Dir = plain\n[Penmoor]\nZoom=2\n"}));
}
