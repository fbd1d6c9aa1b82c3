// The Page Setup dialog: the paper and its source on the document's
// printer, orientation, margins in inches, the drawing's scaling and
// centring, and Printer... to choose another queue. It edits copies:
// Apply writes them into the document.
#pragma once

#include <QPageSize>
#include <string>
#include <vector>

#include "platform/print/printer_blocks.h"
#include "platform/ui/data_exchange.h"
#include "shell/frames/page_setup_values.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace penmoor {

class CTabloDoc;

class CDocPageSetupDialog : public ExchangeDialog {
 public:
  explicit CDocPageSetupDialog(CTabloDoc& doc, QWidget* parent = nullptr);

  const PageSetupValues& Values() const { return values_; }
  const PrinterChoice& Printer() const { return printer_; }
  // Lists the queue's papers and sources (Printer... ends here).
  void ChoosePrinter(const std::string& queue);
  // The settings and printer into the document, which becomes modified.
  void Apply();

 protected:
  void DoDataExchange(DataExchange& dx) override;

 private:
  void ListPapers();
  void ListSources();
  void OnPrinterButton();
  void ExchangeMargin(DataExchange& dx, QLineEdit& edit, MarginSide side);
  void ExchangePaper(DataExchange& dx);

  CTabloDoc& doc_;
  PageSetupValues shown_;
  PageSetupValues values_;
  PrinterChoice printer_;
  std::vector<QPageSize> papers_;  // as listed in size_
  QComboBox* size_;
  QComboBox* source_;
  QRadioButton* scaleChoice_;
  QRadioButton* fitChoice_;
  QLineEdit* scale_;
  QRadioButton* portrait_;
  QRadioButton* landscape_;
  QLineEdit* margins_[4];
  QCheckBox* centerHorizontally_;
  QCheckBox* centerVertically_;
};

}  // namespace penmoor
