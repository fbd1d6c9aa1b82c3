// The Arrow's panel and cursor: the buttons send their commands through
// the application's routing, the panel shows the Snap switch and the
// active view's handle mode, and the cursor tells what a drag would do.
#include <functional>

#include "editing/tools/tool_ids.h"
#include "editing/view/view_command_ids.h"
#include "model/planar/map_ops.h"
#include "platform/ui/application.h"
#include "tests/editing/toolbox/arrow_fixture.h"
#include "tests/editing/toolbox/tool_fakes.h"
#include "tests/support/assistant_fixtures.h"

namespace penmoor {
namespace {

// Records the commands routed to the application.
class RecordingApp : public Application {
 public:
  // Claims every message as handled. Only real commands are recorded: a message that carries a
  // CommandUI asks for a control's state and must not show up among the commands sent.
  bool OnCmdMsg(uint32_t id, CommandCode code, CommandUI* ui) override {
    if (code == CommandCode::kCommand && ui == nullptr) sent.push_back(id);
    return true;
  }
  std::vector<uint32_t> sent;
};

class ArrowPanelTest : public ArrowTest {
 protected:
  tooltest::FakeHost host;
  tooltest::FakeFrame frame;
};

TEST_F(ArrowPanelTest, ButtonsSendTheirCommands) {
  RecordingApp app;
  // The whole list is compared below, so a command that is missing, sent twice or sent out of
  // order fails the test.
  for (uint32_t code : {179u, 180u, 181u, 182u, 183u}) tools.arrow.OnPanelCommand(code);
  EXPECT_EQ(app.sent, (std::vector<uint32_t>{32935, 32773, 32774, kCmdRotate, kCmdScale}));
}

TEST_F(ArrowPanelTest, ThePanelShowsTheSnapSwitchAndTheHandleMode) {
  // Has to stay alive until UpdatePanel has run, because the Snap control is expected to read 1
  // while it exists.
  const NormalAssistant assistant;
  host.current = &frame;
  tools.arrow.LayoutPanel(frame.toolbar, true);
  Select(*AddShape(kLeftSquare));
  view.SetHandleMode(kRotateHandles);
  // The panel takes the handle mode from the active view, so the view is made active for the
  // update and taken out again straight after, before the fixture destroys it.
  SetActiveView(&view);
  tools.arrow.UpdatePanel(0);
  SetActiveView(nullptr);
  EXPECT_EQ(frame.toolbar.Control(tools.arrow, 32935).value, 1);
  // The mode was set to rotate, so the Rotate control reads 1 and Scale reads 0: the two exclude
  // each other.
  EXPECT_EQ(frame.toolbar.Control(tools.arrow, kCmdRotate).value, 1);
  EXPECT_EQ(frame.toolbar.Control(tools.arrow, kCmdScale).value, 0);
}

// Smooth and Straighten need selected drawing parts, Rotate and Scale any
// selection.
TEST_F(ArrowPanelTest, TheButtonsAreEnabledByWhatIsSelected) {
  host.current = &frame;
  tools.arrow.LayoutPanel(frame.toolbar, true);
  CPicShape* shape = AddShape(kLeftSquare);
  struct Case {
    const char* what;
    std::function<void()> select;
    bool smoothable;
    bool transformable;
  };
  // The cases run in this order on one drawing. The line is drawn only by the last case, so the
  // first two see nothing but the square.
  const Case cases[] = {
      {"nothing selected", [] {}, false, false},
      {"an object", [&] { Select(*shape); }, false, true},
      {"drawing lines",
       [&] {
         Change([&] {
           PlanarMap& map = Group().map;
           RequireSuccess(AddStroke(map, "3000,3000 4000,4000", {SolidLine(map, 20, kBlack), 0, 0}));
           RequireSuccess(SelectAllInMap(map, true));
         });
       },
       true, true},
  };
  SetActiveView(&view);
  for (const Case& c : cases) {
    // Drops what the case before selected; otherwise the square would still count as selected when
    // the drawing lines are tested.
    view.SelectAll(false);
    c.select();
    tools.arrow.UpdatePanel(0);
    for (uint32_t key : {32773u, 32774u}) EXPECT_EQ(frame.toolbar.Control(tools.arrow, key).enabled, c.smoothable) << c.what;
    for (uint32_t key : {kCmdRotate, kCmdScale}) EXPECT_EQ(frame.toolbar.Control(tools.arrow, key).enabled, c.transformable) << c.what;
  }
  SetActiveView(nullptr);
}

TEST_F(ArrowPanelTest, TheCursorTellsWhatADragWouldDo) {
  // The stroke turns at (3000, 3000). The points below lie on its horizontal line, on that corner,
  // at the centre of the right square, and beyond everything drawn.
  Change([&] {
    PlanarMap& map = Group().map;
    RequireSuccess(AddStroke(map, "1005,3000 3000,3000 3000,4005", {SolidLine(map, 20, kBlack), 0, 0}));
  });
  CPicShape* shape = AddShape(kRightSquare);
  struct Case {
    const char* what;
    Point at;
    int32_t cursor;
  };
  const Case cases[] = {
      {"an unselected line bends", {2000, 3000}, kCursorArrowBend},
      {"a corner of unselected lines", {3000, 3000}, kCursorArrowVertex},
      {"an object moves", {3600, 1440}, kCursorArrowMove},
      {"nothing", {4800, 4800}, kCursorArrowNothing},
  };
  for (const Case& c : cases) {
    // The test reads the last cursor asked of the host, so OnSetCursor must have handled the
    // request before that entry means anything.
    ASSERT_TRUE(tools.arrow.OnSetCursor(&view, c.at));
    EXPECT_EQ(host.cursors.back(), c.cursor) << c.what;
  }
  // The square is selected only now, since the cases above ask about objects that are not selected
  // and so show no handles.
  Select(*shape);
  view.SetHandleMode(kScaleHandles);
  // (4320, 2160) is the corner of the right square with the largest x and y, where a scale handle
  // sits. The handle's cursor must win over the move cursor of the object beneath it.
  tools.arrow.OnSetCursor(&view, {4320, 2160});
  EXPECT_EQ(host.cursors.back(), 1215) << "a handle shows its own cursor";
}

}  // namespace
}  // namespace penmoor
