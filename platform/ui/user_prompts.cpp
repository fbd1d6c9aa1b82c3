// Message boxes and file dialogs, by default on Qt's dialogs.
#include "platform/ui/user_prompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

#include "platform/ui/string_table.h"

namespace penmoor {
namespace {

QMessageBox::Icon ToQt(MessageBoxIcon icon) {
  switch (icon) {
    case MessageBoxIcon::kInformation: return QMessageBox::Information;
    case MessageBoxIcon::kQuestion: return QMessageBox::Question;
    case MessageBoxIcon::kExclamation: return QMessageBox::Warning;
    case MessageBoxIcon::kStop: return QMessageBox::Critical;
    case MessageBoxIcon::kNone: break;
  }
  // kNone and a value outside the enumeration both end here, without an icon.
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ToQt(MessageBoxButtons buttons) {
  switch (buttons) {
    case MessageBoxButtons::kOkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageBoxButtons::kYesNo: return QMessageBox::Yes | QMessageBox::No;
    case MessageBoxButtons::kYesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageBoxButtons::kOk: break;
  }
  return QMessageBox::Ok;
}

// Takes the int that QMessageBox::exec() returns. Ok is the one remaining button that ToQt can
// offer, so the default stands for it.
MessageBoxResult FromQt(int button) {
  switch (button) {
    case QMessageBox::Yes: return MessageBoxResult::kYes;
    case QMessageBox::No: return MessageBoxResult::kNo;
    case QMessageBox::Cancel: return MessageBoxResult::kCancel;
    default: return MessageBoxResult::kOk;
  }
}

// The file dialog of the request, modal over the active window: it opens
// in the request's folder with its filter chosen and gives back the
// filter the user left chosen.
std::optional<std::string> AskFileName(FileDialogRequest& request, QFileDialog::AcceptMode mode) {
  QFileDialog dialog(QApplication::activeWindow(), QString::fromStdString(request.title),
                     QString::fromStdString(request.folder));
  dialog.setAcceptMode(mode);
  // Opening needs a file that exists already; saving must also accept a name that is not there
  // yet.
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  // Qt's option is the negative of the request's flag, hence the inversion.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
  // Empty parts are dropped before the filters are counted, so a trailing ";;" adds no filter and
  // shifts no index.
  const QStringList filters = QString::fromStdString(request.filter).split(";;", Qt::SkipEmptyParts);
  dialog.setNameFilters(filters);
  // filterIndex counts from 1: with "A;;B" a 2 picks filters[1], which is B. A value outside the
  // list leaves the dialog's own choice standing.
  if (request.filterIndex >= 1 && request.filterIndex <= filters.size())
    dialog.selectNameFilter(filters[request.filterIndex - 1]);
  if (!request.suggestedName.empty()) dialog.selectFile(QString::fromStdString(request.suggestedName));
  // Leaving here keeps the request as the caller filled it, filterIndex included.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  // indexOf counts from 0, so the third filter comes back as 2 + 1 = 3; a filter not in the list
  // gives -1 and so 0.
  if (request.filterIndex != 0) request.filterIndex = static_cast<int32_t>(filters.indexOf(dialog.selectedNameFilter())) + 1;
  return dialog.selectedFiles().front().toStdString();
}

class QtPrompts : public UserPrompts {
 public:
  MessageBoxResult ShowMessage(const std::string& text, MessageBoxIcon icon,
                               MessageBoxButtons buttons) override {
    QMessageBox box(ToQt(icon), QApplication::applicationDisplayName(), QString::fromStdString(text),
                    ToQt(buttons), QApplication::activeWindow());
    // exec() runs its own event loop and returns only once the box is closed, so timers and
    // repaints can run meanwhile.
    return FromQt(box.exec());
  }
  std::optional<std::string> AskOpenFileName(FileDialogRequest& request) override {
    return AskFileName(request, QFileDialog::AcceptOpen);
  }
  std::optional<std::string> AskSaveFileName(FileDialogRequest& request) override {
    return AskFileName(request, QFileDialog::AcceptSave);
  }
};

// Not owned: whoever installs an object keeps it alive until another, or null, takes its place.
UserPrompts* g_prompts = nullptr;

}  // namespace

void SetUserPrompts(UserPrompts* prompts) { g_prompts = prompts; }

// Looks the pointer up on each call, so a newly installed object answers from the next question
// on. The Qt object is built on the first call and has no state of its own.
UserPrompts& CurrentUserPrompts() {
  static QtPrompts qtPrompts;
  return g_prompts != nullptr ? *g_prompts : qtPrompts;
}

// The text is loaded before the prompts are asked, so an installed object receives the words and
// not the id.
MessageBoxResult ShowMessageBox(uint32_t textId, MessageBoxIcon icon, MessageBoxButtons buttons) {
  return ShowMessageText(LoadString(textId), icon, buttons);
}

MessageBoxResult ShowMessageText(const std::string& text, MessageBoxIcon icon, MessageBoxButtons buttons) {
  return CurrentUserPrompts().ShowMessage(text, icon, buttons);
}

}  // namespace penmoor
