/*
 * Offers two drop-down lists and exchanges their selected rows with fillKind and gradientMode as
 * plain indexes.
 */
#include "shell/dialogs/fill_style_dialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>

#include "shell/dialogs/buddy_label.h"
#include "shell/dialogs/dialog_buttons.h"

namespace penmoor {

CFillStyleDialog::CFillStyleDialog(QWidget* parent)
    : ExchangeDialog(parent), kinds_(new QComboBox(this)), modes_(new QComboBox(this)) {
  setWindowTitle("Fill Style");
  // The row number is the value exchanged: 0 is Solid, 3 Peaked Gradient, 7 Stipple. Moving an
  // entry or inserting one in between changes what the numbers after it mean to the callers.
  kinds_->addItems({"Solid", "Linear Gradient", "Radial Gradient", "Peaked Gradient", "Ragged Cross Hatch",
                    "Diagonal Lines", "Cross Hatch Lines", "Stipple"});
  modes_->addItems({"Click Position", "Lock Gradient"});
  auto* fields = new QFormLayout;
  fields->addRow(BuddyLabel("Fill Style", kinds_), kinds_);
  fields->addRow(BuddyLabel("Gradient Mode", modes_), modes_);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(fields);
  layout->addWidget(AddOkCancelButtons(*this, Qt::Vertical));
}

void CFillStyleDialog::DoDataExchange(DataExchange& dx) {
  dx.ListIndex(*kinds_, fillKind);
  dx.ListIndex(*modes_, gradientMode);
}

}  // namespace penmoor
