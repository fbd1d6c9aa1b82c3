// The Line Thickness dialog: the range OK accepts, and its place on the
// screen each time it opens.
#include "editing/toolbox/line_thickness_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QWidget>
#include <string>
#include <vector>

#include "tests/platform/ui/scripted_prompts.h"

namespace penmoor {
namespace {

// The tests work on the dialog object itself: accept() is called directly while scripted prompts
// collect the refusal, the hidden box is looked up among the children, and the dialog is opened
// twice over an owner window.
TEST(LineThicknessDialog, OkRefusesAThicknessOutOfRangeNamingTheRange) {
  ScriptedPrompts prompts;
  const std::string refusal = "Please enter a number between 0.1 and 10.";
  struct Case {
    double points;
    bool accepted;
  };
  const Case cases[] = {{0.1, true}, {10.0, true}, {2.5, true}, {0.09, false}, {0, false}, {10.01, false}};
  for (const Case& c : cases) {
    CLineThicknessDialog dialog;
    dialog.SetPoints(c.points);
    prompts.messages.clear();
    dialog.accept();
    EXPECT_EQ(dialog.result() == QDialog::Accepted, c.accepted) << c.points;
    EXPECT_EQ(prompts.messages, c.accepted ? std::vector<std::string>{} : std::vector<std::string>{refusal})
        << c.points;
    // A refused number stays in the dialog as it was entered; it is not pulled to the nearest
    // limit.
    EXPECT_DOUBLE_EQ(dialog.Points(), c.points);
  }
}

TEST(LineThicknessDialog, TheLineKindBoxStaysHidden) {
  CLineThicknessDialog dialog;
  dialog.show();
  const auto* kind = dialog.findChild<QComboBox*>();
  ASSERT_NE(kind, nullptr);
  EXPECT_FALSE(kind->isVisible());
  // The box is hidden but still filled, so its items can be checked.
  EXPECT_EQ(kind->count(), 6);
  EXPECT_EQ(kind->itemText(5), "Wavy Edge");
}

TEST(LineThicknessDialog, OpensCentredOnItsOwnerEvenAfterBeingMoved) {
  QWidget owner;
  owner.setGeometry(200, 150, 900, 700);
  owner.show();
  CLineThicknessDialog dialog(&owner);
  for (int opening = 0; opening < 2; ++opening) {
    dialog.show();
    QApplication::processEvents();
    const QPoint offset = dialog.frameGeometry().center() - owner.frameGeometry().center();
    // One pixel is allowed for, since the centre of a frame with an even size falls between two
    // pixels.
    EXPECT_LE(offset.manhattanLength(), 1) << "opening " << opening;
    dialog.hide();
    // The second opening starts from the screen's corner, so it passes only if showing the dialog
    // centres it again.
    dialog.move(0, 0);
  }
}

}  // namespace
}  // namespace penmoor
