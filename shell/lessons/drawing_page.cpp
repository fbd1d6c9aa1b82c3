// Drawing: what the Pencil and the Brush leave on the page.
#include "shell/lessons/lesson_canvas.h"
#include "shell/lessons/lesson_layout.h"
#include "shell/lessons/lesson_palette.h"
#include "shell/lessons/lesson_text.h"
#include "shell/lessons/quick_start_pages.h"

namespace penmoor {

void DrawDrawingPage(CPicShape& root) {
  PlaceHeadingAndInstructions(root, "The Pencil and the Brush",
                              {"The Pencil draws lines. Draw each stroke in one movement: when you let go, "
                               "it becomes smooth curves.",
                               "The Brush paints filled strokes. With a pen tablet, pressing harder paints a "
                               "wider stroke.",
                               "Choose the colour and the width in the tool's options before you draw."});

  LessonCanvas canvas(root);
  // A pencil stroke: a curl that the curves follow without corners.
  canvas.Stroke({{1500, 10000}, Control(1900, 7800), Control(2900, 11000), Control(3900, 7800), {4700, 9400}},
                canvas.SolidLine(60, kInkColour));
  // A brush stroke: an unlined outline, wide in the middle where the pen
  // pressed hardest, filled inside.
  canvas.Stroke({{6000, 10000}, Control(7500, 7900), {9400, 8300}, Control(8100, 9900), {6000, 10000}}, 0);
  canvas.FillRegionAt({7750, 9275}, canvas.SolidFill(kLeafColour));

  PlaceCaption(root, "A Pencil stroke", {3100, 11200}, 3600);
  PlaceCaption(root, "A Brush stroke", {7700, 11200}, 3600);
}

}  // namespace penmoor
