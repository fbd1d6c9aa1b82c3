// Clip-art windows in the running editor, offscreen: where they open,
// sizing by an edge in the drawing's proportions, rolling up and down,
// black and white, the display quality's double clicks, presses that drag
// an object alone (or nothing), and a drop that adds it to a drawing; the
// window never takes the activation and its drawing never changes.
#include <QGuiApplication>
#include <QMdiArea>
#include <QScreen>
#include <QTest>
#include <optional>

#include "editing/clipboard/view_drags.h"
#include "editing/view/drag_selection.h"
#include "editing/view/view_tools.h"
#include "model/document/document_page.h"
#include "model/document/tablo_doc.h"
#include "editing/commands/remove_color.h"
#include "model/objects/pic_shape.h"
#include "model/planar/planar_map.h"
#include "model/planar/styles.h"
#include "tests/support/planar_fixtures.h"
#include "platform/ui/mdi_frame.h"
#include "shell/frames/tablo_doc_template.h"
#include "tests/editing/clipboard/drag_delivery.h"
#include "tests/shell/frames/clip_art_test_support.h"

namespace penmoor {
namespace {

// Drives clip-art windows with synthetic mouse events and checks the effects on the window, its
// view and the open drawing. Tests open this drawing through the Motifry menu, turn page points
// into view pixels with ClientPointOf, and send presses to the frame for caption and edges or to
// the view for objects. An object press ends in a process-wide drag hook, which RecordedDrags
// replaces to inspect the request and DragDelivery uses to complete a drop. Either helper must
// therefore exist before the press it is to catch.
constexpr char kShapes[] = "Basic Shapes";  // 4 x 3 inches, six motifs
// On the page of kShapes: inside the first motif's red fill, and the
// empty page above the motifs between the first two.
constexpr Point kOnRedBall{1190, 1310};
constexpr Point kEmptyPage{1920, 150};

// Goes through the view's present matrix, so a point is good only until the view is resized; work
// it out again after that.
QPoint ClientPointOf(const CTabloView& view, Point doc) {
  Matrix toClient;
  view.GetDocToClientMatrix(toClient);
  Point client;
  Matrix::TransformPoint(toClient, doc, client);
  return {client.x, client.y};
}

// Walks from the backmost child along the front links, so it counts direct children of the root
// and not objects nested in groups. An empty drawing gives 0.
int ObjectCount(const CTabloView& view) {
  int count = 0;
  for (const CPicObj* child = view.RootObject()->backmost; child != nullptr; child = child->front) ++count;
  return count;
}

// Records the object drags in place of the clipboard's, and puts the
// clipboard's back when it goes.
class RecordedDrags {
 public:
  // The hook holds a pointer to this object, so the object must stay where it was built for as
  // long as the hook is installed.
  RecordedDrags() {
    SetDoDragObjects([this](const ObjectDragRequest& request) { requests.push_back(request); });
  }
  // Without this the hook would outlive the test and the next object press would write into a
  // destroyed vector.
  ~RecordedDrags() { InstallClipboardDrags(); }
  std::vector<ObjectDragRequest> requests;
};

class ClipArtWindowTest : public ClipArtEditorTest {
 protected:
  CClipFrame& OpenShapes() {
    ChooseMotifry(kShapes);
    return OnlyClipFrame();
  }
  // The button rectangles from LayoutClipCaption are in the frame's coordinates, so the click goes
  // to the frame and not to the view inside it.
  void ClickButton(CClipFrame& frame, const QRect& button) {
    QTest::mouseClick(&frame, Qt::LeftButton, {}, button.center());
  }
  // Both points are relative to the frame's top left corner. Dragging the left or top edge would
  // shift that origin between the move and the release, so the callers here use the right edge.
  void DragEdge(CClipFrame& frame, QPoint from, QPoint to) {
    QTest::mousePress(&frame, Qt::LeftButton, {}, from);
    QTest::mouseMove(&frame, to);
    QTest::mouseRelease(&frame, Qt::LeftButton, {}, to);
  }
};

TEST_F(ClipArtWindowTest, OpensAsAFloatingToolWindowAtTheDrawingAreasCorner) {
  CClipFrame& frame = OpenShapes();
  const QSize screen = QGuiApplication::primaryScreen()->size();
  // The frame is a top-level window, so its geometry is in screen coordinates and the drawing
  // area's corner has to be mapped to them before the two can be compared.
  const QPoint corner = app->MainFrame().MdiClient().viewport()->mapToGlobal(QPoint(0, 0));
  EXPECT_EQ(frame.geometry().topLeft(), ClipFramePosition(corner, screen));
  EXPECT_TRUE(frame.windowFlags().testFlag(Qt::Tool));
  EXPECT_TRUE(frame.windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_TRUE(frame.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
  EXPECT_TRUE(frame.testAttribute(Qt::WA_ShowWithoutActivating));
  EXPECT_EQ(frame.parentWidget(), &app->MainFrame());
  EXPECT_EQ(frame.windowTitle().toStdString(), std::string(kShapes) + ".pmr");
  // Sized to the landscape page at the window's width.
  const QSize client = frame.size() - frame.NonClientSize();
  // Heights are whole pixels, and one pixel of height is 1.33 of width at 4 to 3, hence the
  // tolerance of 2.
  EXPECT_NEAR(client.height() * 4.0 / 3.0, client.width(), 2.0);
  EXPECT_EQ(app->MainFrame().FindClipFrame(*frame.GetActiveDocument()), &frame);
}

TEST_F(ClipArtWindowTest, NearTheScreensRightEdgeItOpensAtScreenWidthLess250) {
  // The editor's own main window is too wide to bring its drawing area
  // that close to the edge; a bare one of the same kind is not.
  const QSize screen = QGuiApplication::primaryScreen()->size();
  MdiFrame narrow;
  narrow.setGeometry(screen.width() - 160, 60, 150, 200);
  narrow.show();
  QApplication::processEvents();
  // Confirms the premise: the window starts 160 pixels from the right edge, so its drawing area is
  // nearer than the 250 a new clip-art window needs. If this failed, the placement would not be
  // tested at all.
  ASSERT_GT(narrow.MdiClient().viewport()->mapToGlobal(QPoint(0, 0)).x(), screen.width() - kClipFrameSide);
  // Declared after the window it is built on, so it is destroyed first. The other order would
  // leave a stack object among the children a Qt parent deletes.
  CClipFrame frame(narrow, app->DocTemplate());
  EXPECT_EQ(frame.geometry().left(), screen.width() - kClipFrameSide);
  EXPECT_EQ(frame.geometry().top(), narrow.MdiClient().viewport()->mapToGlobal(QPoint(0, 0)).y());
}

// The cases run on one window, each starting from the size the last one left. The pointer at -300
// would make the width negative and ends at the minimum; the one at 5000 ends at the screen's
// width.
TEST_F(ClipArtWindowTest, TheRightEdgeSizesInProportionWithinTheLimits) {
  CClipFrame& frame = OpenShapes();
  const QSize nonClient = frame.NonClientSize();
  const QPoint rightEdge(frame.width() - 1, frame.height() / 2);
  struct Case {
    const char* label;
    int pointerX;  // in the window, where the right edge is dragged
  };
  for (const Case& c : std::vector<Case>{{"wider", 400}, {"narrower", 150}, {"past the left", -300}, {"off the screen", 5000}}) {
    SCOPED_TRACE(c.label);
    // Taken afresh in each case because the previous drag has moved the right edge; a stale point
    // would miss it.
    const QPoint from(frame.width() - 1, frame.height() / 2);
    DragEdge(frame, from, QPoint(c.pointerX, from.y()));
    const QSize client = frame.size() - nonClient;
    EXPECT_NEAR(client.width() * 3.0 / 4.0, client.height(), 1.0);
    EXPECT_GE(client.height(), kClipMinimumSide);
    EXPECT_LE(frame.width(), QGuiApplication::primaryScreen()->size().width());
  }
  (void)rightEdge;
}

TEST_F(ClipArtWindowTest, WithoutAWindowManagerTheCaptionMovesTheWindowItself) {
  CClipFrame& frame = OpenShapes();
  const QPoint start = frame.pos();
  const QSize size = frame.size();
  const QPoint onCaption(20, kClipFrameBorder + kClipCaptionHeight / 2);
  QTest::mousePress(&frame, Qt::LeftButton, {}, onCaption);
  QTest::mouseMove(&frame, onCaption + QPoint(30, 12));
  // The same local point has by now travelled with the window, so the release must not add a
  // second move of 30 by 12.
  QTest::mouseRelease(&frame, Qt::LeftButton, {}, onCaption + QPoint(30, 12));
  EXPECT_EQ(frame.pos(), start + QPoint(30, 12));
  EXPECT_EQ(frame.size(), size);
}

TEST_F(ClipArtWindowTest, RollingUpAndDownRestoresTheSizeExactly) {
  CClipFrame& frame = OpenShapes();
  // Moves the window away from its opening size, so that going back to a default size would not
  // pass for restoring this one.
  frame.resize(frame.size() + QSize(31, 23));
  const QSize before = frame.size();
  // The layout depends on the frame's width alone. The second click reuses it while the window is
  // rolled up, which relies on rolling to change the height and leave the width.
  const ClipCaptionLayout caption = LayoutClipCaption(frame.width());
  ClickButton(frame, caption.rollUpButton);
  EXPECT_TRUE(frame.RolledUp());
  EXPECT_EQ(frame.height(), kClipCaptionHeight + 2 * kClipFrameBorder);
  EXPECT_FALSE(frame.GetActiveView()->isVisible());
  // Rolled up, the edges do not size it.
  DragEdge(frame, QPoint(frame.width() - 1, 1), QPoint(frame.width() + 100, 1));
  ClickButton(frame, caption.rollUpButton);
  EXPECT_FALSE(frame.RolledUp());
  EXPECT_EQ(frame.size(), before);
  EXPECT_TRUE(frame.GetActiveView()->isVisible());
}

TEST_F(ClipArtWindowTest, BlackAndWhitePaintsGreyAndDragsWithoutColour) {
  RecordedDrags drags;
  CClipFrame& frame = OpenShapes();
  CClipView& view = ClipViewOf(frame);
  const QPoint onBall = ClientPointOf(view, kOnRedBall);
  const QColor colour = view.grab().toImage().pixelColor(onBall);
  // The margin of 60 asks for a clear red, so the grey check further down cannot succeed on a spot
  // that had no colour to lose.
  EXPECT_GT(colour.red(), colour.green() + 60) << "the ball is red";

  ClickButton(frame, LayoutClipCaption(frame.width()).monochromeButton);
  // Monochrome() is a set of flags; masking keeps the check to the drawing's flag whatever others
  // are set.
  EXPECT_EQ(view.Monochrome() & kMonochromeDrawing, kMonochromeDrawing);
  const QColor grey = view.grab().toImage().pixelColor(onBall);
  EXPECT_EQ(grey.red(), grey.green());
  EXPECT_EQ(grey.green(), grey.blue());

  // The press itself starts the drag, with no movement needed; the release ends the gesture so
  // that it does not run into the next click.
  QTest::mousePress(&view, Qt::LeftButton, {}, onBall);
  QTest::mouseRelease(&view, Qt::LeftButton, {}, onBall);
  ASSERT_EQ(drags.requests.size(), 1u);
  EXPECT_TRUE(drags.requests[0].removeColor);

  ClickButton(frame, LayoutClipCaption(frame.width()).monochromeButton);
  EXPECT_EQ(view.Monochrome() & kMonochromeDrawing, 0);
}

TEST_F(ClipArtWindowTest, DoubleClicksGoNormalSmoothNormal) {
  CClipView& view = ClipViewOf(OpenShapes());
  // The quality at opening is recorded first, so two double clicks give three entries and the
  // second one is seen to switch back.
  std::vector<int> qualities = {view.Quality()};
  for (int i = 0; i < 2; ++i) {
    QTest::mouseDClick(&view, Qt::LeftButton, {}, ClientPointOf(view, kEmptyPage));
    qualities.push_back(view.Quality());
  }
  EXPECT_EQ(qualities, (std::vector<int>{kQualityNormal, kQualitySmooth, kQualityNormal}));
}

TEST_F(ClipArtWindowTest, APressDragsTheObjectAloneAndNeverChangesTheDrawingOrTheActivation) {
  RecordedDrags drags;
  CClipFrame& frame = OpenShapes();
  CClipView& view = ClipViewOf(frame);
  auto& drawing = dynamic_cast<CTabloDoc&>(*frame.GetActiveDocument());
  const int objects = ObjectCount(view);

  // Comes before the press on the motif, while the list is still empty, so a request wrongly made
  // here could not hide behind the real one.
  QTest::mouseClick(&view, Qt::LeftButton, {}, ClientPointOf(view, kEmptyPage));
  EXPECT_TRUE(drags.requests.empty()) << "a press on empty page drags nothing";

  QTest::mousePress(&view, Qt::LeftButton, {}, ClientPointOf(view, kOnRedBall));
  QTest::mouseRelease(&view, Qt::LeftButton, {}, ClientPointOf(view, kOnRedBall));
  ASSERT_EQ(drags.requests.size(), 1u);
  const ObjectDragRequest& request = drags.requests[0];
  EXPECT_EQ(request.view, &view);
  ASSERT_EQ(request.objects.size(), 1u);
  EXPECT_EQ(request.objects[0], view.RootObject()->backmost) << "the first motif, alone";
  EXPECT_FALSE(request.removeColor);

  EXPECT_EQ(ObjectCount(view), objects);
  EXPECT_FALSE(drawing.IsModified());
  EXPECT_EQ(QApplication::activeWindow(), &app->MainFrame());
  EXPECT_NE(ActiveView(), &view);
}

TEST_F(ClipArtWindowTest, ADroppedMotifJoinsTheDrawingInOneStep) {
  CTabloView& drawingView = View();
  const int before = ObjectCount(drawingView);
  CClipView& clip = ClipViewOf(OpenShapes());
  {
    // Completes the drag in the middle of the drawing's view. The block ends the helper's life
    // before the objects are counted.
    DragDelivery delivery(drawingView, drawingView.rect().center());
    QTest::mousePress(&clip, Qt::LeftButton, {}, ClientPointOf(clip, kOnRedBall));
    QTest::mouseRelease(&clip, Qt::LeftButton, {}, ClientPointOf(clip, kOnRedBall));
    EXPECT_EQ(delivery.drags, 1);
  }
  EXPECT_EQ(ObjectCount(drawingView), before + 1);
  // The drop must be a single undo step; if inserting and placing the motif were separate steps,
  // one undo would leave the count at before + 1.
  drawingView.OnEditUndo();
  EXPECT_EQ(ObjectCount(drawingView), before) << "one undo takes it away";
  EXPECT_EQ(ObjectCount(clip), 6) << "the clip art keeps its motifs";
}

TEST_F(ClipArtWindowTest, InBlackAndWhiteTheDroppedMotifArrivesWithoutColour) {
  CTabloView& drawingView = View();
  CClipFrame& frame = OpenShapes();
  CClipView& clip = ClipViewOf(frame);
  QTest::mouseClick(&frame, Qt::LeftButton, {}, LayoutClipCaption(frame.width()).monochromeButton.center());
  {
    DragDelivery delivery(drawingView, drawingView.rect().center());
    QTest::mousePress(&clip, Qt::LeftButton, {}, ClientPointOf(clip, kOnRedBall));
    QTest::mouseRelease(&clip, Qt::LeftButton, {}, ClientPointOf(clip, kOnRedBall));
  }
  // The dropped object is expected in front of all others, so frontmost finds it.
  const auto* dropped = dynamic_cast<const CPicShape*>(drawingView.RootObject()->frontmost);
  ASSERT_NE(dropped, nullptr);
  int fills = 0;
  for (const Edge* edge : MapEdges(dropped->map)) {
    for (const auto& half : edge->half) {
      // Each edge has a half for either side, and a side without a fill has no style to look up.
      if (!HasStyle(half.fill)) continue;
      FillStyle style{};
      GetFillStyle(dropped->map, half.fill, style);
      EXPECT_TRUE(style.colour == kOpaqueWhite || style.colour == kOpaqueBlack) << std::hex << style.colour;
      ++fills;
    }
  }
  // Keeps the loop from passing on a shape with no fills, where no colour would have been
  // compared.
  EXPECT_GT(fills, 0);
  // The clip art itself keeps its colours.
  const auto* source = dynamic_cast<const CPicShape*>(clip.RootObject()->backmost);
  bool coloured = false;
  for (const Edge* edge : MapEdges(source->map)) {
    for (const auto& half : edge->half) {
      FillStyle style{};
      if (HasStyle(half.fill)) GetFillStyle(source->map, half.fill, style);
      // HasStyle is asked again because a side without a fill leaves the style zeroed, and that
      // zero must not be taken for a colour of the drawing.
      coloured = coloured || (HasStyle(half.fill) && style.colour != kOpaqueWhite && style.colour != kOpaqueBlack);
    }
  }
  EXPECT_TRUE(coloured);
}

}  // namespace
}  // namespace penmoor
