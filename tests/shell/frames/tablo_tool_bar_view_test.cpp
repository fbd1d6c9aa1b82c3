// The drawing toolbar over a drawing view: a double click on the
// Eraser's button erases the whole drawing; one on the Brush's, or beside
// the buttons, does nothing.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>

#include "editing/toolbox/tool_set.h"
#include "editing/view/view_tools.h"
#include "platform/ui/mdi_frame.h"
#include "shell/frames/tablo_tool_bar.h"
#include "tests/editing/view/edited_page_fixture.h"

namespace penmoor {
namespace {

// Double clicks are sent as Qt events to a shown toolbar while a view holding a four-edge square
// is active, and the group's edge count tells whether anything was erased. SetUp adds the view and
// the square to the base fixture's page, and TearDown lets the view go first. The one test clicks
// three places in turn on the same drawing, so the click that erases has to come last.
const std::string kSquare = ClockwiseSquare(1440, 1440, 4320, 4320);
constexpr int kBrushButton = 4, kEraserButton = 6;

class ToolBarOverViewTest : public EditedPageTest {
 protected:
  void SetUp() override {
    EditedPageTest::SetUp();
    SetActiveView(&view);
    bar.SetBarSizes(true, true);
    bar.resize(bar.sizeHint());
    bar.show();
    DrawInGroup(kSquare);
    ASSERT_EQ(Group().map.edgeCount, 4u);
  }
  void TearDown() override {
    // Cleared while the fixture's view still exists, so that no active view is left pointing into
    // a finished test.
    SetActiveView(nullptr);
    EditedPageTest::TearDown();
  }
  void DoubleClick(QPoint at) {
    QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(at), bar.mapToGlobal(QPointF(at)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&bar, &click);
  }

  ToolSet tools;
  MdiFrame frame;
  CTabloToolBar bar{tools, frame};
};

TEST_F(ToolBarOverViewTest, AnEraserDoubleClickErasesAll) {
  DoubleClick(bar.GetItemRect(kBrushButton).center());
  EXPECT_EQ(Group().map.edgeCount, 4u) << "the Brush erases nothing";
  // The last pixel inside the bar, as coordinates run from 0 to width - 1.
  DoubleClick(QPoint(bar.width() - 1, bar.height() - 1));
  EXPECT_EQ(Group().map.edgeCount, 4u) << "outside the buttons";
  DoubleClick(bar.GetItemRect(kEraserButton).center());
  EXPECT_EQ(Group().map.edgeCount, 0u);
}

}  // namespace
}  // namespace penmoor
