// Writes the seed corpus of the information file fuzzer: a staged file's
// shape, quoting and keys.
#include "fuzz/seed_files.h"
#include "fuzz/setup_fuzz_checks.h"

int main(int argc, char** argv) {
  using namespace penmoor;
  return WriteSeedFiles(
      argc, argv,
      TextSeeds({"; staged\n[AppFiles]\n\"penmoor\", 755\n\"pmreadme.html\", 644\n"
                 "[QuickStart]\n\"Lessons/Quick Start.pmr\", 644\n[ClipArt16]\n",
                 "[S]\nkey = \"a, \"\"b\"\"\" , 2\r\nplain=  x y  ,\n\"k = v\"\n[Empty]",
                 "[Lesson1\n\"unclosed\nx\"y\",,\n"}));
}
