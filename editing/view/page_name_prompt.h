// The question of the Rename Page command: a page's new display name.
// The shell's Rename Page dialog answers, or a test.
#pragma once

#include <optional>
#include <string>

class QWidget;

namespace penmoor {

class PageNamePrompt {
 public:
  // The name confirmed with OK (Windows-1252 bytes, at most 31), nothing
  // on Cancel.
  virtual std::optional<std::string> AskPageName(QWidget* parent, const std::string& name) = 0;

 protected:
  ~PageNamePrompt() = default;
};

// Null: every rename is cancelled.
void SetPageNamePrompt(PageNamePrompt* prompt);
PageNamePrompt* GetPageNamePrompt();

}  // namespace penmoor
