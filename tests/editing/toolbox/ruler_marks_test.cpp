// What the rulers mark while the tools work: the extent of a moved or
// transformed selection, the pointer while a point is reshaped, and the
// pointer's place while the Pencil or the Text tool is about to start.
#include "editing/view/ruler_bar.h"
#include "editing/tools/pencil_modes.h"
#include "platform/ui/layout_bar.h"
#include "tests/editing/toolbox/arrow_fixture.h"
#include "tests/support/assistant_fixtures.h"

namespace penmoor {
namespace {

class RulerMarksTest : public ArrowTest {
 protected:
  void SetUp() override {
    ArrowTest::SetUp();
    // The view as a document window holds it, at the same size.
    view.setParent(&area);
    view.show();
    area.resize(436, 436);
    view.ShowRulers(true);
    ASSERT_TRUE(view.RulersShown());
    ASSERT_EQ(view.size(), QSize(420, 420));
  }
  void TearDown() override {
    view.ShowRulers(false);
    view.setParent(nullptr);  // the fixture owns the view
    ArrowTest::TearDown();
  }

  CRulerBar& Ruler(RulerKind kind) {
    for (QObject* child : area.children()) {
      auto* ruler = dynamic_cast<CRulerBar*>(child);
      if (ruler != nullptr && ruler->Kind() == kind) return *ruler;
    }
    std::abort();
  }
  // The marks as x from, x to, y from, y to.
  Rect Marks() {
    CRulerBar& h = Ruler(RulerKind::kHorizontal);
    CRulerBar& v = Ruler(RulerKind::kVertical);
    return {h.MarkA(), h.MarkB(), v.MarkA(), v.MarkB()};
  }

  BarArea area;
};

TEST_F(RulerMarksTest, MovingAndScalingMarkTheSelectionWhereItIsDragged) {
  CPicShape* shape = AddShape(kLeftSquare);
  Select(*shape);
  Drag({1440, 1440}, {1650, 1440});
  EXPECT_EQ(Marks(), (Rect{930, 2370, 720, 2160}));
  EXPECT_EQ(Marks(), BoundsOf(*shape));

  view.SetHandleMode(kScaleHandles);
  Point rightSide;
  Rect::HandlePoint(view.HandleRect(), 5, rightSide);
  Drag(rightSide, {3000, 1700});
  const Rect marks = Marks();
  const Rect bounds = BoundsOf(*shape);
  EXPECT_NEAR(marks.xmax, 3000, 16);
  for (auto side : {&Rect::xmin, &Rect::xmax, &Rect::ymin, &Rect::ymax}) EXPECT_NEAR(marks.*side, bounds.*side, 1);
}

TEST_F(RulerMarksTest, ReshapingMarksThePointer) {
  Change([&] {
    PlanarMap& map = Group().map;
    RequireSuccess(AddStroke(map, "1005,1005 2010,1005 2010,2010", {SolidLine(map, 20, kBlack), 0, 0}));
  });
  Drag({2010, 1005}, {2310, 810});
  EXPECT_EQ(Marks(), (Rect{2310, 2310, 810, 810}));
}

TEST_F(RulerMarksTest, ThePencilAndTheTextToolMarkWhereThePointerRests) {
  struct Case {
    const char* what;
    CTool* tool;
    uint8_t pencilMode;
    bool marks;
  };
  const Case cases[] = {
      {"pencil", &tools.pencil, kPencilSmooth, true},
      {"pencil shapes", &tools.pencil, kPencilOval, true},
      {"ink bottle", &tools.pencil, kPencilInkBottle, false},
      {"text", &tools.text, 0, true},
      {"arrow", &tools.arrow, 0, false},
  };
  const Point at{1200, 2400};
  for (const Case& c : cases) {
    view.SetRulerMarks(nullptr);
    if (c.tool == &tools.pencil) tools.pencil.SetMode(c.pencilMode);
    c.tool->OnSetCursor(&view, at);
    const Rect expected = c.marks ? Rect{1200, 1200, 2400, 2400}
                                  : Rect{kNoRulerMark, kNoRulerMark, kNoRulerMark, kNoRulerMark};
    EXPECT_EQ(Marks(), expected) << c.what;
  }
}

}  // namespace
}  // namespace penmoor
