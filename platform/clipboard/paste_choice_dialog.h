// The Paste Special dialog: the forms the clipboard's data can be pasted
// in, one chosen. The prompt can be replaced, since the dialog waits for
// the user.
#pragma once

#include <QDialog>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QListWidget;

namespace penmoor {

struct PasteChoice {
  std::string name;         // the list's entry
  std::string description;  // what the pasted data becomes
};

class PasteSpecialDialog : public QDialog {
 public:
  PasteSpecialDialog(std::vector<PasteChoice> choices, QWidget* parent);
  // The chosen entry; the first is chosen when the dialog opens.
  int Chosen() const;
  QListWidget& List() { return *list_; }
  // "Pastes the clipboard contents as ..." for the chosen entry.
  QString ResultText() const;

 private:
  std::vector<PasteChoice> choices_;
  QListWidget* list_;
  QLabel* result_;
};

using PasteSpecialPrompt = std::function<std::optional<size_t>(const std::vector<PasteChoice>&, QWidget* parent)>;

// An empty prompt puts the dialog back.
void SetPasteSpecialPrompt(PasteSpecialPrompt prompt);
// The chosen entry; nothing when the user cancelled.
std::optional<size_t> AskPasteSpecial(const std::vector<PasteChoice>& choices, QWidget* parent);

}  // namespace penmoor
