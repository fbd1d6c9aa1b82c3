// The Print dialog: Qt's print dialog with the document's page count as
// its range, plus a "Print Margins" tab with the document's margins,
// centring, scaling and the PostScript switch. The tab edits a copy of
// the document's print settings; OK checks it first, and a field that
// fails keeps the dialog open.
#pragma once

#include <QPrintDialog>

#include "model/document/print_settings.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace penmoor {

class CTabloDoc;
class DataExchange;

class CPrintOptionsDialog : public QPrintDialog {
 public:
  CPrintOptionsDialog(CTabloDoc& doc, QPrinter& printer, QWidget* parent = nullptr);

  // As last checked; the printer blocks are left to the caller.
  const PrintSettings& Settings() const { return settings_; }
  QWidget& MarginsTab() { return *tab_; }
  // false when a field failed.
  bool UpdateData(bool save);
  void accept() override;

 private:
  void DoDataExchange(DataExchange& dx);
  void ExchangeScale(DataExchange& dx);

  int32_t unit_;
  PrintSettings settings_;
  QWidget* tab_;
  QLineEdit* left_;
  QLineEdit* right_;
  QLineEdit* top_;
  QLineEdit* bottom_;
  QCheckBox* centerHorizontally_;
  QCheckBox* centerVertically_;
  QRadioButton* scaleChoice_;
  QRadioButton* fitChoice_;
  QLineEdit* scale_;
  QCheckBox* noPostScript_;
};

}  // namespace penmoor
