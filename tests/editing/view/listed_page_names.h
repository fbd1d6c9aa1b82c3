// The Rename Page question answered by a test: each rename takes the next
// name of a list, Cancel once the list is used up; what was asked is
// recorded. Installed for its lifetime.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "editing/view/page_name_prompt.h"

namespace penmoor {

class ListedPageNames : public PageNamePrompt {
 public:
  explicit ListedPageNames(std::vector<std::string> names) : names_(std::move(names)) { SetPageNamePrompt(this); }
  ~ListedPageNames() { SetPageNamePrompt(nullptr); }
  std::optional<std::string> AskPageName(QWidget*, const std::string& name) override {
    asked.push_back(name);
    if (names_.empty()) return std::nullopt;
    std::string next = names_.front();
    names_.erase(names_.begin());
    return next;
  }
  std::vector<std::string> asked;

 private:
  std::vector<std::string> names_;
};

}  // namespace penmoor
