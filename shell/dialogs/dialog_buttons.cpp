#include "shell/dialogs/dialog_buttons.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

namespace penmoor {

QDialogButtonBox* AddDialogButtons(QDialog& dialog, Qt::Orientation orientation) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, orientation, &dialog);
  QPushButton* help = buttons->addButton("&Help", QDialogButtonBox::HelpRole);
  help->setEnabled(false);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  return buttons;
}

}  // namespace penmoor
