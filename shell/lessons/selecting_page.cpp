// Selecting: a small drawing with the loop the Lasso draws round it.
#include "shell/lessons/lesson_canvas.h"
#include "shell/lessons/lesson_layout.h"
#include "shell/lessons/lesson_palette.h"
#include "shell/lessons/lesson_text.h"
#include "shell/lessons/quick_start_pages.h"

namespace penmoor {
namespace {

// Walls, a roof on them and a window, each a region of its own.
void DrawHouse(LessonCanvas& canvas) {
  const uint16_t line = canvas.SolidLine(50, kInkColour);
  // The last point repeats the first to close the outline, which gives the fill below an enclosed
  // area.
  canvas.Stroke({{3900, 8600}, {6900, 8600}, {6900, 10800}, {3900, 10800}, {3900, 8600}}, line);
  // Two sides only: the walls' top edge at y 8600 is the roof's base, and y grows downwards, so
  // 7400 is the peak.
  canvas.Stroke({{3900, 8600}, {kPageCentreX, 7400}, {6900, 8600}}, line);
  canvas.Stroke({{5800, 9100}, {6400, 9100}, {6400, 9700}, {5800, 9700}, {5800, 9100}}, line);
  // Filling follows all the strokes, since the regions exist only once lines enclose them. This
  // point is left of the window, which starts at x 5800, so it picks the wall around it.
  canvas.FillRegionAt({4800, 10000}, canvas.SolidFill(kWallColour));
  canvas.FillRegionAt({kPageCentreX, 8200}, canvas.SolidFill(kRoofColour));
  canvas.FillRegionAt({6100, 9400}, canvas.SolidFill(kPaperColour));
}

}  // namespace

void DrawSelectingPage(CPicShape& root) {
  PlaceHeadingAndInstructions(root, "Selecting and moving",
                              {"The Arrow selects: click a line, a region or a text to select it, then drag "
                               "to move it.",
                               "The Lasso selects whatever you draw round: drag a loop about the part you "
                               "want.",
                               "The Eraser rubs out the lines and fills it passes over."});

  LessonCanvas canvas(root);
  DrawHouse(canvas);
  Rect lasso;
  // The ellipse clears the house's corners too: from its centre (5400, 9200), the corner (3900,
  // 10800) gives (1500/2700)² + (1600/2400)², about 0.75, below 1.
  Rect::FromCoords(2700, 6800, 8100, 11600, lasso);
  canvas.Ellipse(lasso, canvas.DashedLine(30, kLassoColour, 120));

  PlaceCaption(root, "A house drawn with the Pencil, and the Lasso's loop round it", {kPageCentreX, 11900},
               kColumnWidth);
}

}  // namespace penmoor
