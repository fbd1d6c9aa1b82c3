// The fixture's stroke reaches the current tool at its first point, and
// the tool's loop follows it to the last.
#include "editing/view/view_tracking.h"
#include "tests/editing/toolbox/tool_view_fixture.h"

namespace penmoor {
namespace {

class PressRecorder : public CTool {
 public:
  int OnLButtonDown(CTabloView* view, uint32_t, QPoint point) override {
    pressedAt = point;
    while (StillDown(*view)) GetMousePos(*view, lastHeld);
    return 1;
  }
  QPoint pressedAt;
  Point lastHeld{};
};

class ToolViewFixtureTest : public ToolViewTest {};

TEST_F(ToolViewFixtureTest, AStrokeReachesTheCurrentToolAndItsLoopFollowsToTheEnd) {
  PressRecorder recorder;
  current = &recorder;
  Stroke({{{1440, 1440}}, {{2000, 1440}}});
  EXPECT_EQ(recorder.pressedAt, ClientOf({1440, 1440}));
  // Within a pixel of the last point.
  EXPECT_NEAR(recorder.lastHeld.x, 2000, 15);
  EXPECT_NEAR(recorder.lastHeld.y, 1440, 15);
}

}  // namespace
}  // namespace penmoor
