// The Printing note shown while a job is drawn: the document's name, the
// sheet being printed and Cancel, which sets the print-abort flag.
#pragma once

#include <QDialog>
#include <string>

class QLabel;

namespace penmoor {

class PrintingNote : public QDialog {
 public:
  PrintingNote(const std::string& title, QWidget* parent);
  void ShowSheet(int32_t sheet);
  void reject() override;  // Cancel and Escape

 private:
  QLabel* sheet_;
};

}  // namespace penmoor
