// The Line Style dialog: the thickness field's words and limits, the
// kinds' groups and parameters, the spacing ranges and the preview.
#include "shell/dialogs/line_style_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

#include "shell/dialogs/line_preview_wnd.h"
#include "tests/platform/ui/scripted_prompts.h"
#include "tests/shell/dialogs/dialog_test_support.h"

namespace penmoor {
namespace {

// Drives a CLineStyleDialog through its controls and compares what it writes back with the style
// it was given. A LineStyle is built with zeros in the parameters not listed, handed to a new
// dialog by the fixture's Open, altered by typing, clicks or keys, and read from dialog->style
// after accept. A refusal shows as a result other than Accepted plus one message in prompts.
// Preview checks fire the dialog's timer by hand. The parameter list must fit LineStyle's array,
// as std::copy checks no bounds.
LineStyle Line(uint8_t kind, int16_t width, std::initializer_list<int16_t> params = {}) {
  LineStyle style{};
  style.kind = kind;
  style.width = width;
  style.colour = 0xFF0000FFu;
  std::copy(params.begin(), params.end(), style.params);
  return style;
}

class LineStyleDialogTest : public testing::Test {
 protected:
  // UpdateData(false) copies the style into the controls, so it has to come before a test types or
  // picks anything.
  std::unique_ptr<CLineStyleDialog> Open(const LineStyle& style) {
    auto dialog = std::make_unique<CLineStyleDialog>(style);
    dialog->UpdateData(false);
    dialog->show();
    return dialog;
  }
  ScriptedPrompts prompts;
};

// Thickness is typed in points and stored in twentieths: "10" gives 10 * 20 = 200 and ".5" gives
// 10, while a hairline is the single unit 1. "0.01" is above zero yet refused: 0.01 * 20 comes to
// 0.2, less than one unit.
TEST_F(LineStyleDialogTest, ThicknessTakesHairlineInAnyCaseAndUpToTenPoints) {
  const std::string refusal = "Choose a line thickness greater than zero and less than or equal to 10 points.";
  const struct {
    const char* typed;
    int16_t width;  // 0: refused
  } cases[] = {{"hairline", 1}, {"HAIRLINE", 1}, {" HairLine ", 1}, {"10", 200}, {".5", 10},
               {"0", 0},        {"10.5", 0},      {"-1", 0},         {"0.01", 0}, {"thin", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // Starts at 40, a width no row expects, so a taken value must come from the typed text.
    auto dialog = Open(Line(kLineSolid, 40));
    TypeOver(*dialog->Thickness().lineEdit(), c.typed);
    // The fixture's prompts outlive the loop's dialogs; without clearing, the count below would
    // include the refusals of earlier rows.
    prompts.messages.clear();
    dialog->accept();
    if (c.width != 0) {
      EXPECT_EQ(dialog->result(), QDialog::Accepted);
      EXPECT_EQ(dialog->style.width, c.width);
    } else {
      EXPECT_NE(dialog->result(), QDialog::Accepted);
      ASSERT_EQ(prompts.messages.size(), 1u);
      EXPECT_EQ(prompts.messages[0], refusal);
    }
  }
}

TEST_F(LineStyleDialogTest, OkUntouchedReturnsTheStyleExactlyInAnyLocale) {
  // Many of these widths are not round in points: 137 is 6.85 and 7 is 0.35. Width 1 would be
  // 0.05, but it is shown as a word.
  const LineStyle styles[] = {Line(kLineSolid, 1), Line(kLineSolid, 25), Line(kLineDashed, 137, {25, 333}),
                              Line(kLineDotted, 7, {41}), Line(kLineHatched, 60, {3, 1, 2, 0, 3, 1})};
  UnderCAndDecimalComma([&] {
    for (const LineStyle& style : styles) {
      SCOPED_TRACE(testing::Message() << "kind " << int(style.kind) << " width " << style.width);
      auto dialog = Open(style);
      dialog->accept();
      ASSERT_EQ(dialog->result(), QDialog::Accepted);
      EXPECT_TRUE(LineStylesEqual(dialog->style, style));
      EXPECT_EQ(dialog->style.colour, style.colour) << "the colour is not edited";
    }
  });
  auto shown = Open(Line(kLineSolid, 25));
  EXPECT_EQ(shown->Thickness().currentText(), "1.25");
  auto hairline = Open(Line(kLineSolid, 1));
  EXPECT_EQ(hairline->Thickness().currentText(), "Hairline");
}

TEST_F(LineStyleDialogTest, AKindShowsItsGroupAloneAndKeepsTheOthersValues) {
  auto dialog = Open(Line(kLineDashed, 20, {100, 60}));
  auto shownGroups = [&] {
    std::vector<int> shown;
    // Solid has no group and Group gives null for it, so the walk starts at Dashed. It relies on
    // the kinds from Dashed to Hatched having consecutive values.
    for (uint8_t kind = kLineDashed; kind <= kLineHatched; ++kind) {
      // isHidden reads the group's own flag, so it still works after accept has closed the window;
      // isVisible would then be false for each group.
      if (!dialog->Group(kind)->isHidden()) shown.push_back(kind);
    }
    return shown;
  };
  EXPECT_EQ(shownGroups(), std::vector<int>{kLineDashed});
  // Hatched, by keys on the kind list, with its spacing changed.
  dialog->Kind().setFocus();
  // Rows follow the kind values, so four steps down lead from Dashed to Hatched.
  for (int i = 0; i < 4; ++i) QTest::keyClick(&dialog->Kind(), Qt::Key_Down);
  EXPECT_EQ(shownGroups(), std::vector<int>{kLineHatched});
  dialog->KindList(7).setCurrentIndex(3);
  dialog->accept();
  ASSERT_EQ(dialog->result(), QDialog::Accepted);
  EXPECT_EQ(dialog->style.kind, kLineHatched);
  // List 7 feeds the second parameter, so entry 3 lands there. The 100 and 60 loaded for Dashed
  // must not leak into Hatched's parameters.
  const int16_t hatched[] = {0, 3, 0, 0, 0, 0};
  EXPECT_TRUE(std::equal(std::begin(hatched), std::end(hatched), dialog->style.params));
  // Back to Dashed: the dash and gap were kept in the dialog.
  dialog->Kind().setCurrentIndex(kLineDashed);
  EXPECT_EQ(shownGroups(), std::vector<int>{kLineDashed});
  dialog->accept();
  const int16_t dashed[] = {100, 60, 0, 0, 0, 0};
  EXPECT_TRUE(std::equal(std::begin(dashed), std::end(dashed), dialog->style.params));
  EXPECT_EQ(dialog->Group(kLineSolid), nullptr);
}

// Both fields are typed in each row, but the one not under test gets a valid value, so a refusal
// can come from one field alone.
TEST_F(LineStyleDialogTest, DashGapAndDotSpaceHaveTheirRanges) {
  const struct {
    uint8_t kind;
    const char* dash;
    const char* dotSpace;
    const char* message;  // null: taken
  } cases[] = {
      {kLineDashed, "0.25", "2", nullptr},
      {kLineDashed, "300", "2", nullptr},
      {kLineDashed, "0.2", "2", "Please enter a number between 0.25 and 300."},
      {kLineDashed, "301", "2", "Please enter a number between 0.25 and 300."},
      {kLineDashed, "x", "2", "Please enter a number."},
      {kLineDotted, "1", "0", nullptr},
      {kLineDotted, "1", "-1", "Please enter a number between 0 and 300."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dash << " / " << c.dotSpace);
    auto dialog = Open(Line(c.kind, 20, {120, 120}));
    TypeOver(dialog->Dash(), c.dash);
    TypeOver(dialog->DotSpace(), c.dotSpace);
    prompts.messages.clear();
    dialog->accept();
    EXPECT_EQ(dialog->result() == QDialog::Accepted, c.message == nullptr);
    if (c.message != nullptr) {
      ASSERT_EQ(prompts.messages.size(), 1u);
      EXPECT_EQ(prompts.messages[0], c.message);
    }
  }
}

TEST_F(LineStyleDialogTest, PreviewFollowsChoicesAndTypingAndBreaksAtCorners) {
  auto dialog = Open(Line(kLineSolid, 40));
  ClickBox(dialog->BreakAtCorners());
  // A ticked box sets a delay of 2 and typing one of 800. Fire runs the pending update at once, so
  // the test needs no sleep.
  EXPECT_EQ(dialog->Timer().Delay(), 2);
  dialog->Timer().Fire();
  EXPECT_EQ(dialog->Preview().Style().flags, kLineBreakAtCorners);
  QTest::keyClicks(dialog->Thickness().lineEdit(), "0");
  EXPECT_EQ(dialog->Timer().Delay(), 800);
  ClickBox(dialog->Zoom());
  dialog->Timer().Fire();
  EXPECT_TRUE(dialog->Preview().Zoomed());

  const Rect area{0, 3600, 0, 1200};
  const LineStyle joined = Line(kLineSolid, 40);
  LineStyle broken = joined;
  broken.flags = kLineBreakAtCorners;
  // Joined, the sample line is one stroke; with kLineBreakAtCorners it comes apart into 4. Zoomed,
  // the same broken style gives 1 again.
  EXPECT_EQ(PreviewStrokes(area, joined, false, 15).size(), 1u);
  const std::deque<Path> apart = PreviewStrokes(area, broken, false, 15);
  ASSERT_EQ(apart.size(), 4u);
  EXPECT_EQ(PreviewStrokes(area, broken, true, 15).size(), 1u) << "zoomed: one straight stroke";
  dialog->reject();
  // A closed dialog must leave no timer running that could still update its preview.
  EXPECT_FALSE(dialog->Timer().IsRunning());
}

TEST_F(LineStyleDialogTest, PreviewPaintsTheStrokeAndThePictureIsSaved) {
  auto dialog = Open(Line(kLineDashed, 60, {120, 80}));
  // Hands the style to the preview directly, so the picture does not depend on the timer.
  dialog->Preview().SetStyle(dialog->style, false);
  const QImage image = dialog->Preview().Render();
  int dark = 0;
  for (int x = 0; x < image.width(); ++x) {
    // The colour is pure blue or pure red, depending on byte order, and qGray gives 39 or 87 for
    // these. Both are under 128, so the count picks out stroke pixels along the middle row.
    if (qGray(image.pixel(x, image.height() / 2)) < 128) ++dark;
  }
  EXPECT_GT(dark, 10);
  EXPECT_LT(dark, image.width() / 2) << "dashes leave gaps";
  EXPECT_TRUE(dialog->grab().save(PENMOOR_SCREENSHOT_FOLDER "/line_style_dialog.png"));
}

}  // namespace
}  // namespace penmoor
