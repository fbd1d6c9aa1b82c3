// An embedded drawing edited in place in the running editor: the main
// bars stand back and return, the Magnifier gives way to the Arrow, what
// is drawn inside reaches the container's picture when Esc ends the
// edit, the container's sizes give at least a quarter inch, and the
// in-place toolbar switches come from and go to the profile.
#include "shell/frames/in_place_frame.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDockWidget>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QSizeGrip>

#include "editing/view/embedded_object_transfer.h"
#include "model/document/pic_ole.h"
#include "model/document/tablo_cntr_item.h"
#include "model/document/tablo_doc.h"
#include "platform/input/scripted_input_source.h"
#include "platform/settings/profile.h"
#include "platform/ui/scroll_view.h"
#include "shell/app/settings_keys.h"
#include "platform/ui/command_ids.h"
#include "platform/ui/document_commands.h"
#include "platform/ui/menu_builder.h"
#include "shell/frames/tablo_doc_template.h"
#include "shell/frames/bar_placement.h"
#include "shell/frames/editor_commands.h"
#include "shell/frames/embedded_window.h"
#include "shell/frames/in_place_bars.h"
#include "shell/frames/main_tool_bar.h"
#include "shell/frames/main_toolbars.h"
#include "shell/frames/tablo_tool_bar.h"
#include "shell/frames/object_commands.h"
#include "shell/dialogs/toolbars_dialog.h"
#include "tests/render/interchange/embedded_fixtures.h"
#include "tests/shell/frames/running_editor_fixture.h"
#include "tests/shell/frames/scripted_toolbars_prompt.h"

namespace penmoor {
namespace {

// Each test starts with a drawing file inserted into the running editor's view as an embedded
// object. That object is the view's only selection and is kept in object_, which verbs, clicks and
// bounds then work on.
class InPlaceFrameTest : public RunningEditorTest {
 protected:
  void SetUp() override {
    RunningEditorTest::SetUp();
    EmbeddingTest::WriteSquaresDrawingFile(drawing_);
    ASSERT_TRUE(InsertChosenFile(View(), drawing_));
    object_ = LoneSelectedObject(View());
    ASSERT_NE(object_, nullptr);
  }
  void TearDown() override {
    // A test may stop while still in place. The frame is closed and its deferred deletion carried
    // out while the editor still exists, before the base class takes it down.
    if (CInPlaceFrame* open = CInPlaceFrame::Current()) open->Close();
    DeliverDeferredDeletes();
    RunningEditorTest::TearDown();
  }

