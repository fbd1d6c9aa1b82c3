/*
 * Lays out a single percentage field and ties it to percent through the dialog data exchange.
 */
#include "shell/dialogs/scale_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/dialogs/dialog_buttons.h"

namespace penmoor {

CScaleDialog::CScaleDialog(QWidget* parent) : ExchangeDialog(parent), field_(new QLineEdit(this)) {
  setWindowTitle("Scale by Percent");
  auto* label = new QLabel("&Scale", this);
  label->setBuddy(field_);
  auto* row = new QHBoxLayout;
  row->addWidget(label);
  row->addWidget(field_);
  row->addWidget(new QLabel("%", this));
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(row);
  layout->addWidget(AddDialogButtons(*this, Qt::Vertical));
}

void CScaleDialog::DoDataExchange(DataExchange& dx) {
  dx.Number(*field_, percent);
  // The range check comes after the transfer so that it judges percent as Number left it.
  dx.NumberRange(*field_, percent, kMinScalePercent, kMaxScalePercent);
}

}  // namespace penmoor
