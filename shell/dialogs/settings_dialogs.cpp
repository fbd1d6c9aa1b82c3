/*
 * Builds the Options and Assistant dialogs and runs them modally for the settings commands.
 * RunModal creates a dialog over the active window, fills it with SetValues and reads Values back
 * after OK; a cancel reaches the caller as an empty optional. The Assistant's lists come from one
 * table, and building, filling and reading them all walk it by the same index.
 */
#include "shell/dialogs/settings_dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>
#include <algorithm>
#include <cstddef>

#include "shell/app/settings_keys.h"
#include "shell/dialogs/dialog_buttons.h"
#include "shell/dialogs/spin_range_box.h"

namespace penmoor {

namespace {

void AddOkCancel(QDialog& dialog, QBoxLayout& layout) { layout.addWidget(AddOkCancelButtons(dialog, Qt::Horizontal)); }

// Any nonzero flag checks the box, and CheckOf gives back 0 or 1, so a stored 5 returns as 1.
void SetCheck(QCheckBox& box, int32_t value) { box.setChecked(value != 0); }
int32_t CheckOf(const QCheckBox& box) { return box.isChecked() ? 1 : 0; }

// Opens the dialog over the window the user works in; the values it holds
// when confirmed.
template <class Dialog, class Values>
std::optional<Values> RunModal(const Values& values) {
  // activeWindow is null while no window of the program is active; the dialog then opens without a
  // parent.
  Dialog dialog(QApplication::activeWindow());
  dialog.SetValues(values);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Values();
}

// One drop-down list: its label, its entries and the AssistantChoices member that holds the chosen
// index. The position of an entry is its value, so inserting one in the middle changes what
// existing numbers select.
struct AssistantList {
  const char* label;
  QStringList items;
  int32_t AssistantChoices::*field;
};

// In the order the dialog shows them.
const std::array<AssistantList, CAssistantDialog::kListCount>& AssistantLists() {
  // The same number differs between lists: 1 is "Must be close" for connect but "Normal" for
  // tapIndex, whose list has no "Off" entry.
  static const std::array<AssistantList, CAssistantDialog::kListCount> lists{{
      {"&Connect lines",
       {"Off", "Must be close", "Normal", "Can be distant"},
       &AssistantChoices::connect},
      {"Snap to &grid",
       {"Off", "Must be close", "Normal", "Can be distant", "Always Snap"},
       &AssistantChoices::grid},
      {"S&mooth curves", {"Off", "Rough", "Normal", "Smooth"}, &AssistantChoices::curve},
      {"Recognize &lines", {"Off", "Strict", "Normal", "Tolerant"}, &AssistantChoices::line},
      {"Recognize &shapes", {"Off", "Strict", "Normal", "Tolerant"}, &AssistantChoices::shape},
      {"Cl&ick accuracy", {"Strict", "Normal", "Tolerant"}, &AssistantChoices::tapIndex},
  }};
  return lists;
}

}  // namespace

COptionsDialog::COptionsDialog(QWidget* parent)
    : ExchangeDialog(parent),
      undoLevels_(new SpinRangeBox(kMinUndoLevels, kMaxUndoLevels, this)),
      offscreen_(new QCheckBox("Draw &offscreen", this)),
      disablePostscript_(new QCheckBox("Disable &Postscript when printing", this)),
      useCmyk_(new QCheckBox("Use CMYK values for PostScript", this)),
      colorPalette_(new QCheckBox("Use &custom colors for 256 color display", this)),
      offscreen16_(new QCheckBox("Allow &16 bit per pixel offscreen", this)),
      alwaysDither_(new QCheckBox("Always &dither bitmaps", this)) {
  setWindowTitle("Options");

  auto* layout = new QVBoxLayout(this);
  auto* undoRow = new QHBoxLayout();
  auto* undoLabel = new QLabel("Levels of &Undo", this);
  // The buddy makes the label's Alt+U move the focus to the number box.
  undoLabel->setBuddy(undoLevels_);
  undoRow->addWidget(undoLabel);
  undoRow->addWidget(undoLevels_);
  undoRow->addStretch();
  layout->addLayout(undoRow);

  auto* display = new QGroupBox("Display", this);
  auto* displayLayout = new QVBoxLayout(display);
  displayLayout->addWidget(offscreen_);
  displayLayout->addWidget(new QLabel("Note: Box is checked by default.", display));
  layout->addWidget(display);
  layout->addWidget(disablePostscript_);
  // Hidden widgets take no room in a Qt layout, so these four leave no gap, yet SetValues and
  // Values still pass their state through.
  for (QCheckBox* hidden : {useCmyk_, colorPalette_, offscreen16_, alwaysDither_}) {
    hidden->setVisible(false);
    layout->addWidget(hidden);
  }
  AddOkCancel(*this, *layout);
}

void COptionsDialog::SetValues(const OptionsValues& values) {
  // The box itself accepts numbers beyond its ends, so the clamp has to happen here: a stored 500
  // shows as 200.
  undoLevels_->setValue(std::clamp(values.undoLevels, kMinUndoLevels, kMaxUndoLevels));
  SetCheck(*useCmyk_, values.useCmyk);
  SetCheck(*offscreen_, values.offscreen);
  SetCheck(*colorPalette_, values.colorPalette);
  SetCheck(*alwaysDither_, values.alwaysDitherBitmaps);
  SetCheck(*offscreen16_, values.offscreen16);
  SetCheck(*disablePostscript_, values.disablePostscript);
}

OptionsValues COptionsDialog::Values() const {
  // The braces fill OptionsValues by position, so this order must follow its members; two swapped
  // check boxes would still compile.
  return {undoLevels_->value(),        CheckOf(*useCmyk_),      CheckOf(*offscreen_),
          CheckOf(*colorPalette_),     CheckOf(*alwaysDither_), CheckOf(*offscreen16_),
          CheckOf(*disablePostscript_)};
}

void COptionsDialog::DoDataExchange(DataExchange& dx) {
  // A local copy: the exchange checks the number in the edit field, and nothing is kept from it
  // here, since Values reads the box directly.
  int32_t levels = undoLevels_->value();
  dx.Integer(undoLevels_->Edit(), levels);
  dx.IntegerRange(undoLevels_->Edit(), levels, kMinUndoLevels, kMaxUndoLevels);
}

// No data exchange runs in this dialog: a list yields the index of one of its entries or -1, which
// leaves no typed text to check.
CAssistantDialog::CAssistantDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Assistant");
  auto* layout = new QVBoxLayout(this);
  auto* lists = new QFormLayout();
  for (std::size_t i = 0; i < lists_.size(); ++i) {
    const AssistantList& list = AssistantLists()[i];
    lists_[i] = new QComboBox(this);
    lists_[i]->addItems(list.items);
    auto* label = new QLabel(list.label, this);
    label->setBuddy(lists_[i]);
    lists->addRow(label, lists_[i]);
  }
  layout->addLayout(lists);
  AddOkCancel(*this, *layout);
}

void CAssistantDialog::SetValues(const AssistantChoices& choices) {
  for (std::size_t i = 0; i < lists_.size(); ++i) {
    // An index without an entry clears the selection.
    lists_[i]->setCurrentIndex(choices.*AssistantLists()[i].field);
  }
}

AssistantChoices CAssistantDialog::Values() const {
  AssistantChoices choices;
  for (std::size_t i = 0; i < lists_.size(); ++i) {
    // A level that SetValues could not show comes back as -1, not as the number passed in: a grid
    // level of 7 has no entry among the five and returns -1.
    choices.*AssistantLists()[i].field = lists_[i]->currentIndex();
  }
  return choices;
}

std::optional<OptionsValues> QtSettingsDialogs::EditOptions(const OptionsValues& values) {
  return RunModal<COptionsDialog>(values);
}

std::optional<AssistantChoices> QtSettingsDialogs::EditAssistant(const AssistantChoices& choices) {
  return RunModal<CAssistantDialog>(choices);
}

}  // namespace penmoor
