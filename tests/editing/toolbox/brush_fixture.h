// The Brush, Eraser, Paint Bucket and Faucet at work in a view: outlines
// drawn into the edited group as changes of the page, the faces' fills
// and the view's pixels read back at points in twips, and the checks
// every operation must pass (a sound map, one undo step).
#pragma once

#include <QImage>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/document/page_edit.h"
#include "model/planar/loops.h"
#include "model/planar/map_check.h"
#include "model/planar/styles.h"
#include "tests/editing/toolbox/tool_view_fixture.h"
#include "tests/support/planar_fixtures.h"

namespace penmoor {

inline constexpr uint32_t kRedPaint = 0xFF0000FF;
inline constexpr uint32_t kBluePaint = 0xFFFF0000;
inline constexpr uint32_t kRedPixel = 0xFF0000;
inline constexpr uint32_t kBluePixel = 0x0000FF;
inline constexpr int32_t kTwipsPerPixel = 15;  // at 100 % on a 96 dpi screen

class BrushViewTest : public ToolViewTest {
 protected:
  // A stroke with a black line and, given a colour, that fill on its
  // right (the inside of a clockwise outline), as its own change.
  void Draw(const std::string& stroke, uint32_t fillColour = 0) {
    ASSERT_TRUE(RunPageChange(Page(), kChangeEdit, [&] {
      PlanarMap& map = Group().map;
      const uint16_t fill = fillColour != 0 ? SolidFill(map, fillColour) : 0;
      RequireSuccess(AddStroke(map, stroke, {SolidLine(map, 20, 0xFF000000), 0, fill}));
    }));
    ExpectSound();
  }

  // The face under the point (twips), null when there is none.
  Loop* FaceAt(Point twips) {
    Loop* loop = FindLoopAtPoint(Group().map, MapPoint(twips.x, twips.y));
    return loop != nullptr && IsOuter(*loop) ? loop : nullptr;
  }

  // The colour of the fill under the point; 0 without a filled face.
  uint32_t FillColourAt(Point twips) {
    const Loop* face = FaceAt(twips);
    if (face == nullptr || (face->fill & kStyleIndexMask) == 0) return 0;
    FillStyle style;
    GetFillStyle(Group().map, face->fill & kStyleIndexMask, style);
    return style.colour;
  }

  int FilledFaceCount() {
    int count = 0;
    for (const Loop* loop : MapLoops(Group().map)) {
      if (IsOuter(*loop) && (loop->fill & kStyleIndexMask) != 0) ++count;
    }
    return count;
  }

  // The view's pixel at the point as the window shows it, 0xRRGGBB.
  uint32_t ShownAt(Point twips) {
    const QImage shown = view.grab(view.ClientRect()).toImage().convertToFormat(QImage::Format_RGB32);
    return shown.pixel(ClientOf(twips)) & 0xFFFFFF;
  }

  void ExpectSound() { EXPECT_EQ(CheckMapInvariants(Group().map), ""); }

  // The operation changes the drawing in one undo step: undo brings its
  // edges back as they were, redo as the operation left them.
  void ExpectOneUndoStep(const std::function<void()>& operation) {
    const std::vector<EdgeState> before = EdgeStates(Group().map);
    operation();
    ExpectSound();
    const std::vector<EdgeState> after = EdgeStates(Group().map);
    EXPECT_NE(after, before) << "the operation changed nothing";
    Page().Undo();
    EXPECT_EQ(EdgeStates(Group().map), before) << "after undo";
    ExpectSound();
    Page().Redo();
    EXPECT_EQ(EdgeStates(Group().map), after) << "after redo";
    ExpectSound();
  }

  // Points around a circle (twips), the first repeated at the end.
  static std::vector<StrokePoint> Circle(Point centre, int32_t radius, int steps) {
    std::vector<StrokePoint> points;
    for (int i = 0; i <= steps; ++i) {
      const double angle = 2 * 3.14159265358979 * i / steps;
      points.push_back({{centre.x + static_cast<int32_t>(radius * std::cos(angle)),
                         centre.y + static_cast<int32_t>(radius * std::sin(angle))}});
    }
    return points;
  }

  // A straight stroke in the given number of steps.
  static std::vector<StrokePoint> Line(Point from, Point to, int steps) {
    std::vector<StrokePoint> points;
    for (int i = 0; i <= steps; ++i) {
      points.push_back({{from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps}});
    }
    return points;
  }
};

}  // namespace penmoor
