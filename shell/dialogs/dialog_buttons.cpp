/*
 * Builds the button box shared by the dialogs; the form with Help extends the plain one by a
 * disabled button.
 */
#include "shell/dialogs/dialog_buttons.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

namespace penmoor {

QDialogButtonBox* AddOkCancelButtons(QDialog& dialog, Qt::Orientation orientation) {
  // The dialog owns the box, but the caller still has to place it in a layout.
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, orientation, &dialog);
  // The style's own texts vary from desktop to desktop.
  buttons->button(QDialogButtonBox::Ok)->setText("OK");
  buttons->button(QDialogButtonBox::Cancel)->setText("Cancel");
  // accept is virtual, so a dialog that overrides it gets its own version called.
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  return buttons;
}

QDialogButtonBox* AddDialogButtons(QDialog& dialog, Qt::Orientation orientation) {
  QDialogButtonBox* buttons = AddOkCancelButtons(dialog, orientation);
  QPushButton* help = buttons->addButton("&Help", QDialogButtonBox::HelpRole);
  help->setEnabled(false);
  return buttons;
}

}  // namespace penmoor
