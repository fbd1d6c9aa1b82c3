// The View menu's display commands in the running editor: the display
// quality and the rulers are kept by the drawing (saved, reopened, taken
// by a new window of it), and the zoom commands centre and limit as a
// user expects.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>

#include "editing/view/view_command_ids.h"
#include "model/document/tablo_doc.h"
#include "model/geometry/fixed.h"
#include "platform/ui/command_ids.h"
#include "platform/ui/command_target.h"
#include "shell/controls/custom_combo_box.h"
#include "shell/frames/main_frame.h"
#include "shell/frames/main_tool_bar.h"
#include "shell/frames/main_toolbars.h"
#include "shell/frames/zoom_text.h"
#include "tests/editing/commands/editor_fixture.h"

namespace penmoor {
namespace {

// Drives the display commands through menus, keys and the main frame, then reads the result from
// the view, the drawing and the toolbar. View is the window the fixture starts with, while
// ActiveView is looked up at each call and so follows New Window and reopening; after
// SaveAndReopen the tests use only the latter. Scales are raw 16.16 numbers and document points
// are twips, while scroll positions are pixels. Expected scroll positions are computed here from
// the view's matrix and sizes, so they must be taken at the zoom being checked.
class DisplayCommandsTest : public EditorCommandsTest {
 protected:
  CTabloView& ActiveView() {
    // Needs an open window: with none active there is nothing to dereference, and a view of
    // another type makes the reference cast throw.
    return dynamic_cast<CTabloView&>(*app->MainFrame().MDIGetActive()->GetActiveView());
  }
  CTabloDoc& Drawing() { return *ActiveView().TabloDoc(); }
  size_t WindowCount() { return app->MainFrame().ChildFrames().size(); }

  // Saves the drawing, closes it and opens it again.
  void SaveAndReopen() {
    const std::string path = dir.filePath("drawing.pmr").toStdString();
    // Each file prompt takes its answer from this list, so the name is queued before the command
    // that asks for it, once for Save and once for Open.
    prompts.fileNames.push_back(path);
    ASSERT_TRUE(Choose("&File", kCmdFileSave));
    ASSERT_TRUE(Choose("&File", kCmdFileClose));
    // Close shuts the drawing's windows together, even when New Window has made a second one. A
    // failed assertion here leaves only this helper; the calling test goes on.
    ASSERT_EQ(WindowCount(), 0u);
    prompts.fileNames.push_back(path);
    ASSERT_TRUE(Choose("&File", kCmdFileOpen));
    ASSERT_EQ(WindowCount(), 1u);
  }

  double Scale() {
    Matrix m;
    ActiveView().GetViewMatrix(m);
    return m.a;
  }
  // Where the view would scroll to centre the point (twips) at its zoom.
  QPoint CentringScroll(Point centre) {
    CTabloView& view = ActiveView();
    Matrix m;
    view.GetViewMatrix(m);
    Point p;
    Matrix::TransformPoint(m, centre, p);
    const QSize client = view.ClientRect().size();
    const QSize room = view.TotalSize() - client;
    // The point's pixel position less half the window, kept within the scroll range. With 2000
    // pixels in a window of 800 the range is 0 to 1200, so a point at 1900 gives 1500 and is held
    // at 1200. When everything fits, room is negative and the upper bound becomes 0, since
    // std::clamp needs its bounds in order.
    return {std::clamp(p.x - client.width() / 2, 0, std::max(room.width(), 0)),
            std::clamp(p.y - client.height() / 2, 0, std::max(room.height(), 0))};
  }
  Point VisibleCentre() {
    Rect visible;
    ActiveView().GetVisibleDocRect(visible);
    return {(visible.xmin + visible.xmax) / 2, (visible.ymin + visible.ymax) / 2};
  }

