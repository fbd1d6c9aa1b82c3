// An embedded drawing edited in place in the running editor: the main
// bars stand back and return, the Magnifier gives way to the Arrow, what
// is drawn inside reaches the container's picture when Esc ends the
// edit, the container's sizes give at least a quarter inch, and the
// in-place toolbar switches come from and go to the profile.
#include "shell/frames/in_place_frame.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QSizeGrip>

#include "editing/view/embedded_object_transfer.h"
#include "model/document/pic_ole.h"
#include "model/document/tablo_cntr_item.h"
#include "model/document/tablo_doc.h"
#include "platform/input/scripted_input_source.h"
#include "platform/settings/profile.h"
#include "platform/ui/scroll_view.h"
#include "shell/app/settings_keys.h"
#include "shell/frames/editor_commands.h"
#include "shell/frames/main_toolbars.h"
#include "shell/frames/object_commands.h"
#include "shell/dialogs/toolbars_dialog.h"
#include "tests/render/interchange/embedded_fixtures.h"
#include "tests/shell/frames/running_editor_fixture.h"
#include "tests/shell/frames/scripted_toolbars_prompt.h"

namespace penmoor {
namespace {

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
    if (CInPlaceFrame* open = CInPlaceFrame::Current()) open->Close();
    DeliverDeferredDeletes();
    RunningEditorTest::TearDown();
  }

  bool BarShown(Toolbar bar) {
    auto& bars = dynamic_cast<MainToolbars&>(app->MainFrame().Toolbars());
    return bars.Dock(bar) != nullptr && !bars.Dock(bar)->isHidden();
  }
  CInPlaceFrame* Activate() {
    EXPECT_TRUE(RunObjectVerb(View(), 0));
    return CInPlaceFrame::Current();
  }

  TestFolder folder_{"penmoor-inplace-"};
  std::string drawing_ = folder_.File("squares.pmr");
  CPicOle* object_ = nullptr;
};

TEST_F(InPlaceFrameTest, EditInPlaceSwapsTheBarsAndEscBringsTheDrawingBack) {
  CurrentTool& current = app->Current();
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
  Rect placed;
  Rect::SetEmpty(placed);
  object_->GetBounds(placed, true);
  Matrix toClient;
  View().GetDocToClientMatrix(toClient);
  Point corner;
  Matrix::TransformPoint(toClient, Point{placed.xmin, placed.ymin}, corner);
  EXPECT_LE((frame->geometry().topLeft() - QPoint(corner.x, corner.y)).manhattanLength(), 1);

  // A pencil stroke across the object's white lower part, drawn in the
  // in-place view with the pointer.
  current.SelectTool(current.Tools().pencil, true, kPencilPanel, ToolButtonIndex(kToolPencil));
  CTabloView& inside = frame->View();
  Matrix docToClient;
  inside.GetDocToClientMatrix(docToClient);
  const auto client = [&](int32_t x, int32_t y) {
    Point p;
    Matrix::TransformPoint(docToClient, Point{x, y}, p);
    return QPoint(p.x, p.y);
  };
  std::vector<InputStep> steps;
  for (int i = 0; i <= 20; ++i) {
    steps.push_back({static_cast<uint32_t>(i * 10), inside.mapToGlobal(client(300 + i * 110, 2500)), Qt::LeftButton});
  }
  steps.push_back({210, steps.back().global, Qt::NoButton});
  ScriptedInputSource script(std::move(steps));
  SetInputSource(&script);
  inside.OnLButtonDown(kMouseLeft, client(300, 2500));
  inside.OnLButtonUp(0, client(2500, 2500));
  SetInputSource(nullptr);
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&frame->View(), &escape);
  EXPECT_EQ(CInPlaceFrame::Current(), nullptr);
  DeliverDeferredDeletes();
  EXPECT_TRUE(BarShown(Toolbar::kStandard));
  EXPECT_TRUE(BarShown(Toolbar::kDrawing));
  EXPECT_EQ(object_->item->state, ClientItemState::kLoaded);

  // The container's object shows the stroke now, below the red square.
  Rect bounds;
  Rect::SetEmpty(bounds);
  object_->GetBounds(bounds, true);
  const QImage shown = RenderTree(*object_, QSize(bounds.xmax / kTwipsPerPixel + 1, bounds.ymax / kTwipsPerPixel + 1));
  int ink = 0;
  for (int x = (bounds.xmin + 600) / kTwipsPerPixel; x < (bounds.xmin + 2200) / kTwipsPerPixel; ++x)
    for (int dy = -2; dy <= 2; ++dy) ink += qGray(shown.pixel(x, (bounds.ymin + 2500) / kTwipsPerPixel + dy)) < 100;
  EXPECT_GT(ink, 60);
}

TEST_F(InPlaceFrameTest, TheContainersSizeGivesAtLeastAQuarterInch) {
  CInPlaceFrame* frame = Activate();
  ASSERT_NE(frame, nullptr);
  struct Case {
    QSize pixels;
    int32_t width, height;  // twips at the container's 100 %
  };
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
  for (const Case& c : {Case{"0 1 1 0", {false, true, true, false}}, Case{"0 1", {}}, Case{"big small", {}},
                        Case{"", {}}}) {
    Profile().WriteProfileString(kOleToolbarSettings.section, kOleToolbarSettings.entry, c.stored);
    CInPlaceFrame* frame = Activate();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->BarSettings(), c.read) << c.stored;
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
  EXPECT_EQ(Profile().GetProfileString(kOleToolbarSettings.section, kOleToolbarSettings.entry), "1 0 0 1");
}

TEST(InPlaceToolbarsDialog, ShowsSixSwitchesWithoutAStatusBar) {
  CToolbarsDialog dialog(nullptr, false);
  ToolbarsChoices choices{true, false, true, false, true, true, false};
  dialog.SetChoices(choices);
  EXPECT_EQ(dialog.Choices(), choices);
  int visible = 0;
  for (QCheckBox* box : dialog.findChildren<QCheckBox*>()) visible += !box->isHidden();
  // Standard, Drawing, Color Buttons, Large Buttons, Show ToolTips; 3-D
  // dialogs hidden as on the new shell.
  EXPECT_EQ(visible, 5);
}

}  // namespace
}  // namespace penmoor
