// The Paragraph, Fill Style and About dialogs: units and ranges of the
// paragraph measures, the fill lists' -1, the About box's title and its
// etched line.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

#include "model/document/measurement_units.h"
#include "shell/dialogs/about_dialog.h"
#include "shell/dialogs/fill_style_dialog.h"
#include "shell/dialogs/measurement_exchange.h"
#include "shell/dialogs/paragraph_dialog.h"
#include "tests/platform/ui/scripted_prompts.h"
#include "tests/shell/dialogs/dialog_test_support.h"

namespace penmoor {
namespace {

// Checks three small dialogs, two of them by loading members into controls, typing or pressing
// keys, and reading the members after accept or UpdateData(true). The paragraph dialog is built
// with the ruler's unit and holds its measures in twips; its fixture registers the measurement
// strings before each test and collects refusals in prompts. The fill dialog exchanges plain list
// indexes, with -1 for no selection. The About box is judged by its labels and by the pixels of
// its separator.
class ParagraphDialogTest : public testing::Test {
 protected:
  void SetUp() override { RegisterMeasurementStrings(); }
  ScriptedPrompts prompts;
};

TEST_F(ParagraphDialogTest, MeasuresReadInTheRulerUnitWithinTheirRanges) {
  // A number without a unit is read in the ruler's unit, except for line spacing, which counts in
  // points: -72 gives -72 * 20 = -1440 twips. A unit typed with the number wins, so "1 in" gives
  // 1440 under a centimetre ruler.
  const struct {
    int32_t unit;
    // Gives the edit box to type into, while value points at the double it feeds, so one loop
    // serves all four measures.
    QLineEdit& (CParagraphDialog::*field)();
    const char* typed;
    double CParagraphDialog::*value;
    double twips;          // when taken
    // The range is named in the ruler's unit even for line spacing: -361 points is about -5.01
    // inches, just below the limit of -5.
    const char* message;   // null: taken
  } cases[] = {
      {kUnitCentimeters, &CParagraphDialog::Indent, "1", &CParagraphDialog::indent, 1440 / 2.54, nullptr},
      {kUnitCentimeters, &CParagraphDialog::Indent, "1 in", &CParagraphDialog::indent, 1440, nullptr},
      {kUnitInches, &CParagraphDialog::LineSpacing, "-72", &CParagraphDialog::lineSpacing, -1440, nullptr},
      {kUnitInches, &CParagraphDialog::LineSpacing, "-361", &CParagraphDialog::lineSpacing, 0,
       "Please enter a number between -5 and 10 \"."},
      {kUnitInches, &CParagraphDialog::LeftMargin, "-0.1", &CParagraphDialog::leftMargin, 0,
       "Please enter a number between 0 and 10 \"."},
      {kUnitCentimeters, &CParagraphDialog::RightMargin, "26 cm", &CParagraphDialog::rightMargin, 0,
       "Please enter a number between 0 and 25.4 cm."},
      {kUnitInches, &CParagraphDialog::Indent, "11", &CParagraphDialog::indent, 0,
       "Please enter a number between -10 and 10 \"."},
      {kUnitInches, &CParagraphDialog::Indent, "abc", &CParagraphDialog::indent, 0, "This is not a valid measurement."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    CParagraphDialog dialog(c.unit);
    dialog.UpdateData(false);
    dialog.show();
    // The outer parentheses are needed because a call binds tighter than .* does.
    TypeOver((dialog.*c.field)(), c.typed);
    prompts.messages.clear();
    dialog.accept();
    if (c.message == nullptr) {
      EXPECT_EQ(dialog.result(), QDialog::Accepted);
      // One centimetre is expected as 1440 / 2.54 = 566.93, so a result of 566 whole twips is
      // still within the tolerance of 1.
      EXPECT_NEAR(dialog.*c.value, c.twips, 1) << "whole twips";
    } else {
      EXPECT_NE(dialog.result(), QDialog::Accepted);
      ASSERT_EQ(prompts.messages.size(), 1u);
      EXPECT_EQ(prompts.messages[0], c.message);
    }
  }
}

TEST_F(ParagraphDialogTest, OkUntouchedReturnsEveryValueExactlyInAnyLocale) {
  UnderCAndDecimalComma([] {
    CParagraphDialog dialog(kUnitCentimeters);
    dialog.indent = -333;
    dialog.leftMargin = 10799;
    // At 566 twips to the centimetre this shows as 0.03 to two decimals, and 0.03 * 566 is 16.98.
    // An untouched field must therefore return the loaded value, not its text read again.
    dialog.rightMargin = 17;
    dialog.lineSpacing = 25;
    dialog.UpdateData(false);
    // Line spacing stays in points under a centimetre ruler, 25 / 20 = 1.25, and is written with a
    // point whatever the locale.
    EXPECT_EQ(dialog.LineSpacing().text(), "1.25 pt");
    dialog.accept();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.indent, -333);
    EXPECT_EQ(dialog.leftMargin, 10799);
    EXPECT_EQ(dialog.rightMargin, 17);
    EXPECT_EQ(dialog.lineSpacing, 25);
  });
}

TEST(FillStyleDialogTest, ListsExchangeIndexesAndMinusOneShowsNothing) {
  CFillStyleDialog dialog;
  EXPECT_EQ(dialog.Kinds().count(), 8);
  EXPECT_EQ(dialog.Kinds().itemText(7), "Stipple");
  EXPECT_EQ(dialog.Modes().itemText(1), "Lock Gradient");
  dialog.UpdateData(false);
  EXPECT_EQ(dialog.Kinds().currentIndex(), -1);
  // With nothing selected, accept must write -1 back and not fall to the first entry.
  dialog.accept();
  EXPECT_EQ(dialog.fillKind, -1);
  EXPECT_EQ(dialog.gradientMode, -1);
  dialog.fillKind = 5;
  dialog.gradientMode = 1;
  // The load has to come before the key, since Down moves on from the current row: 5 becomes 6.
  dialog.UpdateData(false);
  dialog.Kinds().setFocus();
  QTest::keyClick(&dialog.Kinds(), Qt::Key_Down);
  ASSERT_TRUE(dialog.UpdateData(true));
  EXPECT_EQ(dialog.fillKind, 6);
  EXPECT_EQ(dialog.gradientMode, 1);
  dialog.show();
  EXPECT_TRUE(dialog.grab().save(PENMOOR_SCREENSHOT_FOLDER "/fill_style_dialog.png"));
  CParagraphDialog paragraph(kUnitInches);
  paragraph.UpdateData(false);
  paragraph.show();
  EXPECT_TRUE(paragraph.grab().save(PENMOOR_SCREENSHOT_FOLDER "/paragraph_dialog.png"));
}

TEST(AboutDialogTest, ShowsTheTitleLineAndAnEtchedSeparator) {
  CAboutDialog dialog;
  dialog.show();
  bool titled = false;
  for (QLabel* label : dialog.findChildren<QLabel*>()) titled |= label->text() == "Penmoor 95";
  EXPECT_TRUE(titled);
  // pointSize gives -1 for a font sized in pixels, so the notice's font has to be set in points.
  EXPECT_EQ(dialog.LegalNotice().font().pointSize(), 7);
  EXPECT_FALSE(dialog.LegalNotice().text().isEmpty());
  const QImage picture = dialog.grab().toImage();
  const QLine line = dialog.Separator();
  const int middle = (line.x1() + line.x2()) / 2;
  // The etched look is a dark row with a light one directly below it, sampled halfway along the
  // line and so away from its ends. Dialog coordinates are used as picture pixels, which needs a
  // device pixel ratio of 1.
  EXPECT_EQ(picture.pixel(middle, line.y1()), dialog.palette().color(QPalette::Dark).rgb());
  EXPECT_EQ(picture.pixel(middle, line.y1() + 1), dialog.palette().color(QPalette::Light).rgb());
  EXPECT_LT(line.x1(), line.x2());
  EXPECT_TRUE(picture.save(PENMOOR_SCREENSHOT_FOLDER "/about_dialog.png"));
}

}  // namespace
}  // namespace penmoor