  bool BarShown(Toolbar bar) {
    auto& bars = dynamic_cast<MainToolbars&>(app->MainFrame().Toolbars());
    // isHidden asks whether the bar itself was put away, so the answer does not depend on the main
    // frame being visible.
    return bars.Dock(bar) != nullptr && !bars.Dock(bar)->isHidden();
  }
  // Runs the object's verb 0, which starts editing in place. It can return null, as a failed
  // EXPECT does not stop the test, so callers assert on the result.
  CInPlaceFrame* Activate() {
    EXPECT_TRUE(RunObjectVerb(View(), 0));
    return CInPlaceFrame::Current();
  }
  // The in-place frame's bar, shown in the main frame; null when none.
  QDockWidget* InPlaceDock(const char* barName) {
    // A dock's object name is the bar's name with "Dock" added, such as "MainOleToolBarDock".
    return app->MainFrame().findChild<QDockWidget*>(QString(barName) + "Dock");
  }
  bool InPlaceBarShown(const char* barName) {
    QDockWidget* dock = InPlaceDock(barName);
    return dock != nullptr && !dock->isHidden();
  }
  std::vector<std::string> MenuTitles() {
    std::vector<std::string> titles;
    for (QAction* action : app->MainFrame().menuBar()->actions()) titles.push_back(action->text().toStdString());
    return titles;
  }
  // Looks through the direct entries of the main frame's menus with this title, not through
  // submenus, and gives null when no entry has the command.
  QAction* MenuItem(const char* title, uint32_t id) {
    for (QAction* action : app->MainFrame().menuBar()->actions()) {
      if (action->text() != title || action->menu() == nullptr) continue;
      for (QAction* item : action->menu()->actions()) {
        if (CommandIdOf(*item) == id) return item;
      }
    }
    return nullptr;
  }
  Rect ObjectBounds() {
    Rect bounds;
    Rect::SetEmpty(bounds);
    // Bounds are read anew on each call because editing and resizing change them.
    object_->GetBounds(bounds, true);
    return bounds;
  }
  // A point of the container's drawing in its view's client pixels.
  QPoint ContainerClient(Point doc) {
    Matrix toClient;
    View().GetDocToClientMatrix(toClient);
    Point client;
    Matrix::TransformPoint(toClient, doc, client);
    return QPoint(client.x, client.y);
  }
  // A pencil stroke across the object's white lower part, drawn in the
  // in-place view with the pointer.
  void DrawStrokeInside(CInPlaceFrame& frame) {
    // The pencil is chosen through the application's shared current tool, the same one the
    // container's view uses.
    CurrentTool& current = app->Current();
    current.SelectTool(current.Tools().pencil, true, kPencilPanel, ToolButtonIndex(kToolPencil));
    CTabloView& inside = frame.View();
    Matrix docToClient;
    inside.GetDocToClientMatrix(docToClient);
    // Works in the embedded drawing's own coordinates, which are mapped through the in-place
    // view's matrix and not the container's.
    const auto client = [&](int32_t x, int32_t y) {
      Point p;
      Matrix::TransformPoint(docToClient, Point{x, y}, p);
      return QPoint(p.x, p.y);
    };
    std::vector<InputStep> steps;
    // Twenty-one samples, 10 ms apart, go from x 300 to 2500 in steps of 110 at a constant y of
    // 2500.
    for (int i = 0; i <= 20; ++i) {
      steps.push_back({static_cast<uint32_t>(i * 10), inside.mapToGlobal(client(300 + i * 110, 2500)), Qt::LeftButton});
    }
    // The last sample repeats the end point with no button held, at 210 ms, so the scripted drag
    // has an end.
    steps.push_back({210, steps.back().global, Qt::NoButton});
    ScriptedInputSource script(std::move(steps));
    // The script must be in place before the button goes down and taken out before it leaves
    // scope, or the input source would point at a dead object.
    SetInputSource(&script);
    inside.OnLButtonDown(kMouseLeft, client(300, 2500));
    inside.OnLButtonUp(0, client(2500, 2500));
    SetInputSource(nullptr);
  }
  // Dark pixels of the container's object along the stroke's line.
  int StrokeInkShown() {
    const Rect bounds = ObjectBounds();
    // The picture reaches from the origin to the object's far corner, with one extra pixel so that
    // the division's rounding does not cut off the edge.
    const QImage shown = RenderTree(*object_, QSize(bounds.xmax / kTwipsPerPixel + 1, bounds.ymax / kTwipsPerPixel + 1));
    int ink = 0;
    // Samples x from 600 to 2200, well inside the stroke's 300 to 2500, so its ends do not count.
    // Five rows around y 2500 allow for the line's width and small shifts in scaling.
    for (int x = (bounds.xmin + 600) / kTwipsPerPixel; x < (bounds.xmin + 2200) / kTwipsPerPixel; ++x)
      for (int dy = -2; dy <= 2; ++dy) ink += qGray(shown.pixel(x, (bounds.ymin + 2500) / kTwipsPerPixel + dy)) < 100;
    return ink;
  }
  QPoint ObjectMiddle() {
    const Rect bounds = ObjectBounds();
    return ContainerClient(Point{(bounds.xmin + bounds.xmax) / 2, (bounds.ymin + bounds.ymax) / 2});
  }
  // A double click on the object in the container, as the pointer gives it.
  void DoubleClickObject(Qt::KeyboardModifiers keys) {
    const QPoint at = ObjectMiddle();
    // The event carries the same point twice, in the view's and in screen coordinates, along with
    // the keys held.
    QMouseEvent click(QEvent::MouseButtonDblClick, at, View().mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, keys);
    QApplication::sendEvent(&View(), &click);
  }
  // Counts direct children only, walking from the backmost to the front; a selected object inside
  // a nested group is not counted.
  static int SelectedChildren(const CPicObj& group) {
    int selected = 0;
    for (const CPicObj* child = group.backmost; child != nullptr; child = child->front) {
      selected += (child->flags & kObjSelected) != 0;
    }
    return selected;
  }

