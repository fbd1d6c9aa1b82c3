// The drawings a menu lists from a folder beside the program: the
// Motifry menu's clip art and the Lessons submenu's lessons.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace penmoor {

// One drawing as the menu shows it and the file it opens.
struct MenuDrawing {
  std::string name;  // the file name without its extension
  std::string file;  // the file name as the folder holds it
};

struct MenuDrawingList {
  std::string folderPath;  // ends in "/"; empty when the path was too long
  std::vector<MenuDrawing> drawings;

  // The file of the drawing at index; empty when out of range.
  std::string PathOf(size_t index) const;
};

// Paths this long or longer are refused, as the folder listing would be.
inline constexpr size_t kMaxMenuFolderPath = 259;

// The drawings of programFolder/folderName: regular files (or links to
// them) ending in ".pmr" in any case, not hidden, sorted by name without
// regard to case and then cut to capacity. A folder that cannot be
// listed gives none.
MenuDrawingList CollectMenuDrawings(const std::string& programFolder, const std::string& folderName,
                                    size_t capacity);

// What the menu shows: one text per drawing, each "&" doubled so it is
// not taken for an access key.
std::vector<std::string> MenuTexts(const MenuDrawingList& list);

}  // namespace penmoor
