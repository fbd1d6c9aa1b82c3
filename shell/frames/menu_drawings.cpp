// Listing a menu's drawings: which entries count, their order and cut.
#include "shell/frames/menu_drawings.h"

#include <algorithm>
#include <filesystem>
#include <string_view>

#include "platform/ui/menu_text.h"

namespace penmoor {
namespace {

constexpr std::string_view kDrawingExtension = ".pmr";

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EndsWithIgnoringCase(std::string_view text, std::string_view end) {
  if (text.size() < end.size()) return false;
  return std::equal(end.begin(), end.end(), text.end() - static_cast<std::ptrdiff_t>(end.size()),
                    [](char a, char b) { return Lower(a) == Lower(b); });
}

bool LessIgnoringCase(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return Lower(x) < Lower(y); });
}

// The name up to its last full stop; the whole name without one.
std::string StemOf(const std::string& file) {
  const size_t dot = file.rfind('.');
  return dot == std::string::npos ? file : file.substr(0, dot);
}

bool IsListedDrawing(const std::filesystem::directory_entry& entry) {
  const std::string file = entry.path().filename().string();
  if (file.empty() || file.front() == '.') return false;  // hidden
  if (!EndsWithIgnoringCase(file, kDrawingExtension)) return false;
  std::error_code error;
  // is_regular_file follows links: a dangling one is not a drawing.
  return entry.is_regular_file(error) && !error;
}

}  // namespace

std::string MenuDrawingList::PathOf(size_t index) const {
  return index < drawings.size() ? folderPath + drawings[index].file : std::string();
}

MenuDrawingList CollectMenuDrawings(const std::string& programFolder, const std::string& folderName,
                                    size_t capacity) {
  MenuDrawingList list;
  const std::string folderPath = programFolder + "/" + folderName + "/";
  if (folderPath.size() >= kMaxMenuFolderPath) return list;
  list.folderPath = folderPath;
  std::error_code error;
  for (std::filesystem::directory_iterator it(folderPath, error), end; !error && it != end; it.increment(error)) {
    if (!IsListedDrawing(*it)) continue;
    const std::string file = it->path().filename().string();
    list.drawings.push_back({StemOf(file), file});
  }
  // Folder listings come in no fixed order: which drawings survive the
  // cut must not depend on it.
  std::sort(list.drawings.begin(), list.drawings.end(), [](const MenuDrawing& a, const MenuDrawing& b) {
    if (LessIgnoringCase(a.name, b.name)) return true;
    if (LessIgnoringCase(b.name, a.name)) return false;
    return a.file < b.file;
  });
  if (list.drawings.size() > capacity) list.drawings.resize(capacity);
  return list;
}

std::vector<std::string> MenuTexts(const MenuDrawingList& list) {
  std::vector<std::string> texts;
  texts.reserve(list.drawings.size());
  for (const MenuDrawing& drawing : list.drawings) texts.push_back(DoubledAmpersands(drawing.name));
  return texts;
}

}  // namespace penmoor
