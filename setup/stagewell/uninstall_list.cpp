#include "setup/stagewell/uninstall_list.h"

#include <algorithm>

#include "platform/setupkit/text_lines.h"

namespace penmoor {
namespace {

// The order the uninstaller works in: the installation's files, the menu
// group, the desktop registration and the template; then the folders,
// those of the installation first, those right in home last.
constexpr std::string_view kFileOrder = "FGCUY";
constexpr std::string_view kFolderOrder = "DCUY";

bool IsFolder(const std::string& line) { return line.size() > 1 && line.back() == '/'; }

size_t Rank(const std::string& line) {
  const std::string_view order = IsFolder(line) ? kFolderOrder : kFileOrder;
  return std::min(order.find(line.front()), order.size());
}

size_t Depth(const std::string& line) { return size_t(std::count(line.begin(), line.end(), '/')); }

}  // namespace

void UninstallList::Merge(std::string_view existingText) {
  ForEachLine(existingText, [this](std::string_view line) {
    if (line.size() >= 2) Add(line.front(), std::string(line.substr(1)));
  });
}

void UninstallList::Add(char letter, std::string argument) {
  std::string line = letter + std::move(argument);
  if (known_.insert(line).second) lines_.push_back(std::move(line));
}

std::string UninstallList::Text() const {
  std::vector<std::string> lines = lines_;
  std::stable_sort(lines.begin(), lines.end(), [](const std::string& a, const std::string& b) {
    const bool aFolder = IsFolder(a);
    const bool bFolder = IsFolder(b);
    if (aFolder != bFolder) return bFolder;  // every file before every folder
    if (Rank(a) != Rank(b)) return Rank(a) < Rank(b);
    return aFolder && Depth(a) > Depth(b);
  });
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

}  // namespace penmoor
