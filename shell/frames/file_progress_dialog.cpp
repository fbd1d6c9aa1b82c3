#include "shell/frames/file_progress_dialog.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QVBoxLayout>

namespace penmoor {
namespace {

struct NoteLayout {
  const char* text;
  int32_t width;   // dialog units
  int32_t height;
};

NoteLayout LayoutOf(int32_t dialogId) {
  if (dialogId == kDialogImportProgress) return {"Importing file...", 142, 29};
  return {"Exporting file...", 145, 30};
}

}  // namespace

CFileProgressDialog::CFileProgressDialog(int32_t dialogId, QWidget* parentWindow)
    : QDialog(parentWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  const NoteLayout layout = LayoutOf(dialogId);
  setObjectName(QString::number(dialogId));
  setModal(false);
  auto* label = new QLabel(layout.text, this);
  label->setAlignment(Qt::AlignCenter);
  auto* box = new QVBoxLayout(this);
  box->addWidget(label);
  // A dialog unit is a quarter of the font's average character width
  // across and an eighth of its height down.
  const QFontMetrics metrics(font());
  setFixedSize(layout.width * metrics.averageCharWidth() / 4, layout.height * metrics.height() / 8);
  if (parentWindow != nullptr) {
    const QPoint centre = parentWindow->mapToGlobal(parentWindow->rect().center());
    move(centre - rect().center());
  }
  show();
  // The command blocks the event loop while it works: the note paints now.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace penmoor
