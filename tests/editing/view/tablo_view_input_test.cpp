// Presses and cursor requests reach a tool only on the page: the current
// tool, or the stylus eraser when a pen is pressed with its eraser end.
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QPointingDevice>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "editing/tools/tablet_binding.h"
#include "editing/tools/tool.h"
#include "editing/view/view_tools.h"
#include "platform/input/input_source.h"
#include "platform/input/scripted_input_source.h"
#include "tests/editing/view/pen_on_view.h"
#include "tests/editing/view/tablo_view_fixtures.h"
#include "tests/platform/input/tablet_event_fixtures.h"

namespace penmoor {
namespace {

class RecordingTool : public CTool {
 public:
  int OnLButtonDown(CTabloView* view, uint32_t, QPoint point) override {
    presses.push_back({view, point});
    return 1;
  }
  int OnLButtonDblClk(CTabloView* view, uint32_t, QPoint point) override {
    doubleClicks.push_back({view, point});
    return 1;
  }
  bool OnSetCursor(CTabloView*, Point docPoint) override {
    cursorRequests.push_back(docPoint);
    return true;
  }

  struct Press {
    CTabloView* view;
    QPoint point;
  };
  std::vector<Press> presses;
  std::vector<Press> doubleClicks;
  std::vector<Point> cursorRequests;
};

class FakeToolSource : public ViewToolSource {
 public:
  FakeToolSource() { SetViewToolSource(this); }
  ~FakeToolSource() { SetViewToolSource(nullptr); }
  CTool& CurrentTool() override { return currentTool != nullptr ? *currentTool : current; }
  CTool& StylusEraser() override { return eraser; }
  CTool& ToolByNumber(int32_t) override { return CurrentTool(); }
  void SelectTool(CTool& tool, int32_t, int32_t) override { currentTool = &tool; }
  int32_t CurrentSelectionCode() override { return 0; }
  const TextStyle& TextToolStyle() override { return textStyle; }
  void SetTextToolStyle(const TextStyle& style, TextStyleMask mask) override { textStyle.CopyAttributes(style, mask); }
  void SuspendWait() override { ++suspended; }
  void ResumeWait() override { --suspended; }
  void ShowZoom(int32_t zoom) override { shownZoom = zoom; }

  RecordingTool current;
  RecordingTool eraser;
  CTool* currentTool = nullptr;  // instead of current
  TextStyle textStyle;
  int suspended = 0;
  int32_t shownZoom = 0;
};

class TabloViewInputTest : public SavedDrawingTest {
 protected:
  ~TabloViewInputTest() override { SetInputSource(nullptr); }

  // The pointer rests at a client point of the view.
  void PointerAt(QPoint client) {
    pointer_ = std::make_unique<ScriptedInputSource>(std::vector<InputStep>{{0, view.mapToGlobal(client)}});
    SetInputSource(pointer_.get());
  }

