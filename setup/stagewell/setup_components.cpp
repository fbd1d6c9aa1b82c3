// Which components and sections a setup type installs.
#include <string>

#include "setup/stagewell/setup_program.h"

namespace penmoor {

namespace {

std::string Numbered(const char* format, size_t number) {
  return format + std::to_string(number);
}

}  // namespace

bool SetupProgram::IsComponentSelected(int setupType, int component) const {
  if (component < kApplication || component > kOfficeButtons) return false;
  switch (setupType) {
    case kComplete: return true;
    case kTypical: return component != kLessons;
    // Custom follows the stored check box state, with the component number as the item index.
    default: return symbols_.Item("CheckItemsState", size_t(component)) == "ON";
  }
}

bool SetupProgram::ClipArtNeededByLesson(int set, int setupType) const {
  if (setupType == kComplete) return true;
  if (setupType == kTypical) return set == 4;
  // Under Custom, set 4 follows the Quick Start component, whether or not clip art itself is
  // checked.
  if (set == 4) return IsComponentSelected(kCustom, kQuickStart);
  // Lessons 2..6 draw on clip-art sets 5, 10, 11, 12 and 13.
  constexpr int kLessonOfSet[][2] = {{5, 2}, {10, 3}, {11, 4}, {12, 5}, {13, 6}};
  for (const auto& [clipArt, lesson] : kLessonOfSet) {
    if (clipArt == set) {
      // Both the Lessons component and the single lesson must be on: set 10 pairs with lesson 3
      // and looks at lessons_[kCustom][2].
      return IsComponentSelected(kCustom, kLessons) && lessons_[kCustom][size_t(lesson - 1)];
    }
  }
  return false;
}

void SetupProgram::AddComponentFiles(int setupType, int component) {
  // Clip art passes even when it is not selected, because lessons may still need some of its sets;
  // its case below decides set by set.
  if (component != kClipArt && !IsComponentSelected(setupType, component)) return;
  const size_t type = size_t(setupType);
  switch (component) {
    case kApplication:
      copyList_.AddSectionFiles(inf_, "AppFiles", paths_.source, destination_);
      break;
    case kQuickStart:
      copyList_.AddSectionFiles(inf_, "QuickStart", paths_.source, Subfolder("Lessons"));
      break;
    case kLessons:
      for (size_t lesson = 1; lesson <= kLessonCount; ++lesson) {
        // Lesson numbers start at 1, the stored choices at 0.
        if (!lessons_[type][lesson - 1]) continue;
        copyList_.AddSectionFiles(inf_, Numbered("Lesson", lesson), paths_.source,
                                  Subfolder("Lessons"));
      }
      break;
    case kClipArt:
      for (size_t set = 1; set <= kClipArtCount; ++set) {
        const bool chosen = IsComponentSelected(setupType, kClipArt) && clipArt_[type][set - 1];
        // Either reason is enough, and the set is added once. Under Custom with clip art and
        // lessons off but Quick Start on, set 4 alone is added.
        if (!chosen && !ClipArtNeededByLesson(int(set), setupType)) continue;
        copyList_.AddSectionFiles(inf_, Numbered("ClipArt", set), paths_.source,
                                  Subfolder("Motifry"));
      }
      break;
    default:
      break;  // the office buttons have nothing to install here
  }
}

}  // namespace penmoor
