// The Font dialog: what it shows for uniform and mixed attributes, what
// OK returns and refuses, the preview's timer and its picture.
#include "shell/dialogs/font_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <cstring>

#include "shell/dialogs/font_sample_wnd.h"
#include "tests/platform/ui/scripted_prompts.h"
#include "tests/shell/dialogs/dialog_test_support.h"

namespace penmoor {
namespace {

// Tests the Font dialog from the text style given to it to the style and mask it returns, and the
// sample window that previews it. Style makes the input, with size and spacing in twips, twenty to
// the point, and Open loads and shows a dialog as exec would. The mask says on entry which
// attributes are uniform and on return which are to be applied. Typing and clicks start a timer
// that the tests fire by hand, so no test waits for the preview.
TextStyle Style(int16_t size, int16_t spacing = 0) {
  TextStyle style;
  style.SetDefault();
  style.SetFaceName("DejaVu Sans");
  style.size = size;
  style.letterSpacing = spacing;
  return style;
}

class FontDialogTest : public testing::Test {
 protected:
  // Shown and loaded, as exec shows it.
  std::unique_ptr<CTextFontDialog> Open(const TextStyle& style, TextStyleMask mask, const std::string& sample = {}) {
    auto dialog = std::make_unique<CTextFontDialog>(style, mask, sample);
    dialog->UpdateData(false);
    dialog->show();
    return dialog;
  }
  // Collects the dialog's messages, so a test can check both the wording and that none appeared.
  ScriptedPrompts prompts;
};

TEST_F(FontDialogTest, OkUntouchedReturnsEveryValueExactlyInAnyLocale) {
  // Sizes two significant digits would change: 10.5 pt, 144 pt, 1.25 pt.
  const int16_t sizes[] = {210, 2880, 25, 5100};
  UnderCAndDecimalComma([&] {
    for (int16_t size : sizes) {
      SCOPED_TRACE(testing::Message() << "size " << size);
      // The spacing of 25 twips must show as 1.25, with a point, even under the decimal-comma
      // locale, and must be read back as 25. Parsing or printing by the current locale would break
      // one or the other.
      auto dialog = Open(Style(size, 25), kStyleAll & ~kStyleColour);
      EXPECT_EQ(dialog->Spacing().currentText(), "1.25");
      dialog->accept();
      EXPECT_EQ(dialog->result(), QDialog::Accepted);
      EXPECT_EQ(dialog->style.size, size);
      EXPECT_EQ(dialog->style.letterSpacing, 25);
      // Colour was left out of the mask given, and OK must not add it.
      EXPECT_EQ(dialog->mask, kStyleSize | kStyleFace | kStyleBold | kStyleItalic | kStyleLetterSpacing | kStyleKerning |
                                  kStylePosition);
    }
  });
  EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(FontDialogTest, ShowsUpToTwoDecimalsAndNeverAnExponent) {
  const struct {
    int16_t twips;
    const char* shown;
  } cases[] = {{210, "10.5"}, {2880, "144"}, {25, "1.25"}, {-30, "-1.5"}, {7, "0.35"}, {0, "0"}};
  // Only spacing is in the mask, so these cases go through the spacing field alone; -30 / 20 gives
  // -1.5 and 7 / 20 gives 0.35.
  for (const auto& c : cases) {
    auto dialog = Open(Style(240, c.twips), kStyleLetterSpacing);
    EXPECT_EQ(dialog->Spacing().currentText(), c.shown) << c.twips;
  }
  // Two significant digits would turn 144 into 1.4e+02, so the number format must count decimals
  // instead.
  auto big = Open(Style(2880), kStyleSize);
  EXPECT_EQ(big->Size().currentText(), "144");
}

// The range has to be checked on the number as typed. After narrowing, 3300 pt would be 66000 -
// 65536 = 464 twips, or 23.2 pt, and 3277 pt of spacing would be 4 twips, or 0.2 pt; both would
// then pass. The limits themselves are taken: 255 pt gives 5100 twips and -20 pt gives -400.
TEST_F(FontDialogTest, RefusesSizesAndSpacingOutOfRangeBeforeNarrowing) {
  const std::string sizeMessage = "Choose a font size greater than or equal to 1 point and less than 255 points.";
  const std::string spacingMessage =
      "Select a character spacing value greater than -20 points and less than 20 points.";
  const struct {
    const char* size;
    const char* spacing;
    const std::string* message;  // null: taken
    int16_t sizeTwips;
    int16_t spacingTwips;
  } cases[] = {
      {"0.5", "0", &sizeMessage, 0, 0},
      {"300", "0", &sizeMessage, 0, 0},
      {"3300", "0", &sizeMessage, 0, 0},  // x 20 wraps to 464 twips in 16 bits
      {"1,5", "0", &sizeMessage, 0, 0},
      {"12", "25", &spacingMessage, 0, 0},
      {"12", "3277", &spacingMessage, 0, 0},  // wraps to 4 twips
      {"1", "-20", nullptr, 20, -400},
      {"255", "20", nullptr, 5100, 400},
      {"10.5", " 1.25 ", nullptr, 210, 25},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.size << " pt, " << c.spacing << " pt");
    auto dialog = Open(Style(240), kStyleAll);
    TypeOver(*dialog->Size().lineEdit(), c.size);
    TypeOver(*dialog->Spacing().lineEdit(), c.spacing);
    prompts.messages.clear();
    // Return is pressed in the field, so the refusal is tested along the path the keyboard takes
    // to OK.
    QTest::keyClick(dialog->Spacing().lineEdit(), Qt::Key_Return);
    if (c.message != nullptr) {
      EXPECT_NE(dialog->result(), QDialog::Accepted);
      ASSERT_EQ(prompts.messages.size(), 1u);
      EXPECT_EQ(prompts.messages[0], *c.message);
      EXPECT_TRUE(dialog->isVisible()) << "the dialog stays open";
    } else {
      EXPECT_EQ(dialog->result(), QDialog::Accepted);
      EXPECT_TRUE(prompts.messages.empty());
      // The texts are converted at twenty twips to the point: 10.5 gives 210, and 1.25 gives 25 in
      // spite of the blanks around it.
      EXPECT_EQ(dialog->style.size, c.sizeTwips);
      EXPECT_EQ(dialog->style.letterSpacing, c.spacingTwips);
    }
  }
}

// An attribute missing from the mask differs between the selected texts, so its control shows no
// value. OK must return the mask as it came, or one text's value would be written over the others;
// here the style's bold of 1 must not leak out.
TEST_F(FontDialogTest, MixedAttributesStayIndeterminateAndUntouched) {
  TextStyle style = Style(240);
  style.bold = 1;
  auto dialog = Open(style, kStyleItalic | kStyleKerning);  // bold, face, size, spacing, position mixed
  EXPECT_EQ(dialog->Bold().checkState(), Qt::PartiallyChecked);
  EXPECT_TRUE(dialog->Faces().currentText().isEmpty());
  EXPECT_TRUE(dialog->Size().currentText().isEmpty());
  EXPECT_EQ(dialog->Position().currentIndex(), -1);
  dialog->accept();
  ASSERT_EQ(dialog->result(), QDialog::Accepted);
  EXPECT_EQ(dialog->mask, kStyleItalic | kStyleKerning);

  // A click out of the third state sets bold for every text.
  auto again = Open(style, kStyleItalic);
  ClickBox(again->Bold());
  again->accept();
  EXPECT_EQ(again->mask & kStyleBold, kStyleBold);
  // The test accepts whichever state the click leads to and requires only that the returned bold
  // agrees with the box.
  EXPECT_EQ(again->style.bold, again->Bold().checkState() == Qt::Checked ? 1 : 0);
}

TEST_F(FontDialogTest, TheFaceTakesThirtyOneCharactersAndABlankFaceLeavesIt) {
  auto dialog = Open(Style(240), kStyleAll);
  TypeOver(*dialog->Faces().lineEdit(), QString(40, 'x'));
  EXPECT_EQ(dialog->Faces().currentText().size(), 31);
  dialog->accept();
  // The dialog cuts the forty typed characters to 31, and strlen confirms that the stored name is
  // terminated right after them.
  EXPECT_EQ(std::strlen(dialog->style.faceName), 31u);
  EXPECT_NE(dialog->mask & kStyleFace, 0);
  auto blank = Open(Style(240), kStyleAll);
  TypeOver(*blank->Faces().lineEdit(), "   ");
  blank->accept();
  // A face of blanks alone clears the face bit, so the texts keep the faces they have.
  EXPECT_EQ(blank->mask & kStyleFace, 0);
}

TEST_F(FontDialogTest, PreviewWaitsForTypingAndFollowsChoicesAtOnce) {
  auto dialog = Open(Style(240), kStyleAll);
  EXPECT_FALSE(dialog->Timer().IsRunning());
  // The field holds 12 and the key adds a 0 at its end, making 120 pt, or 2400 twips.
  QTest::keyClicks(dialog->Size().lineEdit(), "0");  // 120 pt
  EXPECT_TRUE(dialog->Timer().IsRunning());
  EXPECT_EQ(dialog->Timer().Delay(), 800);
  EXPECT_EQ(dialog->Sample().Style().size, 240) << "nothing changes before the timer fires";
  dialog->Timer().Fire();
  EXPECT_EQ(dialog->Sample().Style().size, 2400);
  EXPECT_FALSE(dialog->Timer().IsRunning());

  ClickBox(dialog->Italic());
  // A click isn't followed by more typing, so its delay is 2 where a key's is 800. The new delay
  // shows that the timer was set afresh.
  EXPECT_EQ(dialog->Timer().Delay(), 2);
  dialog->Timer().Fire();
  EXPECT_EQ(dialog->Sample().Style().italic, 1);

  // A bad size is passed over without a word; OK still refuses it.
  TypeOver(*dialog->Size().lineEdit(), "300");
  dialog->Timer().Fire();
  EXPECT_TRUE(prompts.messages.empty());
  // The sample keeps the last size that was valid, 120 pt, instead of 300.
  EXPECT_EQ(dialog->Sample().Style().size, 2400);
  dialog->reject();
  EXPECT_FALSE(dialog->Timer().IsRunning()) << "closing stops the timer";
}

// Carriage returns become blanks, the line is held to twenty characters and then cut at its last
// blank. That cut applies to shorter lines too: "One Two Three Four" has only eighteen characters
// and still loses its last word. With no blank, or one too near the start, all twenty characters
// stay.
TEST(FontSampleTest, SampleLineRules) {
  const struct {
    const char* sample;
    const char* line;
  } cases[] = {
      {"Sample Text...\n", "Sample"},
      {"The quick brown fox jumps over", "The quick brown fox"},
      {"One\rTwo\rThree\rFour", "One Two Three"},
      {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrst"},
      {"ab cdefghijklmnopqrstuvwxyz", "ab cdefghijklmnopqrs"},  // a blank at 2 is too early
      {"short", "short"},
  };
  for (const auto& c : cases) EXPECT_EQ(SampleLine(c.sample), c.line) << c.sample;
}

TEST(FontSampleTest, OutlinesAboveFourteenPointsOnAGreyBaselineAndThePicturesAreSaved) {
  ScriptedPrompts prompts;
  CTextFontDialog dialog(Style(280), kStyleAll, "Penmoor sample");
  dialog.UpdateData(false);
  dialog.show();
  CFontSampleWnd& sample = dialog.Sample();
  EXPECT_FALSE(sample.DrawsOutlines()) << "14 pt is drawn by the device";
  const QImage small = sample.Render();
  // Repeats the conversion from pixels to twips and back in integers, in this order, so that
  // rounding gives the same row. For a height of 80 at 96 dpi: 1200 twips, three quarters of that
  // is 900, and back in pixels 60.
  const int baseline = 3 * (sample.height() * 1440 / sample.logicalDpiY()) / 4 * sample.logicalDpiY() / 1440;
  EXPECT_EQ(small.pixelColor(1, baseline), QColor(0xC0, 0xC0, 0xC0));
  // 1440 twips are 72 pt, well above the 14 pt at which the device still draws the text.
  sample.SetStyle(Style(1440));
  EXPECT_TRUE(sample.DrawsOutlines());
  const QImage big = sample.Render();
  // Anti-aliased outlines leave greys between black and white.
  int greys = 0;
  for (int y = 0; y < big.height(); ++y) {
    for (int x = 0; x < big.width(); ++x) {
      const QColor c = big.pixelColor(x, y);
      // The baseline's grey, 0xC0 or 192, falls inside the 30 to 200 range and has to be excluded
      // by name; otherwise the line alone could make up the count.
      if (c.red() > 30 && c.red() < 200 && c.red() == c.blue() && c != QColor(0xC0, 0xC0, 0xC0)) ++greys;
    }
  }
  EXPECT_GT(greys, 20);
  EXPECT_TRUE(dialog.grab().save(PENMOOR_SCREENSHOT_FOLDER "/font_dialog.png"));
}

}  // namespace
}  // namespace penmoor
