// The seven lessons shipped in the Lessons folder beside Quick Start:
// one page each, some working with a clip-art set they name.
#pragma once

#include <string>

#include "model/document/tablo_doc.h"

namespace penmoor {

inline constexpr int kLessonCount = 7;

struct Lesson {
  std::string name;  // the file's name without ".pmr", shown in the menu
  const char* heading;
  const char* steps[3];
  int clipArtSet = 0;  // 0: none
};

// Lesson number 1 to 7.
const Lesson& LessonNumber(int number);

void BuildLesson(CTabloDoc& doc, const Lesson& lesson);

}  // namespace penmoor
