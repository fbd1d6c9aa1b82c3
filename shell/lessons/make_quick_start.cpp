// make_quick_start OUTPUT: writes the Quick Start lesson drawing to
// OUTPUT. The build runs it to put "Lessons/Quick Start.pmr" beside the
// program; it exits non-zero, saying why, when the file cannot be made.
#include "shell/lessons/generator_main.h"
#include "shell/lessons/quick_start_lesson.h"

int main(int argc, char** argv) {
  return penmoor::RunGenerator(argc, argv, "make_quick_start", "OUTPUT.pmr", penmoor::SaveQuickStartLesson);
}