  QTemporaryDir dir;
};

TEST_F(DisplayCommandsTest, TheQualityIsTheDrawingsSavedAndTakenByANewWindow) {
  ASSERT_TRUE(Choose("&View", kCmdSmooth));
  EXPECT_EQ(ActiveView().Quality(), kQualitySmooth);
  EXPECT_EQ(Drawing().displayQuality, kQualitySmooth);
  EXPECT_TRUE(ItemIn("&View", kCmdSmooth).checked);
  EXPECT_FALSE(ItemIn("&View", kCmdNormal).checked);

  ASSERT_TRUE(Choose("&Window", kCmdWindowNew));
  ASSERT_EQ(WindowCount(), 2u);
  EXPECT_NE(&ActiveView(), &View());
  EXPECT_EQ(ActiveView().Quality(), kQualitySmooth);
  // Chosen in the second window, this replaces the drawing's Smooth, so Outlines is what gets
  // saved and the reopened window takes.
  ASSERT_TRUE(Choose("&View", kCmdOutlines));
  EXPECT_EQ(View().Quality(), kQualitySmooth) << "each window keeps its own";

  SaveAndReopen();
  EXPECT_EQ(ActiveView().Quality(), kQualityOutlines) << "the last window chosen in";
  EXPECT_TRUE(ItemIn("&View", kCmdOutlines).checked);
}

TEST_F(DisplayCommandsTest, TheRulersFlagFollowsTheRulersShownAndComesBackWithTheDrawing) {
  EXPECT_FALSE(View().RulersShown());
  EXPECT_FALSE(ItemIn("&View", kCmdRulers).checked);
  TypeKey(View(), Qt::Key_R, Qt::ControlModifier);
  EXPECT_TRUE(View().RulersShown());
  EXPECT_TRUE(ItemIn("&View", kCmdRulers).checked);
  EXPECT_EQ(Drawing().rulersShown, 1);
  // The rulers frame the view inside its window.
  EXPECT_EQ(View().geometry().topLeft(), QPoint(16, 16));

  ASSERT_TRUE(Choose("&Window", kCmdWindowNew));
  ASSERT_EQ(WindowCount(), 2u);
  EXPECT_TRUE(ActiveView().RulersShown());
  EXPECT_EQ(QApplication::focusWidget(), &ActiveView()) << "the new window's view takes the keys";

  SaveAndReopen();
  EXPECT_TRUE(ActiveView().RulersShown());
  // Turned off from the menu this time, where the key turned them on, and a further window must
  // take the off state too.
  ASSERT_TRUE(Choose("&View", kCmdRulers));
  EXPECT_FALSE(ActiveView().RulersShown());
  EXPECT_EQ(Drawing().rulersShown, 0);
  EXPECT_EQ(ActiveView().geometry().topLeft(), QPoint(0, 0));
  ASSERT_TRUE(Choose("&Window", kCmdWindowNew));
  EXPECT_FALSE(ActiveView().RulersShown());
}

TEST_F(DisplayCommandsTest, OneHundredPercentCentresOnTheSelectionOnlyWhenZoomingIn) {
  CTabloView& view = View();
  const int32_t unit = view.GetUnitZoom();
  // A selected square below and right of the page's middle.
  AddSquare(9000, 12000, 1440);
  // The square's centre: 9000 + 720 and 12000 + 720.
  const Point selected{9720, 12720};
  struct Case {
    const char* what;
    int32_t from;  // 16.16 times the unit zoom
    Point shown;   // the centre of the view before
    bool onSelection;
  };
  const Case cases[] = {
      {"in from 25 %", kFixedOne / 4, {6120, 7920}, true},
      {"out from 400 %", 4 * kFixedOne, {3000, 3000}, false},
  };
  for (const Case& c : cases) {
    view.SetZoom(FixMul(unit, c.from, kFixedFracBits), &c.shown, 0);
    // Measured rather than taken from the case, because the scroll range can keep the view from
    // centring on the point asked for.
    const Point visibleBefore = VisibleCentre();
    TypeKey(view, Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(Scale(), unit) << c.what;
    // Both are worked out after the key, at the new zoom, though the visible centre was read
    // before it.
    const QPoint onSelection = CentringScroll(selected);
    const QPoint onVisible = CentringScroll(visibleBefore);
    // Clamping can bring both centres to the same scroll position, and then the check below would
    // pass whichever one the command used.
    ASSERT_NE(onSelection, onVisible) << c.what << ": the case cannot tell the centres apart";
    EXPECT_EQ(view.GetDeviceScrollPosition(), c.onSelection ? onSelection : onVisible) << c.what;
  }
}

TEST_F(DisplayCommandsTest, ShowAllFitsWhatIsDrawnOrThePageWhenNothingIs) {
  ASSERT_TRUE(Choose("&View", kCmdShowPage));
  const double pageScale = Scale();
  const QPoint pageScroll = View().GetDeviceScrollPosition();
  // Moves away from the page's zoom, so that Show All has to bring it back for the checks to pass.
  View().SetZoom(View().GetUnitZoom() * 3, nullptr, 0);
  ASSERT_TRUE(Choose("&View", kCmdShowAll));
  EXPECT_EQ(Scale(), pageScale) << "an empty drawing shows its page";
  EXPECT_EQ(View().GetDeviceScrollPosition(), pageScroll);

  AddSquare(2880, 2880, 1440, false);
  // Ten pixels of the zoom the command starts from, round the square on
  // its tighter axis.
  const int32_t margin = 10 * View().UnitsPerPixel();
  ASSERT_TRUE(Choose("&View", kCmdShowAll));
  EXPECT_GT(Scale(), pageScale);
  Rect visible;
  View().GetVisibleDocRect(visible);
  // With its line's width.
  Rect square;
  Rect::SetEmpty(square);
  View().EditedShape()->frontmost->GetBounds(square, false);
  EXPECT_TRUE(Rect::ContainsPoint(visible, {square.xmin, square.ymin}) &&
              Rect::ContainsPoint(visible, {square.xmax, square.ymax}));
  // The bounds are about square, so the longer side of the visible area has space to spare and the
  // margin shows on the other. If 6000 by 4000 twips are visible, the height is the tight axis and
  // the gap above the square is measured.
  const bool wide = visible.xmax - visible.xmin > visible.ymax - visible.ymin;
  const int32_t room = wide ? square.ymin - visible.ymin : square.xmin - visible.xmin;
  EXPECT_NEAR(room, margin, 2 * View().UnitsPerPixel());
}

// Whatever zooms the view, the standard toolbar's zoom box follows.
TEST_F(DisplayCommandsTest, TheZoomBoxShowsTheViewsZoom) {
  auto& bars = dynamic_cast<MainToolbars&>(app->MainFrame().Toolbars());
  ASSERT_NE(bars.StandardBar(), nullptr);
  const auto shown = [&] { return bars.StandardBar()->ZoomBox()->Text(); };
  // Worked out from the view's own scale with the box's text format, so the unit zoom gives
  // "100%".
  const auto percent = [&] { return FormatZoomPercent(100.0 * Scale() / View().GetUnitZoom()); };
  ASSERT_TRUE(Choose("&View", kCmdShowPage));
  EXPECT_EQ(shown(), percent());
  EXPECT_NE(shown(), "100%") << "the page is fitted, not shown at 100 %";
  ExecuteCommand(app->MainFrame(), kCmdZoomIn);
  EXPECT_EQ(shown(), percent());
  ASSERT_TRUE(Choose("&View", kCmdZoom100));
  EXPECT_EQ(shown(), "100%");
}

TEST_F(DisplayCommandsTest, ZoomingInAndOutStopsAtTheViewsLimits) {
  CTabloView& view = View();
  for (int i = 0; i < 12; ++i) ExecuteCommand(app->MainFrame(), kCmdZoomOut);
  EXPECT_EQ(Scale(), kMinZoom);
  // The limit state shows that twelve steps were enough to reach the end.
  EXPECT_EQ(view.ZoomLimit(), kZoomAtMinimum);
  ExecuteCommand(app->MainFrame(), kCmdZoomIn);
  EXPECT_EQ(Scale(), 2 * kMinZoom);
  for (int i = 0; i < 12; ++i) ExecuteCommand(app->MainFrame(), kCmdZoomIn);
  EXPECT_LE(Scale(), kFixedOne) << "never more than a pixel per twip";
  // The scale check above would also pass after too few steps; this one proves that the cap was
  // reached.
  EXPECT_EQ(view.ZoomLimit(), kZoomCapped);
}

}  // namespace
}  // namespace penmoor
