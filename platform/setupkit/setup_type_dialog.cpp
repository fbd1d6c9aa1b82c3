/*
 * Asks for one of three setup types and shows the size of each and the destination folder. The
 * constructor reads the default choice, the sizes and the folder from the symbols, so these must
 * be set before the dialog is made. Collect writes the choice back as "1", "2" or "3".
 */
#include <QBoxLayout>
#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "platform/setupkit/setup_dialog.h"

namespace penmoor {
namespace {

constexpr const char* kTypeNames[] = {"&Complete: everything", "&Typical: no lessons",
                                      "C&ustom: choose the parts"};

class SetupTypeDialog : public SetupDialog {
 public:
  SetupTypeDialog(SetupSymbols& symbols, QWidget* parent) : SetupDialog(symbols, "CANCEL", parent) {
    Body()->addWidget(new QLabel(QStringLiteral("Choose the type of setup:"), this));
    const std::string chosen = symbols.Symbol("RadioDefault");
    for (int type = 0; type < 3; ++type) {
      // List items and button ids both count from 1, so type 0 uses item 1. Fewer than three sizes
      // throw SetupFatal here.
      const QString size = ToQString(symbols.Item("InstallOptionsText", size_t(type + 1)));
      auto* button = new QRadioButton(QString::fromUtf8(kTypeNames[type]) + "  (" + size + ")", this);
      button->setObjectName(QStringLiteral("Type%1").arg(type + 1));
      group_.addButton(button, type + 1);
      // With no default set, the first type is checked.
      button->setChecked(chosen == std::to_string(type + 1) || (type == 0 && chosen.empty()));
      Body()->addWidget(button);
    }
    Body()->addWidget(new QLabel(
        QStringLiteral("Folder: ") + ToQString(symbols.Item("DriveStatusText", 7)), this));
    AddButton(QStringLiteral("Continue"), "CONTINUE")->setDefault(true);
    AddButton(QStringLiteral("Change &Folder..."), "PATH");
    AddButton(QStringLiteral("Custom &Options..."), "CUSTOM");
    AddButton(QStringLiteral("E&xit Setup"), "EXIT");
  }

 protected:
  void Collect() override {
    // checkedId is -1 when no button is checked, as after a default of "9"; max turns that into
    // type 1.
    symbols_.SetSymbol("ButtonChecked", std::to_string(std::max(1, group_.checkedId())));
  }

 private:
  QButtonGroup group_;
};

}  // namespace

std::unique_ptr<SetupDialog> MakeSetupTypeDialog(SetupSymbols& symbols, QWidget* parent) {
  return std::make_unique<SetupTypeDialog>(symbols, parent);
}

}  // namespace penmoor
