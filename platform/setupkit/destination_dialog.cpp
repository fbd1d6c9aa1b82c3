/*
 * Asks for the install folder in one edit line, filled from EditTextIn and handed back in
 * EditTextOut when Collect runs. The text is returned as typed, without trimming or checks, so an
 * empty or relative path can come back.
 */
#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/setupkit/setup_dialog.h"

namespace penmoor {
namespace {

class DestinationDialog : public SetupDialog {
 public:
  DestinationDialog(SetupSymbols& symbols, QWidget* parent)
      : SetupDialog(symbols, "CANCEL", parent) {
    Body()->addWidget(new QLabel(QStringLiteral("Install Penmoor in this folder:"), this));
    edit_ = new QLineEdit(ToQString(symbols.Symbol("EditTextIn")), this);
    edit_->setObjectName(QStringLiteral("EditText"));
    // "END" puts the cursor behind the last character; any other value leaves it where QLineEdit
    // has it.
    if (symbols.Symbol("EditFocus") == "END") edit_->setCursorPosition(int(edit_->text().size()));
    Body()->addWidget(edit_);
    AddButton(QStringLiteral("OK"), "CONTINUE")->setDefault(true);
    AddButton(QStringLiteral("Cancel"), "CANCEL");
  }

 protected:
  void Collect() override { symbols_.SetSymbol("EditTextOut", edit_->text().toStdString()); }

 private:
  QLineEdit* edit_;
};

}  // namespace

std::unique_ptr<SetupDialog> MakeDestinationDialog(SetupSymbols& symbols, QWidget* parent) {
  return std::make_unique<DestinationDialog>(symbols, parent);
}

}  // namespace penmoor
