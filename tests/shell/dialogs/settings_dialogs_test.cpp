// The Options and Assistant dialogs: their controls and texts, the
// exchange of values with the controls, the undo levels' limits, and
// opening them modally for the settings commands.
#include "shell/dialogs/settings_dialogs.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/platform/ui/scripted_prompts.h"

namespace penmoor {
namespace {

// Checks the two settings dialogs against tables that pair a control's text with a pointer to the
// member it must exchange with. The helpers find a control by its own text, ampersand included, or
// through its label's buddy, and give null when nothing matches. SetValues loads the controls and
// Values reads them back without the dialog being shown, while accept adds the check of the undo
// range. The modal tests queue their clicks before the dialog's own loop starts, then look at the
// optional that comes back.
template <class Control>
Control* ControlLabelled(const QDialog& dialog, const char* label) {
  for (QLabel* l : dialog.findChildren<QLabel*>()) {
    if (l->text() == label) return qobject_cast<Control*>(l->buddy());
  }
  return nullptr;
}

// Takes a QWidget, so a group box can be searched as well as a dialog: findChildren goes down
// through all descendants, and a box outside the group is not found.
QCheckBox* CheckBox(const QWidget& parent, const char* text) {
  for (QCheckBox* box : parent.findChildren<QCheckBox*>()) {
    if (box->text() == text) return box;
  }
  return nullptr;
}

// The dialog must contain a button box. Texts come in the order the button box lists its buttons,
// and the callers compare that order too.
std::vector<std::string> ButtonTexts(const QDialog& dialog) {
  std::vector<std::string> texts;
  for (QAbstractButton* b : dialog.findChild<QDialogButtonBox*>()->buttons()) {
    texts.push_back(b->text().toStdString());
  }
  return texts;
}

// One switch: the text on its check box, the member that box sets to 0 or 1, and whether the box
// is on view. The member pointer lets one loop reach any switch as values.*field.
struct OptionsCheck {
  const char* text;
  int32_t OptionsValues::*field;
  bool shown;
};

// Four of the six boxes are hidden, but they exist and take part in the exchange like the other
// two.
const OptionsCheck kOptionsChecks[] = {
    {"Draw &offscreen", &OptionsValues::offscreen, true},
    {"Disable &Postscript when printing", &OptionsValues::disablePostscript, true},
    {"Use CMYK values for PostScript", &OptionsValues::useCmyk, false},
    {"Use &custom colors for 256 color display", &OptionsValues::colorPalette, false},
    {"Allow &16 bit per pixel offscreen", &OptionsValues::offscreen16, false},
    {"Always &dither bitmaps", &OptionsValues::alwaysDitherBitmaps, false},
};

TEST(OptionsDialog, HasItsControlsWithTheirTexts) {
  COptionsDialog dialog;
  EXPECT_EQ(dialog.windowTitle(), "Options");
  ASSERT_NE(ControlLabelled<QSpinBox>(dialog, "Levels of &Undo"), nullptr);
  QGroupBox* display = dialog.findChild<QGroupBox*>();
  ASSERT_NE(display, nullptr);
  EXPECT_EQ(display->title(), "Display");
  EXPECT_NE(CheckBox(*display, "Draw &offscreen"), nullptr);
  ASSERT_NE(display->findChild<QLabel*>(), nullptr);
  EXPECT_EQ(display->findChild<QLabel*>()->text(), "Note: Box is checked by default.");
  for (const OptionsCheck& c : kOptionsChecks) {
    QCheckBox* box = CheckBox(dialog, c.text);
    ASSERT_NE(box, nullptr) << c.text;
    // isHidden asks for the box's own state, so it tells the boxes apart although the dialog is
    // not shown here; isVisible would be false for all of them.
    EXPECT_EQ(box->isHidden(), !c.shown) << c.text;
  }
  EXPECT_EQ(ButtonTexts(dialog), (std::vector<std::string>{"OK", "Cancel"}));
}

TEST(OptionsDialog, ExchangesEveryValueWithItsOwnControl) {
  COptionsDialog dialog;
  QSpinBox* undo = ControlLabelled<QSpinBox>(dialog, "Levels of &Undo");
  // One switch on at a time, so a swapped pair shows.
  for (const OptionsCheck& on : kOptionsChecks) {
    // The checks expect a single ticked box, so the other switches must be 0 in a new
    // OptionsValues.
    OptionsValues values;
    values.undoLevels = 37;
    values.*on.field = 1;
    dialog.SetValues(values);
    EXPECT_EQ(undo->value(), 37);
    for (const OptionsCheck& c : kOptionsChecks) {
      // Looks at the box as well as at the returned values: two boxes swapped both on load and on
      // save would cancel out in the values alone.
      EXPECT_EQ(CheckBox(dialog, c.text)->isChecked(), c.field == on.field) << on.text;
    }
    const OptionsValues back = dialog.Values();
    for (const OptionsCheck& c : kOptionsChecks) {
      EXPECT_EQ(back.*c.field, c.field == on.field ? 1 : 0) << on.text << " / " << c.text;
    }
    EXPECT_EQ(back.undoLevels, 37);
  }
  undo->setValue(150);
  CheckBox(dialog, "Draw &offscreen")->setChecked(false);
  EXPECT_EQ(dialog.Values().undoLevels, 150);
  EXPECT_EQ(dialog.Values().offscreen, 0);
}

// sendEvent delivers at once and leaves the events with the caller, so they can live on the stack
// and no event loop has to run.
void Type(QWidget& widget, Qt::Key key, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(&widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(&widget, &release);
}

// selectAll makes the first digit replace the old number. Qt's digit keys are consecutive, so '2'
// becomes Key_0 + 2, which is Key_2; the string must therefore hold digits alone.
void TypeDigits(QSpinBox& box, const char* digits) {
  box.selectAll();
  for (const char* d = digits; *d != '\0'; ++d) {
    Type(box, static_cast<Qt::Key>(Qt::Key_0 + (*d - '0')), QString(QChar(*d)));
  }
}

TEST(OptionsDialog, UndoLevelsStayWithinTwoToTwoHundred) {
  ScriptedPrompts prompts;
  COptionsDialog dialog;
  QSpinBox* undo = ControlLabelled<QSpinBox>(dialog, "Levels of &Undo");
  EXPECT_EQ(undo->displayIntegerBase(), 10);

  // Loaded out of range, the box shows the nearest end; the arrows stop
  // at both ends.
  OptionsValues values;
  values.undoLevels = 1;
  dialog.SetValues(values);
  EXPECT_EQ(dialog.Values().undoLevels, 2);
  undo->stepDown();
  EXPECT_EQ(undo->value(), 2);
  values.undoLevels = 201;
  dialog.SetValues(values);
  EXPECT_EQ(dialog.Values().undoLevels, 200);
  undo->stepUp();
  EXPECT_EQ(undo->value(), 200);

  // Typed, a number out of range stays as typed and OK refuses it with
  // the framework's range message.
  const struct {
    const char* typed;
    bool taken;
  } cases[] = {{"201", false}, {"1", false}, {"2", true}, {"200", true}, {"120", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // The dialog is reused for all rows, so an Accepted left by one row would hide a refusal in
    // the next.
    dialog.setResult(QDialog::Rejected);
    TypeDigits(*undo, c.typed);
    // A plain QSpinBox with a maximum of 200 would not take the last digit of 201. Checking the
    // text first proves that the number reached accept as typed.
    EXPECT_EQ(undo->text().toStdString(), c.typed);
    prompts.messages.clear();
    dialog.accept();
    EXPECT_EQ(dialog.result() == QDialog::Accepted, c.taken);
    if (c.taken) {
      EXPECT_EQ(dialog.Values().undoLevels, std::stoi(c.typed));
    } else {
      // Comparing the whole list also proves that there was exactly one message.
      EXPECT_EQ(prompts.messages, std::vector<std::string>{"Please enter a number between 2 and 200."});
    }
  }
}

// One list: its label, its entries in order, and the member that holds the index of the picked
// entry. The order matters because the index is what is exchanged: connect at 1 means "Must be
// close".
struct AssistantListCase {
  const char* label;
  std::vector<std::string> items;
  int32_t AssistantChoices::*field;
};

// The lists differ in length: grid takes indexes 0 to 4, tapIndex 0 to 2 and the other four 0 to
// 3. Levels used in the tests below depend on these limits.
const AssistantListCase kAssistantLists[] = {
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
};

std::vector<std::string> ItemsOf(const QComboBox& list) {
  std::vector<std::string> items;
  for (int i = 0; i < list.count(); ++i) items.push_back(list.itemText(i).toStdString());
  return items;
}

TEST(AssistantDialog, HasSixListsWithTheirEntries) {
  CAssistantDialog dialog;
  EXPECT_EQ(dialog.windowTitle(), "Assistant");
  // The count catches an extra list, which the lookups by label would miss.
  EXPECT_EQ(dialog.findChildren<QComboBox*>().size(), 6);
  for (const AssistantListCase& c : kAssistantLists) {
    QComboBox* list = ControlLabelled<QComboBox>(dialog, c.label);
    ASSERT_NE(list, nullptr) << c.label;
    EXPECT_EQ(ItemsOf(*list), c.items) << c.label;
  }
  EXPECT_EQ(ButtonTexts(dialog), (std::vector<std::string>{"OK", "Cancel"}));
}

TEST(AssistantDialog, ExchangesEveryListWithItsOwnLevel) {
  CAssistantDialog dialog;
  // Each list its own index, so a swapped pair shows.
  const AssistantChoices shown{3, 1, 4, 0, 2, 1};
  dialog.SetValues(shown);
  for (const AssistantListCase& c : kAssistantLists) {
    EXPECT_EQ(ControlLabelled<QComboBox>(dialog, c.label)->currentIndex(), shown.*c.field)
        << c.label;
  }
  ControlLabelled<QComboBox>(dialog, "S&mooth curves")->setCurrentIndex(3);
  ControlLabelled<QComboBox>(dialog, "Cl&ick accuracy")->setCurrentIndex(2);
  const AssistantChoices back = dialog.Values();
  // Two places differ from what was loaded: curve goes from 1 to 3 and tapIndex from 1 to 2. The
  // rest must come back as they went in.
  const AssistantChoices expected{3, 3, 4, 0, 2, 2};
  for (const AssistantListCase& c : kAssistantLists) {
    EXPECT_EQ(back.*c.field, expected.*c.field) << c.label;
  }
}

TEST(AssistantDialog, ALevelWithoutAnEntryShowsNoSelectionUntilOneIsPicked) {
  CAssistantDialog dialog;
  // Selects a real entry in all the lists first, so the next load has to clear a selection, not
  // just leave an empty list alone.
  dialog.SetValues({2, 2, 2, 2, 2, 2});
  // Connect ends at index 3 and gets 4, grid ends at 4 and gets 5, and tapIndex gets -1, so these
  // three have no entry to show.
  dialog.SetValues({4, 2, 5, 2, 2, -1});
  QComboBox* connect = ControlLabelled<QComboBox>(dialog, "&Connect lines");
  EXPECT_EQ(connect->currentIndex(), -1);
  // The loaded 4 is not remembered: with nothing selected, the dialog gives back -1, the combo
  // box's own index.
  EXPECT_EQ(dialog.Values().connect, -1);
  EXPECT_EQ(dialog.Values().grid, -1);
  EXPECT_EQ(dialog.Values().tapIndex, -1);
  connect->setCurrentIndex(1);
  EXPECT_EQ(dialog.Values().connect, 1);
}

// Opens a dialog; once its modal loop runs, change alters its controls
// and the button which is pressed.
template <class Open>
auto AnswerModal(QDialogButtonBox::StandardButton which, std::function<void(QDialog&)> change,
                 Open open) {
  // Queued before open is called and run by the loop that open enters, so open must block in a
  // modal loop.
  QTimer::singleShot(0, [which, change] {
    auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(modal, nullptr);
    // The change is made before the button is pressed, on Cancel as well, which is how the tests
    // show that Cancel drops an edit.
    change(*modal);
    modal->findChild<QDialogButtonBox*>()->button(which)->click();
  });
  // Returns once the click has ended the modal loop, so the value is the dialog's answer to that
  // button.
  return open();
}

TEST(QtSettingsDialogs, ReturnWhatTheUserConfirmedAndNothingOnCancel) {
  QtSettingsDialogs dialogs;
  OptionsValues options;
  options.undoLevels = 33;
  options.offscreen16 = 1;
  auto editOptions = [&] { return dialogs.EditOptions(options); };
  auto setUndo = [](QDialog& d) { ControlLabelled<QSpinBox>(d, "Levels of &Undo")->setValue(90); };
  const std::optional<OptionsValues> confirmed =
      AnswerModal(QDialogButtonBox::Ok, setUndo, editOptions);
  ASSERT_TRUE(confirmed);
  EXPECT_EQ(confirmed->undoLevels, 90);
  // This switch has a hidden check box, so the user cannot see it, yet the 1 passed in must
  // survive an OK.
  EXPECT_EQ(confirmed->offscreen16, 1);
  EXPECT_FALSE(AnswerModal(QDialogButtonBox::Cancel, setUndo, editOptions));

  auto editAssistant = [&] { return dialogs.EditAssistant({1, 2, 3, 0, 1, 2}); };
  auto pickGrid = [](QDialog& d) {
    ControlLabelled<QComboBox>(d, "Snap to &grid")->setCurrentIndex(4);
  };
  const std::optional<AssistantChoices> chosen =
      AnswerModal(QDialogButtonBox::Ok, pickGrid, editAssistant);
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->grid, 4);
  // pickGrid leaves this list alone, so the 2 passed in last must come back beside the grid level
  // moved from 3 to 4.
  EXPECT_EQ(chosen->tapIndex, 2);
  EXPECT_FALSE(AnswerModal(QDialogButtonBox::Cancel, pickGrid, editAssistant));
}

TEST(SettingsDialogPictures, AreSavedForAPersonToLookAt) {
  COptionsDialog options;
  options.SetValues(OptionsValues{20, 0, 1, 0, 0, 0, 0});
  options.show();
  EXPECT_TRUE(options.grab().save(PENMOOR_SCREENSHOT_FOLDER "/options_dialog.png"));
  CAssistantDialog assistant;
  // The last value is 1 because click accuracy has no "Off" entry: its "Normal" is at index 1,
  // while in the other five lists "Normal" is at 2.
  assistant.SetValues(AssistantChoices{2, 2, 2, 2, 2, 1});
  assistant.show();
  EXPECT_TRUE(assistant.grab().save(PENMOOR_SCREENSHOT_FOLDER "/assistant_dialog.png"));
}

}  // namespace
}  // namespace penmoor
