// The zoom box's text read as a zoom: finite numbers from 25 % to 800 %
// in the C locale, at most 8 characters; the standard toolbar holds the
// box after its Align button and applies what is typed to the view.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

#include "editing/view/view_tools.h"
#include "platform/ui/mdi_frame.h"
#include "shell/controls/custom_combo_box.h"
#include "shell/frames/main_tool_bar.h"
#include "shell/frames/zoom_text.h"
#include "tests/editing/view/edited_page_fixture.h"
#include "tests/support/decimal_comma_locale.h"

namespace penmoor {
namespace {

// Zoom text is read into a fixed-point factor in which 0x10000 is 100 %, or into nothing when it
// is no usable zoom. The first tests call the reading and formatting functions directly, and the
// next checks where the toolbar places its box with no view present. The fixture then makes a
// drawing view active, and its tests put text in the box, send the box's command and measure the
// view.
TEST(ZoomText, OnlyFiniteNumbersInRangeAreZooms) {
  struct Case {
    const char* text;
    std::optional<int32_t> factor;
  };
  // The factor is the percentage times 65536 / 100, with the fraction cut off: 30 gives 19660.8,
  // so 19660 or 0x4CCC. An exponent is accepted, so 12.5e1 is 125 % and gives 81920, or 0x14000.
  const Case cases[] = {
      {"30", 0x4CCC},        {"30%", 0x4CCC},  {"100", 0x10000},   {"25", 0x4000},     {"800", 0x80000},
      {"12.5e1", 0x14000},   {"900", {}},      {"24", {}},         {"abc", {}},        {"", {}},
      {"nan", {}},           {"inf", {}},      {"-inf", {}},       {"1e400", {}},      {"3", {}},
      {"100000000000", {}},  // eight characters: 10,000,000 %
  };
  for (const Case& c : cases) EXPECT_EQ(ReadZoomText(c.text), c.factor) << c.text;
}

TEST(ZoomText, ADecimalPointWhateverTheLocale) {
  {
    const DecimalCommaScope comma;
    if (!comma.Active()) GTEST_SKIP() << comma.SkipReason();
    // 0.375 * 65536 is 24576, or 0x6000. Reading by the locale would stop at the point and take
    // the text as 37.
    EXPECT_EQ(ReadZoomText("37.5"), 0x6000);
  }
  EXPECT_EQ(FormatZoomPercent(37.5), "38%");
}

TEST(MainToolBar, TheZoomBoxSitsAfterAlignOrBelowTheFirstButton) {
  MdiFrame frame;
  CMainToolBar bar(frame);
  bar.SetBarSizes(true, true);
  ASSERT_EQ(bar.EntryCount(), 24);
  const QRect align = bar.GetItemRect(21);
  EXPECT_EQ(bar.ZoomBox()->geometry().x(), align.x() + align.width() + 10);
  EXPECT_EQ(bar.ZoomBox()->width(), 100);
  // The gap of 10 on either side and the box's 100 make 120.
  EXPECT_EQ(bar.GetItemRect(22).width(), 2 * 10 + 100) << "the separator makes room";
  EXPECT_EQ(bar.ZoomBox()->Text(), "100%");
  EXPECT_EQ(bar.ZoomBox()->count(), 8);
  bar.resize(bar.sizeHint());
  bar.grab().save(PENMOOR_SCREENSHOT_DIR "/standard_bar.png");

  bar.SetOrientation(true);
  const QRect first = bar.GetItemRect(0);
  EXPECT_EQ(bar.ZoomBox()->geometry().topLeft(), QPoint(first.x() - 2, first.y() + first.height() + 10));
  EXPECT_EQ(bar.ZoomBox()->width(), 2 * 32 + 1);

  bar.UpdateZoomText(250);
  EXPECT_EQ(bar.ZoomBox()->Text(), "250%");
  EXPECT_EQ(bar.OnControlCommand(kZoomBoxId), 0) << "without a drawing view nothing happens";
}

// Typed zooms in the box against a drawing view at 100 %.
class ZoomBoxTest : public EditedPageTest {
 protected:
  void SetUp() override {
    EditedPageTest::SetUp();
    SetActiveView(&view);
    bar.SetBarSizes(true, true);
  }
  void TearDown() override {
    SetActiveView(nullptr);
    EditedPageTest::TearDown();
  }
  // Measures the zoom from the view's own matrix, as a percentage of its unit zoom, so that a box
  // showing the right text over an unchanged view is caught.
  double ViewPercent() {
    Matrix m;
    view.GetDocToClientMatrix(m);
    return 100.0 * m.a / view.GetUnitZoom();
  }
  MdiFrame frame;
  CMainToolBar bar{frame};
};

TEST_F(ZoomBoxTest, ATypedZoomInRangeAppliesAndAnyOtherTextShowsTheZoomAgain) {
  struct Case {
    const char* typed;
    double percent;  // of the view afterwards
    const char* shown;
  };
  // The rows depend on their order: 30 is applied first, so each refused text after it must leave
  // the view at 30 % and put "30%" back in the box. The last row shows that a good value still
  // works after refused ones.
  const Case cases[] = {
      {"30", 30, "30%"}, {"900", 30, "30%"}, {"abc", 30, "30%"}, {"nan", 30, "30%"}, {"inf", 30, "30%"},
      {"200", 200, "200%"},
  };
  for (const Case& c : cases) {
    bar.ZoomBox()->setEditText(c.typed);
    bar.OnControlCommand(kZoomBoxId);
    EXPECT_NEAR(ViewPercent(), c.percent, 0.5) << c.typed;
    EXPECT_EQ(bar.ZoomBox()->Text(), c.shown) << c.typed;
  }
  bar.ZoomBox()->setCurrentIndex(2);  // "25%" chosen from the list
  bar.OnControlCommand(kZoomBoxId);
  EXPECT_NEAR(ViewPercent(), 25, 0.5);
}

TEST_F(ZoomBoxTest, ShowPageChosenFromTheListFitsThePage) {
  bar.ZoomBox()->setCurrentIndex(0);  // "Show Page"
  bar.OnControlCommand(kZoomBoxId);
  const double fitted = ViewPercent();
  EXPECT_GT(std::abs(fitted - 100), 0.5) << "the page does not happen to fit at 100 %";

  // Back to 100 % first, so that ShowWholePage has to find the zoom itself and cannot just keep
  // what the box set.
  view.SetZoom(view.GetUnitZoom(), nullptr, 0);
  view.ShowWholePage();
  EXPECT_NEAR(fitted, ViewPercent(), 0.01) << "the box zooms as the Show Page command does";
  EXPECT_EQ(bar.ZoomBox()->Text(), FormatZoomPercent(fitted));
}

}  // namespace
}  // namespace penmoor
