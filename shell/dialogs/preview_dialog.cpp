/*
 * Connects the timer to a field read made under quiet_, which is cleared again before the derived
 * class's ShowPreview runs.
 */
#include "shell/dialogs/preview_dialog.h"

namespace penmoor {

PreviewDialog::PreviewDialog(QWidget* parent) : ExchangeDialog(parent), timer_([this] { UpdatePreview(); }) {}

void PreviewDialog::UpdatePreview() {
  quiet_ = true;
  UpdateData(true);
  quiet_ = false;
  ShowPreview();
}

void PreviewDialog::done(int result) {
  timer_.Stop();
  ExchangeDialog::done(result);
}

}  // namespace penmoor
