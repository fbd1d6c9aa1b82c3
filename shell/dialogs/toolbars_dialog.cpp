// The Toolbars dialog's controls and its Qt prompt.
#include "shell/dialogs/toolbars_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QVBoxLayout>

#include "shell/dialogs/dialog_buttons.h"

namespace penmoor {
namespace {

// The prompt used by default. Each Edit builds a fresh dialog, so no state carries over between
// calls.
class QtToolbarsPrompt : public ToolbarsPrompt {
 public:
  std::optional<ToolbarsChoices> Edit(const ToolbarsChoices& choices) override {
    CToolbarsDialog dialog(QApplication::activeWindow());
    dialog.SetChoices(choices);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Choices();
  }
};

// Not owned: an installed prompt must stay alive until it is replaced or removed with null.
ToolbarsPrompt* g_toolbarsPrompt = nullptr;

}  // namespace

void SetToolbarsPrompt(ToolbarsPrompt* prompt) { g_toolbarsPrompt = prompt; }

ToolbarsPrompt& CurrentToolbarsPrompt() {
  // Created on the first call and kept until the program ends, so the returned reference does not
  // dangle.
  static QtToolbarsPrompt qtPrompt;
  return g_toolbarsPrompt != nullptr ? *g_toolbarsPrompt : qtPrompt;
}

CToolbarsDialog::CToolbarsDialog(QWidget* parent, bool withStatusBar) : QDialog(parent) {
  setWindowTitle("Toolbars");
  auto* bars = new QGroupBox("Toolbars", this);
  standard_ = new QCheckBox("&Standard", bars);
  drawing_ = new QCheckBox("&Drawing", bars);
  status_ = new QCheckBox("S&tatus", bars);
  auto* barsLayout = new QVBoxLayout(bars);
  for (QCheckBox* box : {standard_, drawing_, status_}) barsLayout->addWidget(box);
  // Hidden or not, the box carries its state from SetChoices to Choices, so a caller without a
  // status bar gets back the statusBar it passed in.
  status_->setVisible(withStatusBar);

  colorButtons_ = new QCheckBox("&Color Buttons", this);
  largeButtons_ = new QCheckBox("&Large Buttons", this);
  toolTips_ = new QCheckBox("Show &ToolTips", this);
  ctl3d_ = new QCheckBox("&3-D Dialogs", this);
  ctl3d_->setEnabled(false);
  ctl3d_->hide();

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(bars);
  for (QCheckBox* box : {colorButtons_, largeButtons_, toolTips_, ctl3d_}) layout->addWidget(box);
  layout->addWidget(AddOkCancelButtons(*this, Qt::Horizontal));
}

void CToolbarsDialog::SetChoices(const ToolbarsChoices& c) {
  ctl3d_->setChecked(c.ctl3d);
  colorButtons_->setChecked(c.colorButtons);
  largeButtons_->setChecked(c.largeButtons);
  drawing_->setChecked(c.drawingBar);
  status_->setChecked(c.statusBar);
  standard_->setChecked(c.standardBar);
  toolTips_->setChecked(c.toolTips);
}

ToolbarsChoices CToolbarsDialog::Choices() const {
  // Filled by position in the order ToolbarsChoices declares its members, which is not the order
  // on screen. All are bool, so a swapped pair would compile unnoticed.
  return {ctl3d_->isChecked(),  colorButtons_->isChecked(), largeButtons_->isChecked(), drawing_->isChecked(),
          status_->isChecked(), standard_->isChecked(),     toolTips_->isChecked()};
}

}  // namespace penmoor
