// CRenamePageDialog: the Rename Page dialog, one page name of at most 31
// characters of Windows-1252, the set page names are stored in; and the
// prompt that shows it for the Rename Page command.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/data_exchange.h"

class QLineEdit;

namespace penmoor {

class PageNamePrompt;

inline constexpr int32_t kMaxPageNameChars = 31;

class CRenamePageDialog : public ExchangeDialog {
 public:
  explicit CRenamePageDialog(QWidget* parent = nullptr);

  std::string name;  // Windows-1252 bytes
  QLineEdit& Field() { return *field_; }

 protected:
  void DoDataExchange(DataExchange& dx) override;

 private:
  QLineEdit* field_;
};

// Asks with the dialog; the program installs it with SetPageNamePrompt.
PageNamePrompt& RenamePageDialogPrompt();

}  // namespace penmoor
