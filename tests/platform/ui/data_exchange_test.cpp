// Dialog data exchange: values to fields and back, the framework's
// messages for what cannot be read, and a failed save that stops at the
// field and keeps the dialog open.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <clocale>

#include "platform/ui/data_exchange.h"
#include "scripted_prompts.h"

namespace penmoor {
namespace {

class FieldsDialog : public ExchangeDialog {
 public:
  FieldsDialog() {
    // The fields are members and also children of the dialog. Members are destroyed before the
    // QDialog base, and each takes itself off its parent's list, so the dialog does not delete
    // them a second time.
    for (QLineEdit* edit : {&count, &ratio, &name}) edit->setParent(this);
    check.setParent(this);
    list.setParent(this);
    list.addItems({"Solid", "Linear Gradient", "Radial Gradient"});
  }
  // The same calls serve loading and saving. On a save their order matters: Integer stores the
  // value that IntegerRange then checks, so "100" is read and then refused, and a failure keeps
  // the later fields from being read.
  void DoDataExchange(DataExchange& dx) override {
    dx.Integer(count, countValue);
    dx.IntegerRange(count, countValue, 1, 99);
    dx.Number(ratio, ratioValue);
    dx.NumberRange(ratio, ratioValue, 0.5, 2.5);
    dx.Text(name, nameValue);
    dx.MaxChars(name, nameValue, 5);
    dx.Check(check, checkValue);
    dx.ListIndex(list, listValue);
    ++exchanges;
  }
  QLineEdit count, ratio, name;
  QCheckBox check;
  QComboBox list;
  int32_t countValue = 7;
  // The sum is not exactly 0.3 as a double; 17 digits would show 0.30000000000000004.
  double ratioValue = 0.1 + 0.2;
  std::string nameValue = "abc";
  // The stored values differ from Qt's enum: 2 stands for partially checked and 1 for checked,
  // while Qt::PartiallyChecked is 1 and Qt::Checked is 2.
  int32_t checkValue = 2;
  int32_t listValue = 1;
  int exchanges = 0;
};

TEST(DataExchangeTest, LoadsAndSavesEachKindOfField) {
  FieldsDialog dialog;
  ASSERT_TRUE(dialog.UpdateData(false));
  EXPECT_EQ(dialog.count.text(), "7");
  EXPECT_EQ(dialog.ratio.text(), "0.3");  // 15 significant digits
  EXPECT_EQ(dialog.name.text(), "abc");
  EXPECT_EQ(dialog.check.checkState(), Qt::PartiallyChecked);
  EXPECT_EQ(dialog.list.currentIndex(), 1);
  dialog.count.setText("+42");
  dialog.ratio.setText("2.5");
  dialog.check.setCheckState(Qt::Checked);
  // An index of -1 means that nothing is selected, and it is saved as it is.
  dialog.list.setCurrentIndex(-1);
  ASSERT_TRUE(dialog.UpdateData(true));
  EXPECT_EQ(dialog.countValue, 42);
  EXPECT_EQ(dialog.ratioValue, 2.5);
  EXPECT_EQ(dialog.checkValue, 1);
  EXPECT_EQ(dialog.listValue, -1);
}

TEST(DataExchangeTest, AFailedFieldShowsTheMessageTakesTheFocusAndStopsTheSave) {
  ScriptedPrompts prompts;
  // Numbers that do not fit their type get the same message as text that is no number: 99999999999
  // is above the int32_t maximum of 2147483647, and 1e999 is beyond a double.
  struct Case {
    const char* count;
    const char* ratio;
    const char* name;
    const char* message;
    int field;  // 0 count, 1 ratio, 2 name
  } cases[] = {
      {"4.5", "1", "a", "Please enter an integer.", 0},
      {"99999999999", "1", "a", "Please enter an integer.", 0},
      {"100", "1", "a", "Please enter a number between 1 and 99.", 0},
      {"5", "x", "a", "Please enter a number.", 1},
      {"5", "1e999", "a", "Please enter a number.", 1},
      {"5", "2.6", "a", "Please enter a number between 0.5 and 2.5.", 1},
      {"5", "1", "abcdef", "Please enter no more than 5 characters.", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    FieldsDialog dialog;
    dialog.show();
    dialog.UpdateData(false);
    // setText cuts its text to the maximum length, so the limit has to be raised first; with 5 in
    // force "abcdef" would become "abcde" and pass.
    dialog.name.setMaxLength(32767);  // as if pasted past the limit
    dialog.count.setText(c.count);
    dialog.ratio.setText(c.ratio);
    dialog.name.setText(c.name);
    // This differs from the loaded value 2, so a save that went on past the failed field would
    // show in checkValue.
    dialog.check.setCheckState(Qt::Unchecked);
    prompts.messages.clear();
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(prompts.messages, std::vector<std::string>{c.message});
    QLineEdit* fields[] = {&dialog.count, &dialog.ratio, &dialog.name};
    EXPECT_EQ(dialog.focusWidget(), fields[c.field]);
    EXPECT_EQ(dialog.checkValue, 2) << "the fields after the failed one are not read";
  }
}

TEST(DataExchangeTest, NumbersAreReadInTheCLocale) {
  // A user locale with decimal commas changes nothing.
  const char* previous = std::setlocale(LC_NUMERIC, nullptr);
  // A later setlocale call may overwrite the string it returned, so the name is copied before the
  // locale changes.
  const std::string saved = previous != nullptr ? previous : "C";
  std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
  FieldsDialog dialog;
  dialog.UpdateData(false);
  dialog.ratio.setText("1.25");
  EXPECT_TRUE(dialog.UpdateData(true));
  EXPECT_EQ(dialog.ratioValue, 1.25);
  EXPECT_EQ(FormatNumber(1.25), "1.25");
  // The locale belongs to the whole process, so it is put back for the tests that follow.
  std::setlocale(LC_NUMERIC, saved.c_str());
}

}  // namespace
}  // namespace penmoor
