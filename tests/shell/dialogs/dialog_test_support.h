// What the dialog tests share: typing into a field as a user does, and
// the dialog strings registered once.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <QWidget>

#include <functional>
#include <iostream>

#include "shell/dialogs/dialog_strings.h"
#include "tests/support/decimal_comma_locale.h"

namespace penmoor {

// Replaces the field's text key by key, as typing over a selection does.
inline void TypeOver(QLineEdit& edit, const QString& text) {
  edit.setFocus();
  edit.selectAll();
  QTest::keyClick(&edit, Qt::Key_Backspace);
  QTest::keyClicks(&edit, text);
}

// A click on a check box's mark, which a box wider than its text needs.
inline void ClickBox(QAbstractButton& box) {
  QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(6, box.height() / 2));
}

// Runs body under the C locale, then under a decimal-comma one (the C
// library's and Qt's default), which a machine without localedef skips.
inline void UnderCAndDecimalComma(const std::function<void()>& body) {
  {
    SCOPED_TRACE("C locale");
    body();
  }
  DecimalCommaScope comma;
  if (!comma.Active()) {
    std::cout << "decimal-comma locale skipped: " << comma.SkipReason() << '\n';
    return;
  }
  SCOPED_TRACE("decimal-comma locale");
  QLocale::setDefault(QLocale(QLocale::German));
  body();
  QLocale::setDefault(QLocale::c());
}

class DialogStringsEnvironment : public testing::Environment {
 public:
  void SetUp() override { RegisterDialogStrings(); }
};

inline const testing::Environment* const kDialogStrings =
    testing::AddGlobalTestEnvironment(new DialogStringsEnvironment);

}  // namespace penmoor
