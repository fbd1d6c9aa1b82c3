// Each dialog of the setup library shown offscreen, worked as a person
// would, and read back through the symbols and lists it leaves.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>

#include "platform/setupkit/dialog_ids.h"
#include "platform/setupkit/setup_dialog.h"

namespace penmoor {
namespace {

// Builds one set of inputs that serves each of the dialogs tested here. List items are numbered
// from 1.
SetupSymbols StartingSymbols() {
  SetupSymbols symbols;
  symbols.MakeList("DriveStatusText", 7, "");
  symbols.ReplaceItem("DriveStatusText", 1, "/home");
  symbols.ReplaceItem("DriveStatusText", 2, "12.00 MB");
  symbols.ReplaceItem("DriveStatusText", 3, "3.00 MB");
  symbols.ReplaceItem("DriveStatusText", 7, "/home/u/.local/opt/penmoor");
  symbols.MakeList("InstallOptionsText", 3, "11.5 MB");
  symbols.MakeList("CheckItemsState", kComponentCount, "ON");
  symbols.MakeList("CheckItemsVisible", kComponentCount, "ON");
  // Component 5 is switched off here, which is why the custom dialog is expected to have no CHK5.
  symbols.ReplaceItem("CheckItemsVisible", 5, "OFF");
  symbols.MakeList("StatusItemsText", kComponentCount, "10 K");
  symbols.MakeList("BigList", kComponentCount, "");
  // The lessons case starts from this same list, yet its dialog must give back only seven results.
  symbols.MakeList("CheckItemsIn", kClipArtCount, "ON");
  symbols.MakeList("CheckBoxStatusText", kClipArtCount, "1 K");
  // The first setup type case presses CONTINUE without choosing, and expects this same 2 as
  // ButtonChecked.
  symbols.SetSymbol("RadioDefault", "2");
  symbols.SetSymbol("EditTextIn", "/home/u/.local/opt/penmoor");
  // The destination case checks that this puts the caret behind the last character of the text.
  symbols.SetSymbol("EditFocus", "END");
  return symbols;
}

// Searches all descendants of the dialog for a widget that has both the type and the object name.
// The names used in the cases must therefore match the object names the dialogs give their
// widgets.
template <typename Widget>
Widget* Named(QWidget& dialog, const char* name) {
  auto* widget = dialog.findChild<Widget*>(QString::fromLatin1(name));
  EXPECT_NE(widget, nullptr) << name;
  return widget;
}

// One way of working a dialog: act does the clicking and typing, event is the DLGEVENT it must
// leave, and check looks at further results. A null check means that only the event matters.
struct DialogCase {
  const char* name;
  int id;
  std::function<void(QWidget&)> act;
  const char* event;
  std::function<void(const SetupSymbols&)> check;
};

TEST(SetupDialogsTest, EachDialogEndsWithItsEventAndResults) {
  const DialogCase cases[] = {
      {"setup type keeps the preselected button", kSetupTypeDialog,
       [](QWidget& d) { Named<QPushButton>(d, "CONTINUE")->click(); }, "CONTINUE",
       [](const SetupSymbols& s) { EXPECT_EQ(s.Symbol("ButtonChecked"), "2"); }},
      {"setup type: custom chosen, then the folder button", kSetupTypeDialog,
       [](QWidget& d) {
         // The choice must be reported even though the dialog is left by PATH and not by CONTINUE.
         Named<QRadioButton>(d, "Type3")->click();
         Named<QPushButton>(d, "PATH")->click();
       },
       "PATH", [](const SetupSymbols& s) { EXPECT_EQ(s.Symbol("ButtonChecked"), "3"); }},
      {"setup type: escape asks to leave", kSetupTypeDialog,
       [](QWidget& d) { QTest::keyClick(&d, Qt::Key_Escape); }, "CANCEL", nullptr},
      {"destination typed", kDestinationDialog,
       [](QWidget& d) {
         auto* edit = Named<QLineEdit>(d, "EditText");
         EXPECT_EQ(edit->cursorPosition(), edit->text().size()) << "caret at the end";
         edit->setText("/tmp/a b");
         // Return pressed in the edit field has to act like the CONTINUE button, typed text
         // included.
         QTest::keyClick(edit, Qt::Key_Return);
       },
       "CONTINUE", [](const SetupSymbols& s) { EXPECT_EQ(s.Symbol("EditTextOut"), "/tmp/a b"); }},
      {"destination cancelled", kDestinationDialog,
       [](QWidget& d) { Named<QPushButton>(d, "CANCEL")->click(); }, "CANCEL", nullptr},
      {"custom: a box cleared ends the dialog with its event", kCustomDialog,
       [](QWidget& d) {
         EXPECT_EQ(d.findChild<QCheckBox*>("CHK5"), nullptr) << "hidden component";
         // No button is pressed after this: the click itself ends the dialog, with the box's name
         // as the event. Item 3 started as ON, so one click makes it OFF.
         Named<QCheckBox>(d, "CHK3")->click();
       },
       "CHK3",
       [](const SetupSymbols& s) { EXPECT_EQ(s.Item("CheckItemsState", 3), "OFF"); }},
      {"custom: lessons button", kCustomDialog,
       [](QWidget& d) { Named<QPushButton>(d, "BTN3")->click(); }, "BTN3", nullptr},
      {"lessons: one cleared", kLessonsDialog,
       [](QWidget& d) {
         // Item8 would be the first one past the seven lessons.
         EXPECT_EQ(d.findChild<QCheckBox*>("Item8"), nullptr) << "seven lessons";
         Named<QCheckBox>(d, "Item2")->click();
         Named<QPushButton>(d, "CONTINUE")->click();
       },
       "CONTINUE",
       [](const SetupSymbols& s) {
         // The list is compared whole, so clearing the second box must neither touch its
         // neighbours nor leave more than seven items.
         EXPECT_EQ(s.List("CheckItemsOut"),
                   (std::vector<std::string>{"ON", "OFF", "ON", "ON", "ON", "ON", "ON"}));
       }},
      {"clip art: all sixteen", kClipArtDialog,
       [](QWidget& d) { Named<QPushButton>(d, "CONTINUE")->click(); }, "CONTINUE",
       [](const SetupSymbols& s) { EXPECT_EQ(s.List("CheckItemsOut").size(), 16u); }},
      {"quit: escape goes back to setup", kQuitDialog,
       [](QWidget& d) { QTest::keyClick(&d, Qt::Key_Escape); }, "CONTINUE", nullptr},
      {"quit: exit", kQuitDialog, [](QWidget& d) { Named<QPushButton>(d, "EXIT")->click(); },
       "EXIT", nullptr},
      {"space warning shows the drive and sizes", kDestinationFullInfo,
       [](QWidget& d) {
         // Without a name, findChild returns the first label it meets, so the message must be in
         // that one. The three texts are items 1 to 3 of DriveStatusText.
         const QString text = d.findChild<QLabel*>()->text();
         EXPECT_TRUE(text.contains("/home") && text.contains("12.00 MB") && text.contains("3.00 MB"))
             << text.toStdString();
         Named<QPushButton>(d, "EXIT")->click();
       },
       "EXIT", nullptr},
      {"finished", kFinishedInfo, [](QWidget& d) { Named<QPushButton>(d, "CONTINUE")->click(); },
       "CONTINUE", nullptr},
  };
  for (const DialogCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets fresh symbols, so an event or result left by one dialog cannot satisfy the
    // next. They are declared before the dialog and so outlive it, which matters because it writes
    // its results into them.
    SetupSymbols symbols = StartingSymbols();
    const auto dialog = MakeSetupDialog(c.id, symbols);
    // show returns at once, where exec would wait for the dialog to end. The clicks and keys in
    // act are delivered directly, so the event can be read right after it without running an event
    // loop.
    dialog->show();
    c.act(*dialog);
    EXPECT_EQ(symbols.Symbol("DLGEVENT"), c.event);
    EXPECT_FALSE(dialog->isVisible()) << "the dialog ends with its event";
    if (c.check) c.check(symbols);
  }
}

TEST(SetupDialogsTest, CustomDialogPictureForPeople) {
  SetupSymbols symbols = StartingSymbols();
  // The table cases leave BigList empty; one item is set here so that the picture covers this
  // state too.
  symbols.ReplaceItem("BigList", 4, "YES");
  const auto dialog = MakeSetupDialog(kCustomDialog, symbols);
  dialog->show();
  // Only the saving is checked, not the look of the picture. save makes no folders, so the one
  // named by the macro must exist, and the macro must be a string literal to join with the file
  // name.
  EXPECT_TRUE(dialog->grab().save(PENMOOR_SCREENSHOT_FOLDER "/setup_custom_dialog.png"));
}

}  // namespace
}  // namespace penmoor
