// The motifs' outlines, in tenths of the motif's size about its centre.
#include "shell/lessons/motifs.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "shell/lessons/lesson_canvas.h"
#include "shell/lessons/lesson_palette.h"

namespace penmoor {
namespace {

constexpr int16_t kOutlineTwips = 30;
constexpr uint32_t kHighlightColour = Rgb(0xFF, 0xFF, 0xFF);
constexpr uint32_t kEyeColour = Rgb(0x22, 0x22, 0x22);
constexpr uint32_t kFlowerHeartColour = Rgb(0xF5, 0xC5, 0x18);
constexpr uint32_t kTailColour = Rgb(0xE0, 0x6A, 0x2C);

// Places points given in tenths of size about centre.
class MotifFrame {
 public:
  MotifFrame(Point centre, int32_t size) : centre_(centre), size_(size) {}
  // Ten tenths make one size: with size 1200, X(9) lies 1080 twips right of the centre. Halves
  // round away from zero, so mirrored points stay mirrored.
  int32_t X(double tenths) const { return centre_.x + static_cast<int32_t>(std::lround(tenths * size_ / 10)); }
  int32_t Y(double tenths) const { return centre_.y + static_cast<int32_t>(std::lround(tenths * size_ / 10)); }
  StrokePoint On(double x, double y) const { return {X(x), Y(y)}; }
  StrokePoint Off(double x, double y) const { return Control(X(x), Y(y)); }
  Point At(double x, double y) const { return {X(x), Y(y)}; }
  Rect Box(double x, double y, double rx, double ry) const {
    Rect box;
    Rect::FromCoords(X(x - rx), Y(y - ry), X(x + rx), Y(y + ry), box);
    return box;
  }

