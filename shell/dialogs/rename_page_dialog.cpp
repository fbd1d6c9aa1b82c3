/*
 * Asks for a page name in a small modal dialog and hands it back as Windows-1252 bytes. The name
 * is decoded for the field and encoded again on saving, and the validator keeps out characters
 * that encoding could not represent.
 */
#include "shell/dialogs/rename_page_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QValidator>
#include <QVBoxLayout>

#include "editing/view/page_name_prompt.h"
#include "platform/fonts/char_set.h"
#include "platform/gdi/text_bytes.h"
#include "shell/dialogs/dialog_buttons.h"

namespace penmoor {

namespace {

// Refuses characters a page name cannot store, so that none is lost
// silently when the name becomes bytes.
class AnsiTextValidator final : public QValidator {
 public:
  using QValidator::QValidator;

  // Goes by whole code points, so a surrogate pair is tested as one character. Invalid makes the
  // line edit reject the change, whether typed or pasted; there is no Intermediate state, and
  // empty text is acceptable.
  State validate(QString& text, int&) const override {
    for (const char32_t c : text.toUcs4()) {
      if (UnicodeToCode(kAnsiCharSet, c) < 0) return Invalid;
    }
    return Acceptable;
  }
};

QString TextOfBytes(const std::string& bytes) {
  QString text;
  for (const DecodedChar& c : DecodeTextBytes(bytes.data(), static_cast<int32_t>(bytes.size()), kAnsiCharSet)) {
    text += c.text;
  }
  return text;
}

class RenamePageDialogPromptImpl final : public PageNamePrompt {
 public:
  // Each call builds a new dialog and blocks until it closes. Cancelling returns no value, which
  // the caller can tell apart from an accepted name.
  std::optional<std::string> AskPageName(QWidget* parent, const std::string& name) override {
    CRenamePageDialog dialog(parent);
    dialog.name = name;
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.name;
  }
};

}  // namespace

CRenamePageDialog::CRenamePageDialog(QWidget* parent) : ExchangeDialog(parent), field_(new QLineEdit(this)) {
  setWindowTitle("Rename Page");
  // setValidator does not take ownership, so the field is made the validator's parent and deletes
  // it.
  field_->setValidator(new AnsiTextValidator(field_));
  auto* label = new QLabel("&Name", this);
  label->setBuddy(field_);
  auto* fields = new QVBoxLayout;
  fields->addWidget(label);
  fields->addWidget(field_);
  fields->addStretch();
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(fields);
  layout->addWidget(AddDialogButtons(*this, Qt::Vertical));
}

void CRenamePageDialog::DoDataExchange(DataExchange& dx) {
  // Between bytes and field the text is held as UTF-8. When loading, this is the text shown; when
  // saving, dx.Text replaces it, and name is encoded only if the exchange is still active after
  // the length check.
  std::string text = TextOfBytes(name).toStdString();
  dx.Text(*field_, text);
  dx.MaxChars(*field_, text, kMaxPageNameChars);
  if (dx.Saving() && dx.Active()) name = EncodeTextBytes(QString::fromStdString(text), kAnsiCharSet);
}

PageNamePrompt& RenamePageDialogPrompt() {
  // Built on the first call and kept until the program ends, so the returned reference can be
  // stored.
  static RenamePageDialogPromptImpl prompt;
  return prompt;
}

}  // namespace penmoor
