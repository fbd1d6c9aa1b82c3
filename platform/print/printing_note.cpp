/*
 * A modal note with the document's title, the current page and a Cancel button. Cancelling closes
 * nothing: it only raises a global flag that other code has to read.
 */
#include "platform/print/printing_note.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "render/renderer/renderer.h"

namespace penmoor {

PrintingNote::PrintingNote(const std::string& title, QWidget* parent) : QDialog(parent) {
  setWindowTitle("Printing");
  setObjectName("printingNote");
  // The drawing must stay as it is while its sheets are drawn.
  setWindowModality(Qt::ApplicationModal);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QString("Printing \"%1\"").arg(QString::fromStdString(title)), this));
  // Stays blank until the first ShowSheet call.
  sheet_ = new QLabel(this);
  layout->addWidget(sheet_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &PrintingNote::reject);
  layout->addWidget(buttons);
}

void PrintingNote::ShowSheet(int32_t sheet) { sheet_->setText(QString("Page %1").arg(sheet)); }

// QDialog::reject() is not called, so the note stays on screen after Cancel or Escape until its
// owner hides or destroys it.
void PrintingNote::reject() { g_printAborted = true; }

}  // namespace penmoor
