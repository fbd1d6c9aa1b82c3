// The Magnifier in a drawing view: a click zooms in or out by two about
// the clicked point, Shift or Ctrl reversing the Enlarge or Reduce
// setting; nothing at the view's limits; a drag zooms to its rectangle.
#include <memory>
#include <vector>

#include "editing/tools/option_panel.h"
#include "editing/tools/tool_ids.h"
#include "tests/editing/toolbox/tool_view_fixture.h"

namespace penmoor {
namespace {

// The view tests set a known zoom, send a click or a drag through Stroke, and read the outcome
// from the view's matrices; the tool itself is asked only for its cursor. Zoom values are matrix
// scales, so they can be compared directly with multiples of GetUnitZoom(). Each case sets its own
// starting zoom, because the stroke before it may have changed the view. The last test has no
// view: it sends panel commands to a tool and looks at the controls in a fake frame's bar.
constexpr Qt::KeyboardModifiers kShiftCtrl = Qt::ShiftModifier | Qt::ControlModifier;

class MagnifierToolTest : public ToolViewTest {
 protected:
  void SetUp() override {
    ToolViewTest::SetUp();
    current = &tools.magnifier;
  }

  // The horizontal scale stands for the zoom.
  int32_t Scale() {
    Matrix m;
    view.GetViewMatrix(m);
    return m.a;
  }
  // The view at the zoom (a multiple of 100 %), centred on the point.
  void ZoomTo(int32_t scale, Point centre) { view.SetZoom(scale, &centre, 0); }
  int32_t CursorWith(Qt::KeyboardModifiers keys) { return CursorOf(tools.magnifier, {0, 0}, keys, host_); }
  QPoint ClientCentre() const { return view.ClientRect().center(); }

