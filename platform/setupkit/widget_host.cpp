// The dialog host that shows widgets.
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>

#include "platform/setupkit/dialog_host.h"
#include "platform/setupkit/setup_dialog.h"

namespace penmoor {
namespace {

QMessageBox::Icon IconOf(BoxIcon icon) {
  switch (icon) {
    case BoxIcon::kInformation: return QMessageBox::Information;
    case BoxIcon::kWarning: return QMessageBox::Warning;
    case BoxIcon::kError: return QMessageBox::Critical;
    case BoxIcon::kQuestion: return QMessageBox::Question;
  }
  return QMessageBox::NoIcon;
}

// Shows dialogs and message boxes modally, but keeps the note and the progress window as members,
// because they stay open between calls while the program works.
class WidgetHost : public DialogHost {
 public:
  explicit WidgetHost(std::string title) : title_(ToQString(title)) {}

  void DoDialog(int id, SetupSymbols& symbols) override {
    const std::unique_ptr<SetupDialog> dialog = MakeSetupDialog(id, symbols);
    dialog->setWindowTitle(title_);
    dialog->exec();
  }

  BoxAnswer MessageBox(std::string_view caption, std::string_view text, BoxButtons buttons,
                       BoxIcon icon) override {
    QMessageBox box(IconOf(icon), ToQString(std::string(caption)), ToQString(std::string(text)),
                    buttons == BoxButtons::kYesNo ? QMessageBox::Yes | QMessageBox::No
                                                  : QMessageBox::Ok);
    if (buttons == BoxButtons::kYesNo) box.setDefaultButton(QMessageBox::Yes);
    const int answer = box.exec();
    // A box with only OK has one answer, however the user closes it.
    if (buttons == BoxButtons::kOk) return BoxAnswer::kOk;
    // Closing the box without pressing Yes counts as No.
    return answer == QMessageBox::Yes ? BoxAnswer::kYes : BoxAnswer::kNo;
  }

  void ShowNote(int) override {
    note_ = std::make_unique<QLabel>(QStringLiteral("Registering Penmoor with the desktop..."));
    note_->setWindowTitle(QStringLiteral("Registering Penmoor"));
    note_->setMargin(24);
    note_->show();
    // No event loop runs while the caller goes on working, so the note is painted here.
    QApplication::processEvents();
  }

  void CloseNote() override { note_.reset(); }

  bool KeepCopying(size_t done, size_t total) override {
    // The first call of a copy makes the window and fixes its range from total; later calls only
    // move the bar.
    if (!progress_) {
      progress_ = std::make_unique<QProgressDialog>(QStringLiteral("Copying files..."),
                                                    QStringLiteral("Cancel"), 0, int(total));
      progress_->setWindowTitle(QStringLiteral("Copying Penmoor"));
      // By default Qt holds the window back for a few seconds; zero shows it without that wait.
      progress_->setMinimumDuration(0);
    }
    progress_->setValue(int(done));
    QApplication::processEvents();
    // Read after the events are handled, so a click on Cancel that was still waiting counts now,
    // and before the reset below, which destroys the window.
    const bool cancelled = progress_->wasCanceled();
    // Dropping the window at the end or on cancel lets the next copy start with a new one and its
    // own total.
    if (done == total || cancelled) progress_.reset();
    return !cancelled;
  }

 private:
  QString title_;
  std::unique_ptr<QLabel> note_;
  std::unique_ptr<QProgressDialog> progress_;
};

}  // namespace

std::unique_ptr<DialogHost> MakeWidgetHost(std::string title) {
  return std::make_unique<WidgetHost>(std::move(title));
}

}  // namespace penmoor