  TestFolder folder_{"penmoor-inplace-"};
  // Built from folder_, so it has to be declared after it.
  std::string drawing_ = folder_.File("squares.pmr");
  CPicOle* object_ = nullptr;
};

TEST_F(InPlaceFrameTest, EditInPlaceSwapsTheBarsAndEscBringsTheDrawingBack) {
  CurrentTool& current = app->Current();
  // Starting with the Magnifier in hand makes the change to the Arrow visible below.
  current.SelectTool(current.Tools().magnifier, true, kMagnifierPanel, ToolButtonIndex(kToolMagnifier));
  ASSERT_TRUE(BarShown(Toolbar::kStandard));
  ASSERT_TRUE(BarShown(Toolbar::kDrawing));

  CInPlaceFrame* frame = Activate();
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(current.IsCurrent(current.Tools().arrow));
  EXPECT_FALSE(BarShown(Toolbar::kStandard));
  EXPECT_FALSE(BarShown(Toolbar::kDrawing));
  EXPECT_EQ(object_->item->state, ClientItemState::kActiveUI);
  EXPECT_EQ(frame->parentWidget(), &View());
  EXPECT_TRUE(frame->Drawing().IsInPlaceActive());
  EXPECT_EQ(frame->ResizeBar().objectName(), QString::number(kResizeBarId));
  const Rect placed = ObjectBounds();
  // The frame's corner must sit on the object's corner in the container's view; one pixel is
  // allowed for rounding.
  EXPECT_LE((frame->geometry().topLeft() - ContainerClient(Point{placed.xmin, placed.ymin})).manhattanLength(), 1);

  DrawStrokeInside(*frame);
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  // Escape goes to the view inside the frame. Current is null as soon as the event returns, while
  // the widgets may still wait for deletion, hence the delivery before the bars are checked.
  QApplication::sendEvent(&frame->View(), &escape);
  EXPECT_EQ(CInPlaceFrame::Current(), nullptr);
  DeliverDeferredDeletes();
  EXPECT_TRUE(BarShown(Toolbar::kStandard));
  EXPECT_TRUE(BarShown(Toolbar::kDrawing));
  EXPECT_EQ(object_->item->state, ClientItemState::kLoaded);

  // The container's object shows the stroke now, below the red square.
  EXPECT_GT(StrokeInkShown(), 60);
}

TEST_F(InPlaceFrameTest, TheContainersSizeGivesAtLeastAQuarterInch) {
  CInPlaceFrame* frame = Activate();
  ASSERT_NE(frame, nullptr);
  struct Case {
    QSize pixels;
    int32_t width, height;  // twips at the container's 100 %
  };
  // At 15 twips a pixel, 10 pixels are 150 twips and are raised to 360, a quarter of 1440. The
  // limit works on each side separately: 200 by 10 keeps its 3000 and only the height is raised.
  for (const Case& c : {Case{QSize(10, 10), 360, 360}, Case{QSize(200, 10), 3000, 360}, Case{QSize(96, 192), 1440, 2880}}) {
    frame->OnSizeChild(c.pixels);
    Rect bounds;
    frame->Drawing().GetBounds(bounds);
    EXPECT_EQ(bounds.xmax - bounds.xmin, c.width) << c.pixels.width();
    EXPECT_EQ(bounds.ymax - bounds.ymin, c.height) << c.pixels.height();
  }
}

TEST_F(InPlaceFrameTest, ToolbarSwitchesComeFromAndGoToTheProfile) {
  struct Case {
    const char* stored;
    OleToolbarSettings read;
  };
  // Text with fewer than four numbers, with words or with nothing at all must give the default
  // settings as a whole, so the "0 1" is not taken over in part.
  for (const Case& c : {Case{"0 1 1 0", {false, true, true, false}}, Case{"0 1", {}}, Case{"big small", {}},
                        Case{"", {}}}) {
    Profile().WriteProfileString(kOleToolbarSettings.section, kOleToolbarSettings.entry, c.stored);
    CInPlaceFrame* frame = Activate();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->BarSettings(), c.read) << c.stored;
    // The frame must be gone before the next round, so that a new one reads the newly stored text.
    frame->Close();
    DeliverDeferredDeletes();
  }
  CInPlaceFrame* frame = Activate();
  ASSERT_NE(frame, nullptr);
  ScriptedToolbarsPrompt prompt;
  ToolbarsChoices chosen;
  chosen.largeButtons = true;
  chosen.drawingBar = true;
  prompt.answer = chosen;
  ASSERT_TRUE(frame->View().OnCmdMsg(kCmdToolbars, CommandCode::kCommand, nullptr));
  ASSERT_EQ(prompt.shown.size(), 1u);
  // The chosen large buttons and drawing bar are the two ones in the stored text.
  EXPECT_EQ(Profile().GetProfileString(kOleToolbarSettings.section, kOleToolbarSettings.entry), "1 0 0 1");
}

TEST_F(InPlaceFrameTest, ItsOwnBarsAndMenusStandInWhileInPlaceAndGoAfter) {
  // Kept from before the edit to prove at the end that the container's menus return unchanged.
  const std::vector<std::string> drawingMenus = MenuTitles();
  CInPlaceFrame* frame = Activate();
  ASSERT_NE(frame, nullptr);
  MainToolbars& bars = frame->Bars().Bars();
  ASSERT_NE(bars.StandardBar(), nullptr);
  ASSERT_NE(bars.DrawingBar(), nullptr);
  EXPECT_EQ(bars.StandardBar()->EntryCount(), 17);
  EXPECT_EQ(bars.StandardBar()->ZoomBox(), nullptr);
  EXPECT_EQ(CommandIdOf(*bars.StandardBar()->EntryAction(0)), kCmdEditCut);
  EXPECT_EQ(bars.DrawingBar()->EntryCount(), 9);
  for (int i = 0; i < bars.DrawingBar()->EntryCount(); ++i) {
    // The in-place bar offers no Magnifier, in line with the tool giving way when the edit starts.
    EXPECT_NE(CommandIdOf(*bars.DrawingBar()->EntryAction(i)), kCmdMagnifier);
  }
  EXPECT_TRUE(InPlaceBarShown("MainOleToolBar"));
  EXPECT_TRUE(InPlaceBarShown("TabloOleToolBar"));
  EXPECT_EQ(app->MainFrame().dockWidgetArea(InPlaceDock("TabloOleToolBar")), Qt::TopDockWidgetArea);
  EXPECT_EQ(MenuTitles(), (std::vector<std::string>{"&File", "&Edit", "&View", "F&ormat", "&Tools", "O&bject",
                                                    "&Motifry", "&Window", "&Help"}));
  // The tools' panels follow in the in-place drawing bar.
  CurrentTool& current = app->Current();
  current.SelectTool(current.Tools().pencil, true, kPencilPanel, ToolButtonIndex(kToolPencil));
  EXPECT_EQ(bars.DrawingBar()->ShownPanel(), kPencilPanel);

  // The merged Edit menu and the in-place bar's buttons work on the
  // drawing in place, not on the container.
  QAction* selectAll = MenuItem("&Edit", kCmdEditSelectAll);
  ASSERT_NE(selectAll, nullptr);
  selectAll->trigger();
  EXPECT_GT(SelectedChildren(*frame->View().EditedGroup()), 0);
  // The container still has only its embedded object selected, so Select All did not reach it.
  EXPECT_EQ(SelectedChildren(*View().EditedGroup()), 1);
  // Taken before Cut, so that the zero afterwards cannot come from a selection that was already
  // empty.
  const int inPlaceSelected = SelectedChildren(*frame->View().EditedGroup());
  bars.StandardBar()->EntryAction(0)->trigger();  // Cut
  EXPECT_EQ(SelectedChildren(*frame->View().EditedGroup()), 0);
  EXPECT_GT(inPlaceSelected, 0);
  // Had Cut gone to the container, the selected object itself would be gone.
  EXPECT_EQ(LoneSelectedObject(View()), object_);

  // Closing has to remove both docks, bring back the main bars and menus, and leave a placement in
  // the profile that can be parsed for each in-place bar.
  frame->Close();
  DeliverDeferredDeletes();
  EXPECT_EQ(InPlaceDock("MainOleToolBar"), nullptr);
  EXPECT_EQ(InPlaceDock("TabloOleToolBar"), nullptr);
  EXPECT_TRUE(BarShown(Toolbar::kStandard));
  EXPECT_TRUE(BarShown(Toolbar::kDrawing));
  EXPECT_EQ(MenuTitles(), drawingMenus);
  // The in-place frame has left the tools' frames.
  current.SelectTool(current.Tools().brush, true, kBrushPanel, ToolButtonIndex(kToolBrush));
  auto& mainBars = dynamic_cast<MainToolbars&>(app->MainFrame().Toolbars());
  EXPECT_EQ(mainBars.DrawingBar()->ShownPanel(), kBrushPanel);
  for (const StringSetting* placement : {&kOleMainToolbarPlacement, &kOleDrawingToolbarPlacement}) {
    const std::string stored = Profile().GetProfileString(placement->section, placement->entry);
    EXPECT_TRUE(ParseBarPlacement(stored).has_value()) << placement->entry << ": " << stored;
  }
}

TEST_F(InPlaceFrameTest, TheToolbarsCommandShowsHidesAndMakesTheInPlaceBars) {
  // Off when the edit starts, the standard bar is not made at all.
  Profile().WriteProfileString(kOleToolbarSettings.section, kOleToolbarSettings.entry, "1 1 0 1");
  CInPlaceFrame* frame = Activate();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(InPlaceDock("MainOleToolBar"), nullptr);
  ScriptedToolbarsPrompt prompt;
  struct Case {
    bool standard, drawing;
  };
  // The order of the cases counts: the first has to make the missing standard bar, the second puts
  // both away, and the others bring them back singly and together. A bar that is missing and one
  // that is hidden both count as not shown.
  for (const Case& c : {Case{true, true}, Case{false, false}, Case{true, false}, Case{true, true}}) {
    ToolbarsChoices chosen;
    chosen.largeButtons = true;
    chosen.colorButtons = true;
    chosen.standardBar = c.standard;
    chosen.drawingBar = c.drawing;
    prompt.answer = chosen;
    frame->RunToolbarsCommand();
    EXPECT_EQ(InPlaceBarShown("MainOleToolBar"), c.standard) << c.standard << c.drawing;
    EXPECT_EQ(InPlaceBarShown("TabloOleToolBar"), c.drawing) << c.standard << c.drawing;
  }
  // The main frame's bars stay put away meanwhile.
  EXPECT_FALSE(BarShown(Toolbar::kStandard));
  EXPECT_FALSE(BarShown(Toolbar::kDrawing));
}

TEST_F(InPlaceFrameTest, ADoubleClickEditsInPlaceAndWithCtrlOpensAWindow) {
  CurrentTool& current = app->Current();
  current.SelectTool(current.Tools().arrow, true, kArrowPanel, ToolButtonIndex(kToolArrow));
  DoubleClickObject(Qt::NoModifier);
  CInPlaceFrame* frame = CInPlaceFrame::Current();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(object_->item->state, ClientItemState::kActiveUI);
  // Ends the first edit so that the click with Ctrl starts from an object that is not active.
  frame->Close();
  DeliverDeferredDeletes();

  DoubleClickObject(Qt::ControlModifier);
  EXPECT_EQ(CInPlaceFrame::Current(), nullptr);
  CEmbeddedWindow* window = CEmbeddedWindow::Of(*object_->item);
  ASSERT_NE(window, nullptr);
  // The window stands on its own, unlike the in-place frame, which is a child of the container's
  // view.
  EXPECT_TRUE(window->isWindow() && window->isVisible());
  EXPECT_EQ(object_->item->state, ClientItemState::kOpen);
  // A new page area in the window reaches the container's object at once.
  const Rect before = ObjectBounds();
  // One inch by half an inch; the object's size in the container must follow within 30 twips.
  window->Drawing().SetBounds(Rect{0, 1440, 0, 720});
  const Rect after = ObjectBounds();
  EXPECT_NEAR(after.xmax - after.xmin, 1440, 30);
  EXPECT_NEAR(after.ymax - after.ymin, 720, 30);
  // Makes sure the object did not have the new width from the start, which would let the checks
  // above pass without any update.
  EXPECT_NE(after.xmax - after.xmin, before.xmax - before.xmin);
  // The window has an embedded drawing's menus; its File Close ends it.
  auto* menus = window->findChild<QMenuBar*>();
  ASSERT_NE(menus, nullptr);
  ASSERT_FALSE(menus->actions().isEmpty());
  QMenu* file = menus->actions().front()->menu();
  ASSERT_NE(file, nullptr);
  QAction* close = nullptr;
  bool update = false;
  // The loop runs to the end without a break because it looks for two entries, Close and Update,
  // in whatever order they come.
  for (QAction* item : file->actions()) {
    if (CommandIdOf(*item) == kCmdFileClose) close = item;
    update = update || CommandIdOf(*item) == kCmdFileUpdate;
  }
  EXPECT_TRUE(update);
  ASSERT_NE(close, nullptr);
  close->trigger();
  // The window is deleted later than the trigger, so the lookup below is made only after pending
  // deletions are done.
  DeliverDeferredDeletes();
  EXPECT_EQ(CEmbeddedWindow::Of(*object_->item), nullptr);
  EXPECT_EQ(object_->item->state, ClientItemState::kLoaded);
}

TEST_F(InPlaceFrameTest, ClosingTheContainerWhileInPlaceGivesTheEditorItsBarsAndMenusBack) {
  ASSERT_NE(Activate(), nullptr);
  ASSERT_NE(object_->item->document, nullptr);
  // The container is closed directly, with the in-place edit still running. What follows looks at
  // the application and its main frame only, and no longer uses object_.
  app->DocTemplate().CloseDocument(*object_->item->document);
  DeliverDeferredDeletes();
  EXPECT_EQ(CInPlaceFrame::Current(), nullptr);
  EXPECT_EQ(InPlaceDock("MainOleToolBar"), nullptr);
  EXPECT_EQ(InPlaceDock("TabloOleToolBar"), nullptr);
  EXPECT_FALSE(app->MainFrame().MenusMerged());
  // This is the shorter set of menus without a drawing open, not the set from before the edit.
  EXPECT_EQ(MenuTitles(), (std::vector<std::string>{"&File", "&View", "&Motifry", "&Help"}));
  EXPECT_TRUE(BarShown(Toolbar::kDrawing));
  CurrentTool& current = app->Current();
  // Choosing a tool after the close shows that the main drawing bar again follows the current
  // tool.
  current.SelectTool(current.Tools().pencil, true, kPencilPanel, ToolButtonIndex(kToolPencil));
  auto& mainBars = dynamic_cast<MainToolbars&>(app->MainFrame().Toolbars());
  EXPECT_EQ(mainBars.DrawingBar()->ShownPanel(), kPencilPanel);
}

// Closing the container asks to save it only once what was drawn in place
// is in it: the question covers the stroke even when it is cancelled.
TEST_F(InPlaceFrameTest, TheContainersSaveQuestionComesAfterTheDrawingWentBack) {
  CInPlaceFrame* frame = Activate();
  ASSERT_NE(frame, nullptr);
  DrawStrokeInside(*frame);
  Document& container = *object_->item->document;
  // One answer is queued for the one save question expected.
  prompts.answers.assign(1, MessageBoxResult::kCancel);
  // False means the user cancelled. By then the in-place edit has already ended and its stroke is
  // in the container, which the checks below confirm.
  EXPECT_FALSE(app->DocTemplate().CommandsOf(container)->SaveModified());
  DeliverDeferredDeletes();
  EXPECT_EQ(CInPlaceFrame::Current(), nullptr);
  // Cancelling saved nothing, so the container still counts as changed.
  EXPECT_TRUE(container.IsModified());
  EXPECT_GT(StrokeInkShown(), 60);
}

TEST(InPlaceToolbarsDialog, ShowsSixSwitchesWithoutAStatusBar) {
  CToolbarsDialog dialog(nullptr, false);
  // On and off values are mixed, so a switch that is lost or mapped to the wrong box is likely to
  // change what Choices returns.
  ToolbarsChoices choices{true, false, true, false, true, true, false};
  dialog.SetChoices(choices);
  EXPECT_EQ(dialog.Choices(), choices);
  int visible = 0;
  // isVisible would be false for every box here, since the dialog is never shown; isHidden singles
  // out those the dialog put away itself.
  for (QCheckBox* box : dialog.findChildren<QCheckBox*>()) visible += !box->isHidden();
  // Standard, Drawing, Color Buttons, Large Buttons, Show ToolTips; 3-D
  // dialogs hidden as on the new shell.
  EXPECT_EQ(visible, 5);
}

}  // namespace
}  // namespace penmoor