  tooltest::FakeHost host_;
};

TEST_F(MagnifierToolTest, AClickZoomsByTwoAboutThePointShiftOrCtrlReversingIt) {
  const int32_t unit = view.GetUnitZoom();
  const Point clicked{2200, 2600};
  struct Case {
    bool enlarge;
    Qt::KeyboardModifiers keys;
    bool zoomsIn;
  };
  // Shift and Ctrl held together reverse the setting once; they do not cancel each other.
  const Case cases[] = {
      {true, Qt::NoModifier, true},      {true, Qt::ShiftModifier, false},
      {true, Qt::ControlModifier, false}, {true, kShiftCtrl, false},
      {false, Qt::NoModifier, false},    {false, Qt::ShiftModifier, true},
      {false, Qt::ControlModifier, true}, {false, kShiftCtrl, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.enlarge ? "Enlarge" : "Reduce") << ", keys " << c.keys.toInt());
    tools.magnifier.SetEnlarge(c.enlarge);
    // Four times the unit leaves room for 8 and 2. The view starts centred 200 and 100 twips away
    // from the clicked point, about 53 and 27 pixels at this zoom, so the centre check fails if
    // the click does not move the view.
    ZoomTo(4 * unit, {2000, 2500});
    EXPECT_EQ(CursorWith(c.keys), c.zoomsIn ? kCursorEnlarge : kCursorReduce);
    Stroke({{clicked}}, PointerKind::Mouse, c.keys);
    EXPECT_EQ(Scale(), c.zoomsIn ? 8 * unit : 2 * unit);
    const QPoint shown = ClientOf(clicked);
    EXPECT_LE((shown - ClientCentre()).manhattanLength(), 2) << "the clicked point is the new centre";
  }
}

TEST_F(MagnifierToolTest, AtTheViewsLimitsTheClickDoesNothingAndTheCursorSaysSo) {
  const int32_t unit = view.GetUnitZoom();
  struct Case {
    const char* what;
    int32_t zoom;
    bool enlarge;
    int32_t limit;
    int32_t otherWay;  // the scale after a Shift-click
  };
  // The Shift-click goes away from the limit by the usual factor of two: 0x10000 is halved to
  // 0x8000, and the minimum is doubled.
  const Case cases[] = {
      {"zooming in at the cap of one pixel a twip", 0x10000, true, kZoomCapped, 0x8000},
      {"zooming out at the minimum scale", kMinZoom, false, kZoomAtMinimum, 2 * kMinZoom},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tools.magnifier.SetEnlarge(c.enlarge);
    ZoomTo(c.zoom, {2880, 2880});
    // Makes sure that the view really is at its limit; otherwise a click without effect would
    // prove nothing.
    ASSERT_EQ(view.ZoomLimit(), c.limit);
    EXPECT_EQ(CursorWith(Qt::NoModifier), kCursorNoZoom);
    Stroke({{{2880, 2880}}});
    EXPECT_EQ(Scale(), c.zoom);
    EXPECT_NE(CursorWith(Qt::ShiftModifier), kCursorNoZoom);
    Stroke({{{2880, 2880}}}, PointerKind::Mouse, Qt::ShiftModifier);
    EXPECT_EQ(Scale(), c.otherWay);
  }
  ZoomTo(unit, {2880, 2880});
}

// The drag's rectangle, when its diagonal is more than 16 pixels, fills
// the view as ZoomToRect fills it, whatever the setting and keys.
TEST_F(MagnifierToolTest, ADragZoomsToItsRectangleUnlessItIsTiny) {
  const int32_t unit = view.GetUnitZoom();
  const Point from{1500, 1500};
  struct Case {
    const char* what;
    Point to;  // 15 twips a pixel
    bool enlarge;
    Qt::KeyboardModifiers keys;
    bool zooms;
  };
  // The sides come from the distance to (1500, 1500): 1650 is 150 twips or 10 pixels away, a
  // diagonal of 14.1, and 1665 gives 11 pixels and 15.6, both under 16. The large drag is 1500 by
  // 900 twips, 100 by 60 pixels.
  const Case cases[] = {
      {"10 by 10 pixels: 14 across", {1650, 1650}, true, Qt::NoModifier, false},
      {"11 by 11 pixels: 15.6 across", {1665, 1665}, false, Qt::NoModifier, false},
      {"100 by 60 pixels, in Enlarge", {3000, 2400}, true, Qt::NoModifier, true},
      {"100 by 60 pixels, in Reduce with Shift", {3000, 2400}, false, Qt::ShiftModifier, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tools.magnifier.SetEnlarge(c.enlarge);
    ZoomTo(unit, {2880, 2880});
    Matrix expected;
    // For a tiny drag the expected view is the one it starts from.
    view.GetDocToClientMatrix(expected);
    if (c.zooms) {
      Rect r;
      Rect::FromPoints(from, c.to, r);
      // The view works out the expected matrix itself and is then put back to the starting zoom,
      // so that the drag begins from the same place as in the other cases.
      view.ZoomToRect(r, true);
      view.GetDocToClientMatrix(expected);
      ZoomTo(unit, {2880, 2880});
    }
    const Point mid{(from.x + c.to.x) / 2, (from.y + c.to.y) / 2};
    Stroke({{from}, {mid}, {c.to}}, PointerKind::Mouse, c.keys);
    Matrix shown;
    view.GetDocToClientMatrix(shown);
    EXPECT_EQ(shown, expected);
  }
}

TEST(MagnifierPanel, EnlargeAndReduceSetTheClickAndEveryPanelFollows) {
  tooltest::FakeHost host;
  tooltest::FakeFrame other;
  host.frames = {&other};
  CMagnifierTool magnifier;
  OptionPanel panel(&other.toolbar);
  magnifier.AttachPanel(panel, kMagnifierPanel);
  struct Case {
    uint32_t code;
    bool enlarges;
  };
  // Reduce comes first and Enlarge second, so the second command has to turn back what the first
  // one set.
  for (const Case c : {Case{120, false}, Case{119, true}}) {
    SCOPED_TRACE(c.code);
    magnifier.OnPanelCommand(c.code);
    EXPECT_EQ(magnifier.Enlarges(), c.enlarges);
    // The two controls act as a pair: one shows 1 while the other shows 0.
    EXPECT_EQ(other.toolbar.Control(magnifier, kCmdEnlarge).value, c.enlarges ? 1 : 0);
    EXPECT_EQ(other.toolbar.Control(magnifier, kCmdReduce).value, c.enlarges ? 0 : 1);
  }
}

}  // namespace
}  // namespace penmoor