 private:
  Point centre_;
  int32_t size_;
};

// A closed outline through n points on a circle of radius onRadius, each
// pair joined by one curve pulled towards controlRadius: beyond the
// points it bulges (petals, a cloud), within them it pinches (a star).
std::vector<StrokePoint> Rosette(const MotifFrame& f, int n, double onRadius, double controlRadius, double squash) {
  // Starts at the top, since y grows downward, and alternates points with controls half a step
  // further on. The pass with i == n repeats the first point to close the outline and adds no
  // control, so n = 5 gives 11 entries. Squash scales only the heights.
  std::vector<StrokePoint> points;
  const double step = 2 * std::numbers::pi / n;
  for (int i = 0; i <= n; ++i) {
    const double a = -std::numbers::pi / 2 + i * step;
    points.push_back(f.On(onRadius * std::cos(a), squash * onRadius * std::sin(a)));
    if (i == n) break;
    const double m = a + step / 2;
    points.push_back(f.Off(controlRadius * std::cos(m), squash * controlRadius * std::sin(m)));
  }
  return points;
}

void DrawBall(LessonCanvas& c, const MotifFrame& f, uint16_t line, uint32_t fill) {
  c.Ellipse(f.Box(0, 0, 9, 9), line);
  c.Ellipse(f.Box(-3.5, -3.5, 2, 1.5), 0);
  c.FillRegionAt(f.At(3, 3), c.SolidFill(fill));
  c.FillRegionAt(f.At(-3.5, -3.5), c.SolidFill(kHighlightColour));
}

void DrawLeaf(LessonCanvas& c, const MotifFrame& f, uint16_t line, uint32_t fill) {
  c.Stroke({f.On(-9, 6), f.Off(-8, -8), f.On(9, -6), f.Off(8, 8), f.On(-9, 6)}, line);
  // Filled before the vein is drawn, because the vein passes almost through (0, 0) and would put
  // an edge beside the fill point.
  c.FillRegionAt(f.At(0, 0), c.SolidFill(fill));
  // The vein, open at its ends inside the leaf, splits nothing.
  c.Stroke({f.On(-7, 4.5), f.Off(0, -1), f.On(6, -4)}, line);
}

void DrawHeart(LessonCanvas& c, const MotifFrame& f, uint16_t line, uint32_t fill) {
  // The paired controls imply the widest points: (-12, 0) and (-8, -10) meet at (-10, -5),
  // mirrored on the right. The fill point lies between the dip at (0, -4) and the tip at (0, 9).
  c.Stroke({f.On(0, 9), f.Off(-12, 0), f.Off(-8, -10), f.On(0, -4), f.Off(8, -10), f.Off(12, 0), f.On(0, 9)},
           line);
  c.FillRegionAt(f.At(0, 2), c.SolidFill(fill));
}

void DrawFish(LessonCanvas& c, const MotifFrame& f, uint16_t line, uint32_t fill) {
  // Body and tail touch only at (-5, 0), so they are separate regions with a fill each. The eye
  // lies wholly inside the body, and (1, 2) is clear of it.
  c.Stroke({f.On(-5, 0), f.Off(2, -9), f.On(10, 0), f.Off(2, 9), f.On(-5, 0)}, line);
  c.Stroke({f.On(-5, 0), f.On(-10, -5), f.Off(-8, 0), f.On(-10, 5), f.On(-5, 0)}, line);
  c.Ellipse(f.Box(5, -1.5, 1, 1), 0);
  c.FillRegionAt(f.At(1, 2), c.SolidFill(fill));
  c.FillRegionAt(f.At(-7, 0), c.SolidFill(kTailColour));
  c.FillRegionAt(f.At(5, -1.5), c.SolidFill(kEyeColour));
}

void DrawStar(LessonCanvas& c, const MotifFrame& f, uint16_t line, uint32_t fill) {
  // Controls at 2.5 between points at 9.5 pull the sides inward, leaving the centre well inside.
  c.Stroke(Rosette(f, 5, 9.5, 2.5, 1), line);
  c.FillRegionAt(f.At(0, 0), c.SolidFill(fill));
}

void DrawFlower(LessonCanvas& c, const MotifFrame& f, uint16_t line, uint32_t fill) {
  c.Stroke(Rosette(f, 6, 5, 11, 1), line);
  // The petals are one closed outline, so a single fill colours all six; this circle cuts out the
  // heart, which gets its own fill.
  c.Ellipse(f.Box(0, 0, 2.5, 2.5), line);
  // Inside the first petal, which bulges between the points at -90 and -30 degrees.
  c.FillRegionAt(f.At(3.5, -6), c.SolidFill(fill));
  c.FillRegionAt(f.At(0, 0), c.SolidFill(kFlowerHeartColour));
}

void DrawCloud(LessonCanvas& c, const MotifFrame& f, uint16_t line, uint32_t fill) {
  // A squash of 0.6 makes the cloud wider than it is tall.
  c.Stroke(Rosette(f, 8, 7, 10, 0.6), line);
  c.FillRegionAt(f.At(0, 0), c.SolidFill(fill));
}

void DrawBalloon(LessonCanvas& c, const MotifFrame& f, uint16_t line, uint32_t fill) {
  c.Stroke({f.On(0, 4), f.Off(-8, 2), f.Off(-7, -9), f.Off(7, -9), f.Off(8, 2), f.On(0, 4)}, line);
  c.FillRegionAt(f.At(0, -3), c.SolidFill(fill));
  // The string hangs from the knot at (0, 4) and stays below the balloon, so it closes no region
  // and needs no fill.
  c.Stroke({f.On(0, 4), f.Off(2, 6), f.Off(-2, 8), f.On(1, 10)}, line);
}

}  // namespace

void PlaceMotif(CPicShape& root, const Motif& motif, Point centre, int32_t size) {
  auto* shape = new CPicShape();
  // Inserted before drawing, so if a part throws, the shape is already under root. Its map takes
  // page coordinates directly, as nothing here moves the shape.
  root.InsertChild(shape, InsertWhere::kFrontmost);
  LessonCanvas canvas(*shape);
  const MotifFrame frame(centre, size);
  const uint16_t line = canvas.SolidLine(kOutlineTwips, kInkColour);
  // There is no default: a new kind needs a case here, or its shape would stay empty.
  switch (motif.kind) {
    case MotifKind::kBall: DrawBall(canvas, frame, line, motif.fill); break;
    case MotifKind::kLeaf: DrawLeaf(canvas, frame, line, motif.fill); break;
    case MotifKind::kHeart: DrawHeart(canvas, frame, line, motif.fill); break;
    case MotifKind::kFish: DrawFish(canvas, frame, line, motif.fill); break;
    case MotifKind::kStar: DrawStar(canvas, frame, line, motif.fill); break;
    case MotifKind::kFlower: DrawFlower(canvas, frame, line, motif.fill); break;
    case MotifKind::kCloud: DrawCloud(canvas, frame, line, motif.fill); break;
    case MotifKind::kBalloon: DrawBalloon(canvas, frame, line, motif.fill); break;
  }
}

}  // namespace penmoor
