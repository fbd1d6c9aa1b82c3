// make_content BUILD_FOLDER: writes the lessons into BUILD_FOLDER/Lessons,
// the clip-art sets into BUILD_FOLDER/Motifry, and for the setup one list
// per section in BUILD_FOLDER/setup-lists/<Section>.txt, each line a file
// relative to BUILD_FOLDER. Exits non-zero, saying why, on failure.
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "shell/lessons/clip_art_sets.h"
#include "shell/lessons/drawing_pages.h"
#include "shell/lessons/generator_main.h"
#include "shell/lessons/lessons.h"

namespace penmoor {
namespace {

namespace fs = std::filesystem;

void WriteSectionList(const fs::path& root, const std::string& section, const std::string& file) {
  const fs::path list = root / "setup-lists" / (section + ".txt");
  std::ofstream out(list, std::ios::binary | std::ios::trunc);
  out << file << '\n';
  if (!out) throw std::runtime_error("cannot write " + list.string());
}

void MakeContent(const fs::path& root) {
  for (const char* folder : {"Lessons", "Motifry", "setup-lists"}) fs::create_directories(root / folder);
  WriteSectionList(root, "QuickStart", "Lessons/Quick Start.pmr");
  for (int number = 1; number <= kLessonCount; ++number) {
    const Lesson& lesson = LessonNumber(number);
    const std::string file = "Lessons/" + lesson.name + ".pmr";
    SaveNewDrawing((root / file).string(), [&](CTabloDoc& doc) { BuildLesson(doc, lesson); });
    WriteSectionList(root, "Lesson" + std::to_string(number), file);
  }
  for (int number = 1; number <= kClipArtSetCount; ++number) {
    const ClipArtSet& set = ClipArtSetNumber(number);
    const std::string file = "Motifry/" + set.name + ".pmr";
    SaveNewDrawing((root / file).string(), [&](CTabloDoc& doc) { BuildClipArtSet(doc, set); });
    WriteSectionList(root, "ClipArt" + std::to_string(number), file);
  }
}

}  // namespace
}  // namespace penmoor

int main(int argc, char** argv) {
  return penmoor::RunGenerator(argc, argv, "make_content", "BUILD_FOLDER",
                               [](const std::string& folder) { penmoor::MakeContent(folder); });
}
