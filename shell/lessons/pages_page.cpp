// Text and pages: the Text tool, and a sketch of a page with its tabs.
#include <string>

#include "shell/lessons/clip_art_sets.h"
#include "shell/lessons/lesson_canvas.h"
#include "shell/lessons/lesson_layout.h"
#include "shell/lessons/lesson_palette.h"
#include "shell/lessons/lesson_text.h"
#include "shell/lessons/quick_start_pages.h"

namespace penmoor {
namespace {

// The tabs end at 10900, which leaves 400 twips above the caption at 11300.
constexpr int32_t kSheetBottom = 10400;
constexpr int32_t kTabHeight = 500;
constexpr int32_t kTabSlant = 150;

// A tab hanging from the sheet's lower edge between x0 and x1, its name
// inside; the first tab is the page shown, so it is white like the sheet.
void DrawTab(CPicShape& root, LessonCanvas& canvas, int32_t x0, int32_t x1, const char* name, uint16_t line,
             uint16_t fill) {
  const int32_t bottom = kSheetBottom + kTabHeight;
  // The stroke is open at the top; the sheet's lower edge closes it, so the sheet must be drawn
  // first and must span x0 to x1. For 3000 to 4500 the lower corners are at 3150 and 4350, and the
  // fill lands at (3750, 10650).
  canvas.Stroke({{x0, kSheetBottom}, {x0 + kTabSlant, bottom}, {x1 - kTabSlant, bottom}, {x1, kSheetBottom}},
                line);
  canvas.FillRegionAt({(x0 + x1) / 2, kSheetBottom + kTabHeight / 2}, fill);
  PlaceText(root, name, LabelStyle(), x1 - x0, {(x0 + x1) / 2, kSheetBottom + 110}, kAnchorCentre);
}

void DrawSheetWithTabs(CPicShape& root) {
  LessonCanvas canvas(root);
  const uint16_t line = canvas.SolidLine(30, kInkColour);
  // Drawn into the page's own map, not a new shape, so the tabs drawn later can share this lower
  // edge.
  canvas.Stroke({{3000, 7400}, {7800, 7400}, {7800, kSheetBottom}, {3000, kSheetBottom}, {3000, 7400}}, line);
  const uint16_t paper = canvas.SolidFill(kPaperColour);
  canvas.FillRegionAt({kPageCentreX, 8000}, paper);
  // The wave's ends stop inside the sheet, so it divides nothing and the paper stays one region.
  canvas.Stroke({{3600, 9200}, Control(4200, 8200), Control(5400, 10000), Control(6600, 8200), {7200, 9200}},
                canvas.SolidLine(60, kSeaColour));
  const uint16_t tab = canvas.SolidFill(kTabColour);
  // Tabs are 1500 wide with gaps of 100. The last ends at 7700, inside the sheet's right edge at
  // 7800; a tab reaching past that edge would be left open and its fill would throw.
  DrawTab(root, canvas, 3000, 4500, "Cover", line, paper);
  DrawTab(root, canvas, 4600, 6100, "Drawing", line, tab);
  DrawTab(root, canvas, 6200, 7700, "Shapes", line, tab);
}

}  // namespace

void DrawPagesPage(CPicShape& root) {
  // The name comes from the set itself, so the sentence follows a renamed set. The string is a
  // local because the instructions take plain pointers, which must stay valid through the call
  // below.
  const std::string motifs = "Ready-made motifs wait on the Motifry menu: open Motifry > " +
                             ClipArtSetNumber(kQuickStartClipArtSet).name + " and drag one onto a page.";
  PlaceHeadingAndInstructions(root, "Text and pages",
                              {"The Text tool writes on the page: click where the text should start and "
                               "type. Every line of this lesson is text you can change.",
                               "A drawing can hold many pages, each with a tab below the drawing: click a "
                               "tab to turn to its page.",
                               "Add Page on the Format menu or on the page tabs' menu adds a page after this "
                               "one; Rename Page gives it a name.",
                               motifs.c_str()});
  // The sketch has a fixed place starting at y 7400, whatever height the instructions take, so
  // longer text could run into it.
  DrawSheetWithTabs(root);
  PlaceCaption(root, "A page and its tabs: the white tab is the page you are on", {kPageCentreX, 11300},
               kColumnWidth);
}

}  // namespace penmoor
