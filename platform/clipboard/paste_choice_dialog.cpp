/*
 * Lets the user pick one entry from a list of paste forms and returns its index. AskPasteSpecial
 * calls the replacement prompt if one is set, otherwise it runs the dialog modally. List rows are
 * added in the order of choices_, so the current row is also the index into that vector, and each
 * row change refreshes the explanation below the list.
 */
#include "platform/clipboard/paste_choice_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>
#include <utility>

namespace penmoor {

PasteSpecialDialog::PasteSpecialDialog(std::vector<PasteChoice> choices, QWidget* parent)
    : QDialog(parent), choices_(std::move(choices)), list_(new QListWidget(this)), result_(new QLabel(this)) {
  setWindowTitle(tr("Paste Special"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(tr("&As:"), this));
  for (const PasteChoice& choice : choices_) list_->addItem(QString::fromStdString(choice.name));
  layout->addWidget(list_);
  result_->setWordWrap(true);
  layout->addWidget(result_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
  connect(list_, &QListWidget::currentRowChanged, this, [this] { result_->setText(ResultText()); });
  // This comes after the connection above so that selecting the first row also fills in the result
  // text. An empty list keeps row -1 and no text.
  if (!choices_.empty()) list_->setCurrentRow(0);
}

int PasteSpecialDialog::Chosen() const { return list_->currentRow(); }

QString PasteSpecialDialog::ResultText() const {
  const int row = Chosen();
  if (row < 0 || row >= static_cast<int>(choices_.size())) return {};
  return tr("Pastes the clipboard contents as %1.")
      .arg(QString::fromStdString(choices_[static_cast<size_t>(row)].description));
}

namespace {

std::optional<size_t> DialogPrompt(const std::vector<PasteChoice>& choices, QWidget* parent) {
  PasteSpecialDialog dialog(choices, parent);
  // OK can be pressed with no row selected, as in an empty list; that counts as no choice, like
  // Cancel.
  if (dialog.exec() != QDialog::Accepted || dialog.Chosen() < 0) return std::nullopt;
  return static_cast<size_t>(dialog.Chosen());
}

PasteSpecialPrompt& Prompt() {
  static PasteSpecialPrompt prompt;
  return prompt;
}

}  // namespace

void SetPasteSpecialPrompt(PasteSpecialPrompt prompt) { Prompt() = std::move(prompt); }

std::optional<size_t> AskPasteSpecial(const std::vector<PasteChoice>& choices, QWidget* parent) {
  return Prompt() ? Prompt()(choices, parent) : DialogPrompt(choices, parent);
}

}  // namespace penmoor
