// The tools at work on the edited page (a new four-inch drawing shown at
// 100 % in a drawing view on the offscreen screen): the application's
// nine tools and a scripted pointer. A press is played as the user would
// make it: the view gets the press at the first point and the tool's own
// loop reads the rest of the script until the release.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "editing/toolbox/tool_set.h"
#include "editing/view/view_tools.h"
#include "platform/input/input_source.h"
#include "platform/input/scripted_input_source.h"
#include "platform/ui/scroll_view.h"
#include "tests/editing/toolbox/hooked_input_source.h"
#include "tests/editing/toolbox/tool_fakes.h"
#include "tests/editing/view/edited_page_fixture.h"

namespace penmoor {

// One point of a scripted stroke: where (twips) and how hard (pen only).
struct StrokePoint {
  Point doc;
  double pressure = 0.5;
};

class ToolViewTest : public EditedPageTest, public ViewToolSource {
 protected:
  static constexpr uint32_t kStepMilliseconds = 10;

  void SetUp() override {
    SetViewToolSource(this);
    EditedPageTest::SetUp();
  }
  void TearDown() override {
    SetInputSource(nullptr);
    SetViewToolSource(nullptr);
    EditedPageTest::TearDown();
  }

  // ViewToolSource: presses go to `current`.
  CTool& CurrentTool() override { return *current; }
  CTool& StylusEraser() override { return tools.stylusEraser; }
  CTool& ToolByNumber(int32_t toolNumber) override { return tools.ByNumber(toolNumber); }
  void SelectTool(CTool& tool, int32_t panel, int32_t selectionCode) override {
    current = &tool;
    currentPanel = panel;
    currentCode = selectionCode;
  }
  int32_t CurrentSelectionCode() override { return currentCode; }
  const TextStyle& TextToolStyle() override { return tools.text.Style(); }
  void SetTextToolStyle(const TextStyle& style, TextStyleMask mask) override { tools.text.SetTextStyle(style, mask); }
  void SuspendWait() override {}
  void ResumeWait() override {}
  void ShowZoom(int32_t) override {}

  // A document point in client pixels of the view.
  QPoint ClientOf(Point doc) const {
    Matrix m;
    view.GetDocToClientMatrix(m);
    Point p;
    Matrix::TransformPoint(m, doc, p);
    return {p.x, p.y};
  }

  // Presses at the first point (a double click's second press with
  // doubleClick), passes every point kStepMilliseconds apart with the
  // button held, and releases at the last one; `hook` hears the time
  // after every poll of the tool's loop.
  void Stroke(const std::vector<StrokePoint>& points, PointerKind kind = PointerKind::Mouse,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool doubleClick = false,
              std::function<void(uint32_t)> hook = nullptr) {
    ASSERT_FALSE(points.empty());
    std::vector<InputStep> steps;
    uint32_t at = 0;
    for (const StrokePoint& p : points) {
      const double pressure = kind == PointerKind::Mouse ? 0 : p.pressure;
      steps.push_back({at, view.mapToGlobal(ClientOf(p.doc)), Qt::LeftButton, modifiers, pressure, kind});
      at += kStepMilliseconds;
    }
    steps.push_back({at, steps.back().global, Qt::NoButton, modifiers, 0, kind});
    script_ = std::make_unique<ScriptedInputSource>(std::move(steps));
    if (kind != PointerKind::Mouse) script_->SetTabletTarget(&view);
    hooked_ = hook ? std::make_unique<HookedSource>(*script_, std::move(hook)) : nullptr;
    SetInputSource(hooked_ ? static_cast<InputSource*>(hooked_.get()) : script_.get());
    const uint32_t flags = kMouseLeft | ModifierFlags(modifiers);
    if (doubleClick) {
      view.OnLButtonDblClk(flags, ClientOf(points.front().doc));
    } else {
      view.OnLButtonDown(flags, ClientOf(points.front().doc));
    }
    view.OnLButtonUp(flags & ~kMouseLeft, ClientOf(points.back().doc));
  }
  void Click(Point doc, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    Stroke({{doc}}, PointerKind::Mouse, modifiers);
  }

  // The cursor the tool sets with the pointer resting at doc (twips) and
  // the keys held, as the host records it; -1 unless it set exactly one.
  int32_t CursorOf(CTool& tool, Point doc, Qt::KeyboardModifiers keys, tooltest::FakeHost& host) {
    ScriptedInputSource resting({{0, view.mapToGlobal(ClientOf(doc)), Qt::NoButton, keys}});
    SetInputSource(&resting);
    host.cursors.clear();
    EXPECT_TRUE(tool.OnSetCursor(&view, doc));
    SetInputSource(nullptr);
    return host.cursors.size() == 1 ? host.cursors[0] : -1;
  }

  ToolSet tools;
  CTool* current = &tools.pencil;
  int32_t currentPanel = 0;
  int32_t currentCode = 0;

 private:
  std::unique_ptr<ScriptedInputSource> script_;
  std::unique_ptr<HookedSource> hooked_;
};

}  // namespace penmoor
