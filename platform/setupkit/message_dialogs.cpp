// The dialogs that only say something: the information dialogs and the
// question whether to leave setup.
#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "platform/setupkit/dialog_ids.h"
#include "platform/setupkit/setup_dialog.h"

namespace penmoor {
namespace {

// One row of the table below: the dialog's id, its text with placeholders, and which buttons it
// gets.
struct MessageText {
  int id;
  const char* text;
  bool canExit;  // Continue and Exit, rather than OK alone
};

// %1.. stand for items of "DriveStatusText"; %F for the folder typed.
constexpr MessageText kMessages[] = {
    {kQuitDialog,
     "Setup is not complete. If you leave now, Penmoor will not be installed.\n\n"
     "Leave setup?",
     true},
    {kCannotGoOnInfo, "Setup cannot go on. Penmoor has not been installed.", false},
    {kFinishedInfo,
     "Penmoor has been installed. Start it from the \"Larkspire Penmoor\" group of the "
     "applications menu.",
     false},
    {kSettingsDriveFullInfo,
     "There is not enough free space on %4 for the settings and menu files (%5 needed, %6 "
     "free).",
     true},
    {kSpaceConfirmInfo, "Penmoor may not fit where it is to go. Install anyway?", true},
    {kDestinationFullInfo,
     "There is not enough free space on %1 for the parts chosen (%2 needed, %3 free).", true},
    {kNotWritableInfo, "Files cannot be written in the folder \"%F\". Choose another folder.",
     false},
};

QString Fill(const MessageText& message, const SetupSymbols& symbols) {
  QString text = QString::fromUtf8(message.text);
  const std::vector<std::string>& status = symbols.List("DriveStatusText");
  // Goes from the highest number down, since replacing "%1" first would also eat the start of
  // "%10". Placeholders beyond the end of the list stay in the text.
  for (size_t item = status.size(); item >= 1; --item) {
    text.replace(QStringLiteral("%") + QString::number(item), ToQString(status[item - 1]));
  }
  return text.replace(QStringLiteral("%F"), ToQString(symbols.Symbol("EditTextOut")));
}

// Shows one message with one or two buttons. It has no input of its own, so its whole result is
// the event of the button pressed.
class MessageDialog : public SetupDialog {
 public:
  MessageDialog(const MessageText& message, SetupSymbols& symbols, QWidget* parent)
      : SetupDialog(symbols, message.id == kQuitDialog ? "CONTINUE" : "CANCEL", parent) {
    auto* label = new QLabel(Fill(message, symbols), this);
    label->setWordWrap(true);
    Body()->addWidget(label);
    if (!message.canExit) {
      // In each branch the default button reports "CONTINUE", so the Enter key does not leave
      // setup.
      AddButton(QStringLiteral("OK"), "CONTINUE")->setDefault(true);
    } else if (message.id == kQuitDialog) {
      AddButton(QStringLiteral("Continue Setup"), "CONTINUE")->setDefault(true);
      AddButton(QStringLiteral("Exit Setup"), "EXIT");
    } else {
      AddButton(QStringLiteral("Continue"), "CONTINUE")->setDefault(true);
      AddButton(QStringLiteral("Exit Setup"), "EXIT");
    }
  }
};

// Stands in for ids that are not in the table; with canExit false it shows OK alone.
const MessageText kUnknown{0, "Setup has no message for this step.", false};

}  // namespace

// MakeSetupDialog sends every id it does not handle itself here, so the search must end in a
// dialog and not in null.
std::unique_ptr<SetupDialog> MakeMessageDialog(int id, SetupSymbols& symbols, QWidget* parent) {
  for (const MessageText& message : kMessages) {
    if (message.id == id) return std::make_unique<MessageDialog>(message, symbols, parent);
  }
  return std::make_unique<MessageDialog>(kUnknown, symbols, parent);
}

}  // namespace penmoor
