// Toolbar combo boxes: the bar hears the user's choices (a pick, Enter,
// leaving a changed text) and never a value set in code; Enter gives the
// keyboard back to the view; the owner-drawn items paint their samples.
#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <vector>

#include "editing/tools/panel_controls.h"
#include "platform/ui/system_colors.h"
#include "shell/controls/control_command_bar.h"
#include "shell/controls/item_combo_boxes.h"

namespace penmoor {
namespace {

class RecordingBar : public QWidget, public ControlCommandBar {
 public:
  int OnControlCommand(uint32_t id) override {
    commands.push_back(id);
    return 0;
  }
  // Counts the requests without moving the focus, so the combo box keeps its state for the checks
  // that follow.
  void ReturnFocusToView() override { ++focusReturns; }

  std::vector<uint32_t> commands;
  int focusReturns = 0;
};

constexpr uint32_t kZoomBox = 117;

class CustomComboBoxTest : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* text : {"Show Page", "Show All", "25%", "100%"}) box->addItem(text);
    // Shorter than "Show Page" with its nine characters, which the limit test relies on.
    box->LimitEditText(8);
    bar.show();
  }
  // Declared before the box, whose initialiser takes its address.
  RecordingBar bar;
  CCustomComboBox* box = new CCustomComboBox(&bar, kZoomBox, true);
};

TEST_F(CustomComboBoxTest, ValuesSetInCodeTellTheBarNothing) {
  // Value, text and index are the three ways to set the box from code; a command from any of them
  // would make the bar react to its own update.
  box->SetValue(2);
  box->SetText("300%");
  box->setCurrentIndex(1);
  EXPECT_TRUE(bar.commands.empty());
}

TEST_F(CustomComboBoxTest, TypingIsAppliedOnlyByEnterWhichReturnsTheKeyboard) {
  box->lineEdit()->setFocus();
  box->lineEdit()->clear();
  QTest::keyClicks(box->lineEdit(), "30");
  EXPECT_TRUE(bar.commands.empty()) << "no keystroke applies on its own: \"3\" of \"30\" stays as typed";
  EXPECT_EQ(box->Text(), "30");
  QTest::keyClick(box->lineEdit(), Qt::Key_Return);
  // Exactly one command: neither of the two keystrokes adds one of its own.
  EXPECT_EQ(bar.commands, std::vector<uint32_t>{kZoomBox});
  EXPECT_EQ(bar.focusReturns, 1);
}

TEST_F(CustomComboBoxTest, LeavingTheFieldAppliesAChangedTextOnly) {
  // The event is sent by hand, so the test does not depend on the window really gaining or losing
  // the focus.
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QCoreApplication::sendEvent(box->lineEdit(), &out);
  EXPECT_TRUE(bar.commands.empty()) << "unchanged";
  QTest::keyClicks(box->lineEdit(), "5");
  // The same event again, now with a typed character in between, so the changed text is what makes
  // the difference.
  QCoreApplication::sendEvent(box->lineEdit(), &out);
  EXPECT_EQ(bar.commands, std::vector<uint32_t>{kZoomBox});
}

// The limit is on typing: a chosen item longer than it shows whole.
TEST_F(CustomComboBoxTest, TheTextLimitHoldsTypingButNotChosenItems) {
  box->setCurrentIndex(0);
  EXPECT_EQ(box->Text(), "Show Page");
  box->lineEdit()->setFocus();
  box->lineEdit()->clear();
  // Nine keys against a limit of eight: the ninth is dropped and the first eight stay.
  QTest::keyClicks(box->lineEdit(), "123456789");
  EXPECT_EQ(box->Text(), "12345678");
}

TEST_F(CustomComboBoxTest, APickTellsTheBar) {
  // Qt emits this signal for a user's choice and not for an index set in code, so emitting it
  // imitates a pick without opening the list.
  box->activated(2);
  EXPECT_EQ(bar.commands, std::vector<uint32_t>{kZoomBox});
}

TEST(ItemComboBoxes, ABrushItemPaintsItsFootprintAtTheMiddle) {
  QWidget parent;
  CBrushBox box(&parent, 32969, BrushSizeItems());
  QImage image(120, 26, QImage::Format_RGB32);
  for (bool selected : {false, true}) {
    image.fill(Qt::green);
    {
      // The painter lives in its own block so that it has finished before the pixels are read.
      QPainter painter(&image);
      box.DrawItem(painter, image.rect(), 7, selected);  // scale 1.0: 16 pixels across
    }
    const QColor ink = GetSysColor(selected ? SysColor::kHighlightText : SysColor::kMenuText, box.palette());
    // The item is 120 by 26, so its middle is (60, 13). A 16-pixel footprint reaches 8 to each
    // side: 5 to the left is inked, 12 to the left is not.
    EXPECT_EQ(image.pixel(60, 13), ink.rgb()) << selected;
    EXPECT_EQ(image.pixel(60 - 5, 13), ink.rgb()) << selected;
    EXPECT_NE(image.pixel(60 - 12, 13), ink.rgb()) << "outside the 16-pixel footprint";
    // Green is used for the untouched image, so a pixel the item failed to paint would still be
    // green.
    EXPECT_NE(image.pixel(1, 1), QColor(Qt::green).rgb()) << "the background is filled";
  }
}

TEST(ItemComboBoxes, APencilItemDrawsItsSampleLineAcrossTheItem) {
  QWidget parent;
  CPencilComboBox box(&parent, 32966, LineStyleItems(), false);
  QImage image(120, 23, QImage::Format_RGB32);
  image.fill(Qt::green);
  {
    QPainter painter(&image);
    box.DrawItem(painter, image.rect(), 1, false);  // dashed, no text
  }
  const QRgb ink = GetSysColor(SysColor::kMenuText, box.palette()).rgb();
  int inked = 0;
  // Row 11 is the middle of the 23-pixel height. A solid line would ink nearly the full 120 and a
  // missing one none, so a count between 20 and 110 means dashes.
  for (int x = 0; x < 120; ++x) inked += image.pixel(x, 11) == ink ? 1 : 0;
  EXPECT_GT(inked, 20);
  EXPECT_LT(inked, 110) << "dashed";
  // Close to the top there must be no ink, so the sample is a line and not a filled item.
  EXPECT_NE(image.pixel(60, 2), ink);
}

}  // namespace
}  // namespace penmoor
