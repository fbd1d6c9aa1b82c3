// make_quick_start OUTPUT: writes the Quick Start lesson drawing to
// OUTPUT. The build runs it to put "Lessons/Quick Start.pmr" beside the
// program; it exits non-zero, saying why, when the file cannot be made.
#include <cstdio>
#include <exception>

#include "shell/lessons/quick_start_lesson.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_quick_start OUTPUT.pmr\n");
    return 2;
  }
  try {
    penmoor::SaveQuickStartLesson(argv[1]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_quick_start: %s\n", e.what());
    return 1;
  }
  return 0;
}
