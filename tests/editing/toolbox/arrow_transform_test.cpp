// The transform handles dragged with the Arrow: scaling by a corner (one
// factor, flipping past the fixed point, never below the least size) or
// by a side, rotating with 15-degree stops and slanting, with snapping
// on and off.
#include <cmath>
#include <optional>

#include "model/geometry/units.h"
#include "tests/editing/toolbox/arrow_fixture.h"
#include "tests/support/assistant_fixtures.h"

namespace penmoor {
namespace {

// 1440 wide and 720 high, so the size that makes it square is well away from its starting width.
const std::string kWideRect = CounterclockwiseSquare(720, 720, 2160, 1440);

class ArrowTransformTest : public ArrowTest {
 protected:
  CPicShape* SelectedShape(const std::string& outline, uint8_t handles) {
    CPicShape* shape = AddShape(outline);
    Select(*shape);
    view.SetHandleMode(handles);
    return shape;
  }
  // Asks the view where a handle is at the moment, so that each press lands on it whatever shape
  // is selected.
  Point HandlePoint(uint16_t handle) const {
    Point p;
    Rect::HandlePoint(view.HandleRect(), handle, p);
    return p;
  }
  static double AngleOf(const CPicShape& shape) {
    // A turn puts its sine in b and its cosine in a at the same scale, so the scale cancels out in
    // the ratio.
    return std::atan2(shape.matrix.b, shape.matrix.a) * 180 / M_PI;
  }
};

struct ScaleCase {
  const char* what;
  uint16_t handle;
  Point to;
  Rect expected;
};

TEST_F(ArrowTransformTest, ScaleHandles) {
  // Least size: 4/100 inch at 100 %.
  const int32_t least = 4 * view.UnitsPerHundredth();
  // Handle 1 is the corner at (2160, 2160), with (720, 720) fixed. Dragged to (2880, 2520) the
  // factors are 2160/1440 = 1.5 and 1800/1440 = 1.25; the smaller gives 720 + 1800 = 2520 on both
  // axes. Dragged to (0, 0) the factor is -0.5, hence 0 to 720. The y of 1700 in the right side's
  // case must have no effect.
  const ScaleCase cases[] = {
      {"corner keeps proportions by the smaller factor", 1, {2880, 2520}, {720, 2520, 720, 2520}},
      {"corner past the fixed point flips", 1, {0, 0}, {0, 720, 0, 720}},
      {"corner onto the fixed point stops at the least size", 1, {730, 730}, {720, 720 + least, 720, 720 + least}},
      {"right side scales x only", 5, {2880, 1700}, {720, 2880, 720, 2160}},
      {"bottom side scales y only", 4, {1600, 2880}, {720, 2160, 720, 2880}},
  };
  for (const ScaleCase& c : cases) {
    CPicShape* shape = SelectedShape(kLeftSquare, kScaleHandles);
    const int steps = UndoSteps();
    Drag(HandlePoint(c.handle), c.to);
    const Rect bounds = BoundsOf(*shape);
    EXPECT_NEAR(bounds.xmin, c.expected.xmin, 1) << c.what;
    EXPECT_NEAR(bounds.xmax, c.expected.xmax, 1) << c.what;
    EXPECT_NEAR(bounds.ymin, c.expected.ymin, 1) << c.what;
    EXPECT_NEAR(bounds.ymax, c.expected.ymax, 1) << c.what;
    EXPECT_EQ(UndoSteps(), steps + 1) << c.what;
    // Removed so that the handles of the next case enclose only its own shape.
    Change([&] { shape->Delete(); });
  }
}

// Near the size that makes the selection square, a side snaps to it when
// snapping is on.
TEST_F(ArrowTransformTest, ASideSnapsToTheSquareSize) {
  struct Case {
    bool snapping;
    int32_t right;
  };
  // The right side is dragged to 1485. At 1440 the shape would be 720 by 720, and that is 45 twips
  // or three pixels away, near enough to snap.
  for (const Case c : {Case{true, 1440}, Case{false, 1485}}) {
    // Lives for one pass of the loop, so snapping is on only in the case that asks for it.
    std::optional<NormalAssistant> assistant;
    if (c.snapping) assistant.emplace();
    CPicShape* shape = SelectedShape(kWideRect, kScaleHandles);
    Drag(HandlePoint(5), {1485, 1080});
    EXPECT_NEAR(BoundsOf(*shape).xmax, c.right, 1) << (c.snapping ? "snapping" : "free");
    Change([&] { shape->Delete(); });
  }
}

TEST_F(ArrowTransformTest, RotationStopsAtFifteenDegreesWhenSnapping) {
  struct Case {
    bool snapping;
    double angle;
  };
  // 30 is the multiple of 15 nearest to the 32 degrees turned.
  for (const Case c : {Case{true, 30}, Case{false, 32}}) {
    std::optional<NormalAssistant> assistant;
    if (c.snapping) assistant.emplace();
    CPicShape* shape = SelectedShape(kLeftSquare, kRotateHandles);
    // The corner at 45 degrees from the centre, turned on by 32 degrees.
    const double radius = 1800;
    const double to = (45 + 32) * M_PI / 180;
    // The radius of 1800 is longer than the corner's distance from the centre, about 1018, which
    // shows that only the direction of the pointer counts. Rounding to whole twips shifts the
    // angle by about 0.02 degrees, inside the tolerance of 0.05.
    Drag(HandlePoint(1), {1440 + int32_t(std::lround(radius * std::cos(to))),
                          1440 + int32_t(std::lround(radius * std::sin(to)))});
    EXPECT_NEAR(AngleOf(*shape), c.angle, 0.05) << (c.snapping ? "snapping" : "free");
    Change([&] { shape->Delete(); });
  }
}

TEST_F(ArrowTransformTest, SideHandlesInRotateModeSlant) {
  struct Case {
    const char* what;
    uint16_t handle;
    Point by;
    int32_t b;
    int32_t c;
  };
  // 360 over the full side of 1440 is a quarter, 0x4000 in 16.16 fixed point, so the slant is
  // measured from the opposite side and not from the centre. Dragged by 3000 the ratio would be
  // about 2.08; it is held at 0xFB00, about 0.98 or 44.4 degrees.
  const Case cases[] = {
      {"right side down: y follows x", 5, {0, 360}, 0x4000, 0},
      {"bottom side right: x follows y", 4, {360, 0}, 0, 0x4000},
      {"far down: held short of 45 degrees", 5, {0, 3000}, 0xFB00, 0},
  };
  for (const Case& c : cases) {
    CPicShape* shape = SelectedShape(kLeftSquare, kRotateHandles);
    const Point from = HandlePoint(c.handle);
    Drag(from, from + c.by);
    EXPECT_NEAR(shape->matrix.b, c.b, 2) << c.what;
    EXPECT_NEAR(shape->matrix.c, c.c, 2) << c.what;
    // An unchanged a tells a slant from a rotation, which would shrink it.
    EXPECT_EQ(shape->matrix.a, kFixedOne) << c.what;
    Change([&] { shape->Delete(); });
  }
}

}  // namespace
}  // namespace penmoor
