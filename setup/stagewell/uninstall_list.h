// The uninstall list "purgeon.lst" the installation leaves for the
// uninstaller, one command a line: a letter and its argument. Folders end
// in "/" and come after the files, deepest first, so each is empty when
// its turn comes: the uninstaller works through the list in its order. A list already there is merged in, so installing again
// over an installation forgets nothing the first one made.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace penmoor {

class UninstallList {
 public:
  void Merge(std::string_view existingText);
  void Add(char letter, std::string argument);
  std::string Text() const;

 private:
  std::vector<std::string> lines_;
  std::unordered_set<std::string> known_;
};

}  // namespace penmoor
