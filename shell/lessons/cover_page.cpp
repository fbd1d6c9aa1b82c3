// The cover: the title, a sunset over the sea drawn in smooth strokes
// and one filled shape, and where to go next.
#include "shell/lessons/lesson_canvas.h"
#include "shell/lessons/lesson_layout.h"
#include "shell/lessons/lesson_palette.h"
#include "shell/lessons/lesson_text.h"
#include "shell/lessons/quick_start_pages.h"

namespace penmoor {
namespace {

// A wave across the page: six controls in a row, one smooth curve
// through the implied points on the line y.
void DrawWave(LessonCanvas& canvas, int32_t y, int32_t height, uint16_t line) {
  canvas.Stroke({{1800, y},
                 Control(2400, y - height),
                 Control(3600, y + height),
                 Control(4800, y - height),
                 Control(6000, y + height),
                 Control(7200, y - height),
                 Control(8400, y + height),
                 {9000, y}},
                line);
}

void DrawSunset(CPicShape& root) {
  LessonCanvas canvas(root);
  Rect sun;
  Rect::FromCoords(3900, 5400, 6900, 8400, sun);
  canvas.Ellipse(sun, canvas.SolidLine(40, kSunEdgeColour));
  canvas.FillRegionAt({kPageCentreX, 6900}, canvas.SolidFill(kSunColour));
  DrawWave(canvas, 9100, 240, canvas.SolidLine(80, kSeaColour));
  DrawWave(canvas, 9700, 180, canvas.SolidLine(60, kSeaColour));
  DrawWave(canvas, 10300, 120, canvas.SolidLine(40, kSeaColour));
}

}  // namespace

void DrawCoverPage(CPicShape& root) {
  PlaceText(root, "Quick Start", TitleStyle(), kColumnWidth, {kPageCentreX, 2160}, kAnchorCentre);
  PlaceText(root, "A five-minute tour of Penmoor", SubtitleStyle(), kColumnWidth, {kPageCentreX, 3840},
            kAnchorCentre);
  DrawSunset(root);
  PlaceText(root, "Turn the page with the page tabs below", FooterStyle(), kColumnWidth,
            {kPageCentreX, 12240}, kAnchorCentre);
}

}  // namespace penmoor
