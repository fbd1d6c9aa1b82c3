// What the dialog tests share: typing into a field as a user does, and
// the dialog strings registered once.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include "shell/dialogs/dialog_strings.h"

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

class DialogStringsEnvironment : public testing::Environment {
 public:
  void SetUp() override { RegisterDialogStrings(); }
};

inline const testing::Environment* const kDialogStrings =
    testing::AddGlobalTestEnvironment(new DialogStringsEnvironment);

}  // namespace penmoor
