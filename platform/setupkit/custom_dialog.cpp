/*
 * Shows the parts that can be installed, each with its size, and the folder with the space needed
 * and free on one or two drives. All figures come from lists in the symbols and are read once,
 * while the dialog is built. Ticking a box stores its state and ends the dialog with an event of
 * its own, so new figures appear only in a newly built dialog.
 */
#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "platform/setupkit/dialog_ids.h"
#include "platform/setupkit/setup_dialog.h"

namespace penmoor {
namespace {

// Item n of the component lists goes with name n - 1 here; the letter after "&" is the keyboard
// shortcut.
constexpr const char* kComponentNames[kComponentCount] = {
    "&Penmoor", "&Quick Start lesson", "&Lessons", "Clip &art", "Office buttons"};

class CustomDialog : public SetupDialog {
 public:
  CustomDialog(SetupSymbols& symbols, QWidget* parent) : SetupDialog(symbols, "CANCEL", parent) {
    Body()->addWidget(new QLabel(QStringLiteral("Choose the parts to install:"), this));
    for (size_t item = 1; item <= kComponentCount; ++item) AddComponent(item);
    // Items 1 to 3 of this list are a drive, its bytes needed and its bytes free, items 4 to 6 the
    // same for a second drive, and item 7 is the folder.
    const auto status = [&](size_t item) { return ToQString(symbols.Item("DriveStatusText", item)); };
    Body()->addWidget(new QLabel(QStringLiteral("Folder: ") + status(7), this));
    Body()->addWidget(
        new QLabel(status(1) + QStringLiteral(": ") + status(2) + QStringLiteral(" needed, ") +
                       status(3) + QStringLiteral(" free"),
                   this));
    // An empty item 4 means there is no second drive to show.
    if (!symbols.Item("DriveStatusText", 4).empty()) {
      Body()->addWidget(
          new QLabel(status(4) + QStringLiteral(": ") + status(5) + QStringLiteral(" needed, ") +
                         status(6) + QStringLiteral(" free"),
                     this));
    }
    AddButton(QStringLiteral("OK"), "CONTINUE")->setDefault(true);
    AddButton(QStringLiteral("L&essons..."), "BTN3");
    AddButton(QStringLiteral("Clip A&rt..."), "BTN4");
    AddButton(QStringLiteral("Change &Folder..."), "PATH");
    AddButton(QStringLiteral("Cancel"), "CANCEL");
  }

 private:
  void AddComponent(size_t item) {
    // A hidden part gets no box, so its item of CheckItemsState stays as it was.
    if (symbols_.Item("CheckItemsVisible", item) != "ON") return;
    QString text = QString::fromUtf8(kComponentNames[item - 1]) + "  " +
                   ToQString(symbols_.Item("StatusItemsText", item));
    if (symbols_.Item("BigList", item) == "YES") text += QStringLiteral("  (does not fit)");
    auto* box = new QCheckBox(text, this);
    const std::string event = "CHK" + std::to_string(item);
    box->setObjectName(ToQString(event));
    box->setChecked(symbols_.Item("CheckItemsState", item) == "ON");
    // Connected after setChecked, because toggled is also emitted for changes made by code and
    // would end the dialog while it is being built. Box 3 ends it with "CHK3".
    connect(box, &QCheckBox::toggled, this, [this, item, event](bool on) {
      symbols_.ReplaceItem("CheckItemsState", item, on ? "ON" : "OFF");
      End(event);
    });
    Body()->addWidget(box);
  }
};

}  // namespace

std::unique_ptr<SetupDialog> MakeCustomDialog(SetupSymbols& symbols, QWidget* parent) {
  return std::make_unique<CustomDialog>(symbols, parent);
}

}  // namespace penmoor