  FakeToolSource tools;
  std::unique_ptr<ScriptedInputSource> pointer_;
};

// The page is 192 pixels square in a 300-pixel view.
constexpr QPoint kOnPage(50, 60);
constexpr QPoint kOnDesk(250, 250);

TEST_F(TabloViewInputTest, OnlyPressesOnThePageReachTheCurrentTool) {
  view.OnLButtonDown(kMouseLeft, kOnDesk);
  view.OnLButtonDblClk(kMouseLeft, kOnDesk);
  EXPECT_TRUE(tools.current.presses.empty());
  EXPECT_TRUE(tools.current.doubleClicks.empty());

  view.OnLButtonDown(kMouseLeft, kOnPage);
  view.OnLButtonDblClk(kMouseLeft, kOnPage);
  ASSERT_EQ(tools.current.presses.size(), 1u);
  EXPECT_EQ(tools.current.presses[0].view, &view);
  EXPECT_EQ(tools.current.presses[0].point, kOnPage) << "client pixels";
  ASSERT_EQ(tools.current.doubleClicks.size(), 1u);
  EXPECT_TRUE(tools.eraser.presses.empty());
}

// While a tool handles a press the view's own input is held, also when
// the tool waits with the button up (a pen lifted between strokes): a
// press then belongs to the tool, and no nested press starts.
TEST_F(TabloViewInputTest, APressWhileAToolHandlesOneReachesNoTool) {
  const auto postClick = [&] {
    const QPoint global = view.mapToGlobal(kOnPage);
    for (const auto& [type, buttons] : {std::pair{QEvent::MouseButtonPress, Qt::MouseButtons(Qt::LeftButton)},
                                       std::pair{QEvent::MouseButtonRelease, Qt::MouseButtons()}}) {
      QCoreApplication::postEvent(&view, new QMouseEvent(type, QPointF(kOnPage), QPointF(global),
                                                          Qt::LeftButton, buttons, Qt::NoModifier));
    }
  };
  class WaitingTool : public RecordingTool {
   public:
    explicit WaitingTool(std::function<void()> click) : click_(std::move(click)) {}
    int OnLButtonDown(CTabloView* view, uint32_t flags, QPoint point) override {
      RecordingTool::OnLButtonDown(view, flags, point);
      if (presses.size() == 1) {
        click_();
        CurrentInputSource().WaitForInput();
      }
      return 1;
    }

   private:
    std::function<void()> click_;
  };
  WaitingTool waiting(postClick);
  tools.currentTool = &waiting;
  view.OnLButtonDown(kMouseLeft, kOnPage);
  EXPECT_EQ(waiting.presses.size(), 1u);
  postClick();
  QCoreApplication::processEvents();
  EXPECT_EQ(waiting.presses.size(), 2u) << "after the tool returns the view takes presses again";
}

TEST_F(TabloViewInputTest, TheToolUnderThePointerSetsTheCursorExceptDuringADrag) {
  PointerAt(kOnPage);
  EXPECT_TRUE(view.OnSetCursor());
  ASSERT_EQ(tools.current.cursorRequests.size(), 1u);
  Matrix clientToDoc;
  view.GetClientToDocMatrix(clientToDoc);
  Point doc;
  Matrix::TransformPoint(clientToDoc, {kOnPage.x(), kOnPage.y()}, doc);
  EXPECT_EQ(tools.current.cursorRequests[0], doc) << "document twips";

  PointerAt(kOnDesk);
  EXPECT_FALSE(view.UpdateCursor(false));

  // A drag's tool owns the cursor; the wait cursor steps aside meanwhile.
  PointerAt(kOnPage);
  view.BeginFeedback();
  EXPECT_EQ(tools.suspended, 1);
  EXPECT_TRUE(view.UpdateCursor(false));
  view.EndFeedback();
  EXPECT_EQ(tools.suspended, 0);
  EXPECT_EQ(tools.current.cursorRequests.size(), 1u);
}

TEST_F(TabloViewInputTest, SettingTheZoomShowsItInTheZoomBox) {
  view.SetZoom(3 * view.GetUnitZoom(), nullptr, 0);
  EXPECT_EQ(tools.shownZoom, 3 * kFixedOne);
}

// A pen through the running tablet layer, as in the editor.
class TabloViewPenTest : public TabloViewInputTest {
 protected:
  void SetUp() override {
    TabloViewInputTest::SetUp();
    pen_ = std::make_unique<PenOnView>(view);
  }
  void TearDown() override {
    pen_.reset();
    TabloViewInputTest::TearDown();
  }

  // The pen end comes near, touches and moves on the page; then the view
  // gets the press.
  void PressWith(PointerKind end) {
    const QPoint global = view.mapToGlobal(kOnPage);
    ScriptedInputSource source({{10, global, Qt::NoButton, {}, 0, end},
                                {20, global, Qt::LeftButton, {}, 0.5, end},
                                {30, global + QPoint(2, 0), Qt::LeftButton, {}, 0.6, end}});
    source.SetTabletTarget(&view);
    SetInputSource(&source);
    for (int i = 0; i < 3; ++i) source.WaitForInput();
    view.OnLButtonDown(kMouseLeft, kOnPage);
    SetInputSource(nullptr);
  }

  std::unique_ptr<PenOnView> pen_;
};

TEST_F(TabloViewPenTest, TheEraserEndPressesWithTheStylusEraserAndTheTipWithTheCurrentTool) {
  ASSERT_NE(view.Tablet().context, kNoTabletContext);
  EXPECT_EQ(ActiveView(), &view);
  PressWith(PointerKind::Eraser);
  EXPECT_EQ(tools.eraser.presses.size(), 1u);
  EXPECT_TRUE(tools.current.presses.empty());
  // The press left no packets behind.
  EXPECT_EQ(WTPacketsPeek(view.Tablet().context, 10, nullptr), 0);

  PressWith(PointerKind::Pen);
  EXPECT_EQ(tools.eraser.presses.size(), 1u);
  EXPECT_EQ(tools.current.presses.size(), 1u);
}

}  // namespace
}  // namespace penmoor
