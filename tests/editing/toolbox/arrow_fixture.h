// The Arrow as the current tool in the drawing view, with strokes that
// drag from one point to another and readings of the objects it moves.
// At 100 % a pixel is 15 twips: points the pointer passes through lie on
// multiples of 15, so that they reach the tool as they stand.
#pragma once

#include <string>
#include <vector>

#include "editing/commands/editing_commands.h"
#include "editing/view/tablo_view.h"
#include "tests/editing/toolbox/tool_view_fixture.h"
#include "tests/support/geometry_notation.h"

namespace penmoor {

inline const std::string kLeftSquare = CounterclockwiseSquare(720, 720, 2160, 2160);
inline const std::string kRightSquare = CounterclockwiseSquare(2880, 720, 4320, 2160);

class ArrowTest : public ToolViewTest {
 protected:
  void SetUp() override {
    ToolViewTest::SetUp();
    // A double click beside every object chooses Edit Page, an editing
    // command.
    AddEditingCommands(view);
    current = &tools.arrow;
  }

  // From one point to another in even steps; held still at the press
  // first when hold is set (so even a short drag is a drag).
  void Drag(Point from, Point to, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool hold = false) {
    std::vector<StrokePoint> points;
    const int held = hold ? 60 : 1;
    for (int i = 0; i < held; ++i) points.push_back({from});
    constexpr int kSteps = 12;
    for (int i = 1; i <= kSteps; ++i) {
      points.push_back({{from.x + (to.x - from.x) * i / kSteps, from.y + (to.y - from.y) * i / kSteps}});
    }
    Stroke(points, PointerKind::Mouse, modifiers);
  }
  // Pressed and held without moving, then released.
  void Hold(Point at) { Stroke(std::vector<StrokePoint>(60, StrokePoint{at})); }
  void DoubleClick(Point at) {
    Click(at);
    view.OnLButtonDblClk(kMouseLeft, ClientOf(at));
  }

  static bool IsSelected(const CPicObj& object) { return (object.flags & kObjSelected) != 0; }
  void Select(CPicObj& object) { Change([&] { object.SetSelected(true); }); }
  static Rect BoundsOf(const CPicObj& object) {
    Rect r;
    Rect::SetEmpty(r);
    object.GetBounds(r, true);
    return r;
  }
  int ChildCount() {
    int n = 0;
    for (const CPicObj* child = Group().backmost; child != nullptr; child = child->front) ++n;
    return n;
  }
  // One step to undo and one to redo, the selected object staying
  // selected: for showing that an action leaves both lists alone.
  void MakeRedoStep() {
    AddShape(kRightSquare);
    view.OnEditUndo();
    ASSERT_EQ(RedoSteps(), 1);
  }
};

}  // namespace penmoor
