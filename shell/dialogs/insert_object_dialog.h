// The Insert Object dialog: Create New lists the object types the
// program's servers can make from nothing (none but our own drawing,
// which is left out: a drawing does not embed a new drawing of itself),
// Create from File takes a file of any kind, which the server chosen by
// its class id or name embeds.
#pragma once

#include <string>

#include "platform/ui/data_exchange.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace penmoor {

class CInsertObjectDialog : public ExchangeDialog {
 public:
  explicit CInsertObjectDialog(QWidget* parent = nullptr);

  // The choice on OK: a file, or (when newType is set) a type to create.
  bool fromFile = true;
  std::string path;
  std::string newType;

  QRadioButton& CreateNew() { return *createNew_; }
  QRadioButton& CreateFromFile() { return *createFromFile_; }
  QListWidget& Types() { return *types_; }
  QLineEdit& FileField() { return *file_; }
  QPushButton& Browse() { return *browse_; }

 protected:
  void DoDataExchange(DataExchange& dx) override;

 private:
  void ShowChoice();
  void BrowseForFile();

  QRadioButton* createNew_;
  QRadioButton* createFromFile_;
  QListWidget* types_;
  QLineEdit* file_;
  QPushButton* browse_;
};

}  // namespace penmoor
