/*
 * The common frame of the setup dialogs and the function that makes one by id. A dialog fills the
 * body and adds buttons, each tied to an event name. Buttons and Escape alike lead to End, which
 * collects the input, stores the event in the symbols and closes the dialog.
 */
#include "platform/setupkit/setup_dialog.h"

#include <QBoxLayout>
#include <QPushButton>

#include "platform/setupkit/dialog_ids.h"

namespace penmoor {

QString ToQString(const std::string& text) {
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

SetupDialog::SetupDialog(SetupSymbols& symbols, std::string escapeEvent, QWidget* parent)
    : QDialog(parent), symbols_(symbols), escapeEvent_(std::move(escapeEvent)) {
  setWindowTitle(QStringLiteral("Penmoor Setup"));
  auto* layout = new QVBoxLayout(this);
  body_ = new QVBoxLayout;
  buttons_ = new QHBoxLayout;
  // The stretch comes first and pushes the buttons to the right.
  buttons_->addStretch();
  layout->addLayout(body_);
  layout->addLayout(buttons_);
}

// QDialog calls this for Escape and for closing the window.
void SetupDialog::reject() { End(escapeEvent_); }

QPushButton* SetupDialog::AddButton(const QString& text, const std::string& event) {
  auto* button = new QPushButton(text, this);
  button->setObjectName(ToQString(event));
  buttons_->addWidget(button);
  // The event is captured by copy, because the reference is gone by the time of the click.
  connect(button, &QPushButton::clicked, this, [this, event] { End(event); });
  return button;
}

void SetupDialog::End(const std::string& event) {
  Collect();
  symbols_.SetSymbol(kDialogEventSymbol, event);
  // The result is Accepted for every event, so callers must read the event symbol to tell them
  // apart.
  done(QDialog::Accepted);
}

std::unique_ptr<SetupDialog> MakeSetupDialog(int id, SetupSymbols& symbols, QWidget* parent) {
  switch (id) {
    case kDestinationDialog: return MakeDestinationDialog(symbols, parent);
    case kSetupTypeDialog: return MakeSetupTypeDialog(symbols, parent);
    case kCustomDialog: return MakeCustomDialog(symbols, parent);
    case kLessonsDialog:
    case kClipArtDialog: return MakeCheckListDialog(id, symbols, parent);
    default: return MakeMessageDialog(id, symbols, parent);
  }
}

}  // namespace penmoor
