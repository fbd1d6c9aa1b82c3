// The Rename Page dialog: at most 31 characters, only characters a page
// name can store, names passed as Windows-1252 bytes, an empty name
// accepted; and its prompt, which answers with the confirmed name.
#include "shell/dialogs/rename_page_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "editing/view/page_name_prompt.h"

namespace penmoor {
namespace {

QPushButton* Button(const QDialog& dialog, const char* text) {
  for (QPushButton* b : dialog.findChildren<QPushButton*>()) {
    if (b->text() == text) return b;
  }
  return nullptr;
}

// Types each character as a key carrying it (the test library's own
// typing takes ASCII only).
void Type(QLineEdit& edit, const QString& text) {
  for (const QChar c : text) QTest::sendKeyEvent(QTest::Click, &edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

TEST(RenamePageDialogTest, ShowsTheNameAndItsButtons) {
  CRenamePageDialog dialog;
  EXPECT_EQ(dialog.windowTitle(), "Rename Page");
  EXPECT_EQ(dialog.findChild<QLabel*>()->text(), "&Name");
  EXPECT_EQ(dialog.findChild<QLabel*>()->buddy(), &dialog.Field());
  ASSERT_NE(Button(dialog, "&Help"), nullptr);
  EXPECT_FALSE(Button(dialog, "&Help")->isEnabled()) << "there is no help to show";
  dialog.name = "Caf\xE9 \x80";  // Windows-1252: e acute, euro sign
  ASSERT_TRUE(dialog.UpdateData(false));
  EXPECT_EQ(dialog.Field().text(), QString::fromUtf8("Café €"));
}

TEST(RenamePageDialogTest, TakesThirtyOneStorableCharactersAndAnEmptyName) {
  CRenamePageDialog dialog;
  dialog.name = "Page 1";
  ASSERT_TRUE(dialog.UpdateData(false));
  dialog.show();
  dialog.Field().selectAll();
  Type(dialog.Field(), QString(32, 'x'));
  EXPECT_EQ(dialog.Field().text(), QString(31, 'x')) << "the 32nd character is refused";
  dialog.accept();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.name, std::string(31, 'x'));

  dialog.Field().clear();
  Type(dialog.Field(), QString::fromUtf8("a\u03A9\u00E9\u4E2Db"));
  EXPECT_EQ(dialog.Field().text(), QString::fromUtf8("aéb")) << "characters without a byte are refused";
  dialog.accept();
  EXPECT_EQ(dialog.name, "a\xE9" "b");

  dialog.setResult(QDialog::Rejected);
  dialog.Field().clear();
  dialog.accept();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.name, "");
}

// Runs the prompt; once the dialog's modal loop runs, types typed and
// presses which.
std::optional<std::string> Ask(const std::string& name, const QString& typed,
                               QDialogButtonBox::StandardButton which) {
  QTimer::singleShot(0, [typed, which] {
    auto* modal = dynamic_cast<CRenamePageDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(modal, nullptr);
    modal->Field().selectAll();
    Type(modal->Field(), typed);
    modal->findChild<QDialogButtonBox*>()->button(which)->click();
  });
  return RenamePageDialogPrompt().AskPageName(nullptr, name);
}

TEST(RenamePageDialogTest, ThePromptAnswersTheConfirmedNameAndNothingOnCancel) {
  EXPECT_EQ(Ask("Old", QString::fromUtf8("Über"), QDialogButtonBox::Ok), std::optional<std::string>("\xDC" "ber"));
  EXPECT_EQ(Ask("Old", "New", QDialogButtonBox::Cancel), std::nullopt);
}

}  // namespace
}  // namespace penmoor
