// A new four-inch drawing shown at 100 % in a drawing view on the
// offscreen screen, with helpers that put shapes on its page and strokes
// into the edited group's own drawing, each as one change of the page,
// and a text picture of the edited group that tests compare before and
// after an edit.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "editing/view/tablo_view.h"
#include "model/document/page_edit.h"
#include "model/document/tablo_doc.h"
#include "model/objects/pic_shape.h"
#include "model/planar/map_ops.h"
#include "tests/support/page_fakes.h"
#include "tests/support/shape_fixtures.h"

namespace penmoor {

inline constexpr Rect kFourInchPage{0, 5760, 0, 5760};

inline std::string RectText(const Rect& r) {
  if (Rect::IsEmpty(r)) return "empty";
  return std::to_string(r.xmin) + "," + std::to_string(r.ymin) + "-" + std::to_string(r.xmax) + "," +
         std::to_string(r.ymax);
}

class EditedPageTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(drawing.OnNewDocument());
    drawing.SetBounds(kFourInchPage);
    view.resize(420, 420);
    view.AttachDocument(drawing, nullptr);
    view.show();
    view.OnInitialUpdate();
  }
  void TearDown() override { view.DetachDocument(); }

  CPicShape& Group() { return *view.EditedShape(); }
  CDocumentPage& Page() { return *drawing.firstPage; }
  int UndoSteps() { return StepCount(Page().undoList); }
  int RedoSteps() { return StepCount(Page().redoList); }

  // A red square with a black outline as the edited group's frontmost
  // child.
  CPicShape* AddShape(const std::string& square) {
    CPicShape* shape = ShapeWithStrokes({square});
    EXPECT_TRUE(RunPageChange(Page(), kChangeEdit, [&] { Group().InsertChild(shape, InsertWhere::kFrontmost); }));
    return shape;
  }
  // The same square drawn into the edited group's own map.
  void DrawInGroup(const std::string& square) {
    EXPECT_TRUE(RunPageChange(Page(), kChangeEdit, [&] {
      PlanarMap& map = Group().map;
      const uint16_t line = SolidLine(map, 20, kBlack);
      const uint16_t fill = SolidFill(map, kRed);
      RequireSuccess(AddStroke(map, square, {line, fill, 0}));
    }));
  }
  void Change(const std::function<void()>& edit) { EXPECT_TRUE(RunPageChange(Page(), kChangeEdit, edit)); }

  // Each child back to front (flags and bounds), then the group's
  // drawing: how many edges, whether any part is selected, its bounds.
  std::string Picture() {
    std::string text;
    for (const CPicObj* child = Group().backmost; child != nullptr; child = child->front) {
      Rect bounds;
      Rect::SetEmpty(bounds);
      child->GetBounds(bounds, true);
      text += "child flags " + std::to_string(child->flags & kObjSavedFlags) + " at " + RectText(bounds) + "; ";
    }
    Rect mapBounds;
    GetMapBounds(Group().map, false, &mapBounds, nullptr);
    Rect::Shift(mapBounds, -kMapFracBits, mapBounds);
    text += "drawing " + std::to_string(Group().map.edgeCount) + " edges" +
            (MapHasSelection(Group().map) ? " selected" : "") + " at " + RectText(mapBounds);
    return text;
  }

  FakeApplication application;
  CTabloDoc drawing;
  CTabloView view;
};

}  // namespace penmoor
