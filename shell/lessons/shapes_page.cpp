// Shapes: crossing strokes split each other into regions, and the Paint
// Bucket fills one of them.
#include "shell/lessons/lesson_canvas.h"
#include "shell/lessons/lesson_layout.h"
#include "shell/lessons/lesson_palette.h"
#include "shell/lessons/lesson_text.h"
#include "shell/lessons/quick_start_pages.h"

namespace penmoor {

void DrawShapesPage(CPicShape& root) {
  PlaceHeadingAndInstructions(
      root, "Strokes make regions",
      {"Strokes that cross split each other where they meet, and every area they "
       "close off becomes a region of its own.",
       "Click a region with the Paint Bucket to fill it with the current colour: only "
       "that region changes.",
       "Regions can be selected, filled again or erased one at a time."});

  // Two rings overlapping about the page's centre line; the Paint Bucket
  // filled the lens they share.
  LessonCanvas canvas(root);
  const uint16_t line = canvas.SolidLine(50, kInkColour);
  Rect left;
  Rect right;
  Rect::FromCoords(2500, 7600, 6100, 11200, left);
  Rect::FromCoords(4700, 7600, 8300, 11200, right);
  canvas.Ellipse(left, line);
  canvas.Ellipse(right, line);
  canvas.FillRegionAt({kPageCentreX, 9400}, canvas.SolidFill(kRegionColour));

  PlaceCaption(root, "Two crossing strokes, and the region they share filled", {kPageCentreX, 11600},
               kColumnWidth);
}

}  // namespace penmoor
