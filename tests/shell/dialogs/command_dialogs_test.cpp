// The Scale by Percent and Align dialogs as widgets: what they accept
// and refuse, how the arrows move within a box of eight, what -1 shows
// and returns; their pictures are saved for the README.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "shell/controls/icon_button.h"
#include "shell/dialogs/align_dialog.h"
#include "shell/dialogs/scale_dialog.h"
#include "tests/platform/ui/scripted_prompts.h"

namespace penmoor {
namespace {

// Drives the Scale and Align dialogs without running a modal loop. A test sets the public members,
// copies them to the controls with UpdateData(false), acts on the controls, then reads the members
// back through accept or UpdateData(true). In the Align dialog a choice is an offset from the
// first button of its group: 170 for the first, 178 for the second and 186 for the third.
// ScriptedPrompts collects the messages a refusal would show.
TEST(ScaleDialogTest, TakesTenToAThousandAndRefusesTheRest) {
  ScriptedPrompts prompts;
  struct Case {
    const char* typed;
    bool accepted;
    double percent;
    const char* message;
  } cases[] = {
      {"10", true, 10, nullptr},
      {"1000", true, 1000, nullptr},
      {" 250.5 ", true, 250.5, nullptr},
      {"9.99", false, 0, "Please enter a number between 10 and 1000."},
      {"1000.5", false, 0, "Please enter a number between 10 and 1000."},
      {"abc", false, 0, "Please enter a number."},
      {"1,5", false, 0, "Please enter a number."},
      {"", false, 0, "Please enter a number."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // A new dialog for each case, because an earlier acceptance would remain in result().
    CScaleDialog dialog;
    dialog.percent = 100;
    ASSERT_TRUE(dialog.UpdateData(false));
    EXPECT_EQ(dialog.Field().text(), "100");
    dialog.Field().setText(c.typed);
    prompts.messages.clear();
    dialog.accept();
    // A refused accept leaves the result at its initial value, which is not Accepted.
    EXPECT_EQ(dialog.result() == QDialog::Accepted, c.accepted);
    if (c.accepted) {
      EXPECT_EQ(dialog.percent, c.percent);
      EXPECT_TRUE(prompts.messages.empty());
    } else {
      // An assertion, not an expectation, since the next line indexes the list.
      ASSERT_EQ(prompts.messages.size(), 1u);
      EXPECT_EQ(prompts.messages[0], c.message);
    }
  }
}

TEST(ScaleDialogTest, ShowsFifteenSignificantDigits) {
  CScaleDialog dialog;
  dialog.percent = 100.0 / 3;
  dialog.UpdateData(false);
  // Two digits before the point and thirteen after it make the fifteen.
  EXPECT_EQ(dialog.Field().text(), "33.3333333333333");
}

class AlignDialogTest : public testing::Test {
 protected:
  CAlignDialog dialog;
};

TEST_F(AlignDialogTest, ArrowsWrapWithinTheBoxOfEight) {
  dialog.firstChoice = 0;
  dialog.secondChoice = 0;
  dialog.thirdChoice = 0;
  dialog.UpdateData(false);
  dialog.show();
  CIconButton& first = dialog.Button(170);
  first.setFocus();
  // Back from the first button of the Vertical box wraps to its eighth.
  QTest::keyClick(&first, Qt::Key_Left);
  EXPECT_TRUE(dialog.Button(177).GetCheck());
  EXPECT_FALSE(first.GetCheck());
  QTest::keyClick(&dialog.Button(177), Qt::Key_Right);
  EXPECT_TRUE(first.GetCheck());
  // The focus moves with the check, so the focused button is looked up again for each key. Five
  // steps from 170 reach 175.
  for (int i = 0; i < 5; ++i) QTest::keyClick(dialog.focusWidget(), Qt::Key_Down);
  EXPECT_TRUE(dialog.Button(175).GetCheck());
  // The other boxes keep their checks.
  EXPECT_TRUE(dialog.Button(178).GetCheck());
  EXPECT_TRUE(dialog.Button(186).GetCheck());
  ASSERT_TRUE(dialog.UpdateData(true));
  // 175 - 170 = 5.
  EXPECT_EQ(dialog.firstChoice, 5);
  EXPECT_EQ(dialog.secondChoice, 0);
}

TEST_F(AlignDialogTest, MinusOneChecksNothingAndComesBackMinusOne) {
  dialog.firstChoice = -1;
  dialog.secondChoice = 3;
  dialog.thirdChoice = -1;
  dialog.UpdateData(false);
  // With -1 no button of the group may be checked, while the second group's 3 checks 178 + 3 =
  // 181.
  for (uint32_t id = 170; id < 178; ++id) EXPECT_FALSE(dialog.Button(id).GetCheck()) << id;
  EXPECT_TRUE(dialog.Button(181).GetCheck());
  for (uint32_t id = 186; id < 190; ++id) EXPECT_FALSE(dialog.Button(id).GetCheck()) << id;
  ASSERT_TRUE(dialog.UpdateData(true));
  EXPECT_EQ(dialog.firstChoice, -1);
  EXPECT_EQ(dialog.secondChoice, 3);
  EXPECT_EQ(dialog.thirdChoice, -1);
  // A click checks one of the Match row.
  QTest::mouseClick(&dialog.Button(189), Qt::LeftButton);
  ASSERT_TRUE(dialog.UpdateData(true));
  // Button 189 is the fourth of its row, so the choice is 189 - 186 = 3 in place of -1.
  EXPECT_EQ(dialog.thirdChoice, 3);
}

TEST_F(AlignDialogTest, EveryButtonHasItsPictureAndTheDialogsAreSaved) {
  for (uint32_t id = 170; id < 190; ++id) EXPECT_TRUE(dialog.Button(id).HasImage()) << id;
  dialog.firstChoice = 1;
  dialog.secondChoice = 6;
  dialog.thirdChoice = 3;
  dialog.UpdateData(false);
  dialog.show();
  // The folder macro must be a string literal, as it is joined to the file name when compiled.
  // save returns false if the picture can't be written, which fails the test.
  EXPECT_TRUE(dialog.grab().save(PENMOOR_SCREENSHOT_FOLDER "/align_dialog.png"));
  CScaleDialog scale;
  scale.percent = 125;
  scale.UpdateData(false);
  scale.show();
  EXPECT_TRUE(scale.grab().save(PENMOOR_SCREENSHOT_FOLDER "/scale_dialog.png"));
}

}  // namespace
}  // namespace penmoor
