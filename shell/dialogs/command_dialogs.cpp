#include "shell/dialogs/command_dialogs.h"

#include <QApplication>

#include "editing/commands/command_prompts.h"
#include "shell/dialogs/align_dialog.h"
#include "shell/dialogs/scale_dialog.h"

namespace penmoor {

namespace {

class DialogPrompts final : public CommandPrompts {
 public:
  std::optional<double> AskScalePercent(double percent) override {
    CScaleDialog dialog(QApplication::activeWindow());
    dialog.percent = percent;
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.percent;
  }

  std::optional<AlignChoices> AskAlign(const AlignChoices& choices) override {
    CAlignDialog dialog(QApplication::activeWindow());
    dialog.firstChoice = choices.vertical;
    dialog.secondChoice = choices.horizontal;
    dialog.thirdChoice = choices.match;
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return AlignChoices{dialog.firstChoice, dialog.secondChoice, dialog.thirdChoice};
  }
};

}  // namespace

void InstallCommandDialogs() {
  static DialogPrompts prompts;
  SetCommandPrompts(&prompts);
}

}  // namespace penmoor
