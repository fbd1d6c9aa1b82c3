/*
 * Keeps the wording of the lessons in one table and draws a chosen entry as a one-page drawing.
 * LessonNumber hands out a reference into that table, and BuildLesson gives BuildDrawingPages a
 * callback that places the heading and the three steps, then a sample motif if the lesson names a
 * clip-art set. The set number links the two halves: the steps name a Motifry window in plain
 * text, while the motif comes from the number, so both must be changed together.
 */
#include "shell/lessons/lessons.h"

#include <stdexcept>
#include <vector>

#include "shell/lessons/clip_art_sets.h"
#include "shell/lessons/drawing_pages.h"
#include "shell/lessons/lesson_layout.h"
#include "shell/lessons/lesson_text.h"

namespace penmoor {
namespace {

// Lessons 2 to 6 use the sets kLessonClipArtSets names, in that order.
const std::vector<Lesson>& AllLessons() {
  // Built on the first call and kept until the program ends, so references into it stay valid. An
  // entry's position is its lesson number less one, and the last field is its clip-art set, with 0
  // for none.
  static const std::vector<Lesson> lessons = {
      {"Lesson 1 Pencil and Brush",
       "Pencil and Brush",
       {"Draw with the Pencil: press, move and let go. Penmoor smooths the stroke into curves as you draw.",
        "The Brush paints a filled stroke whose width follows the pen's pressure, or the width set in its "
        "option panel.",
        "Draw a few strokes of each below, then try Smooth and Straighten on the Tools menu."},
       0},
      {"Lesson 2 Filling Regions",
       "Filling regions",
       {"Strokes that cross make regions; the Paint Bucket fills the region you click.",
        "Open Motifry > Fish and drag a fish onto this page: its body and tail are regions of their own.",
        "Fill the fish's body with a new colour, then its tail."},
       kLessonClipArtSets[0]},
      {"Lesson 3 Selecting",
       "Selecting and moving",
       {"The Arrow tool selects what you click; Shift adds to the selection, a drag around things selects "
        "them all.",
        "Open Motifry > Night Sky and drag its stars and moon here.",
        "Select the stars together and move them; drag a handle to scale them."},
       kLessonClipArtSets[1]},
      {"Lesson 4 Arranging",
       "Arranging objects",
       {"Objects lie one in front of another. Move to Front and Move to Back on the Object menu change the "
        "order.",
        "Open Motifry > Ocean and drag the fish and the bubbles onto this page so they overlap.",
        "Bring a fish to the front, send another to the back, then Align them in a row."},
       kLessonClipArtSets[2]},
      {"Lesson 5 Black and White",
       "Colours, and black and white",
       {"Every clip-art window has a black-and-white button in its caption.",
        "Open Motifry > Party, press that button, and drag a balloon here: it arrives without its colours.",
        "Colour it yourself with the Paint Bucket and the colour palette."},
       kLessonClipArtSets[3]},
      {"Lesson 6 Groups",
       "Groups",
       {"Create Group on the Object menu makes the selected objects one; Break Apart takes a group apart.",
        "Open Motifry > Playground and drag its balls onto this page.",
        "Group the balls, move the group, then double-click it to edit one ball inside it."},
       kLessonClipArtSets[4]},
      {"Lesson 7 Pages and Printing",
       "Pages and printing",
       {"Add Page on the Format menu adds a page after this one; its tab turns to it.",
        "Rename Page names the page; Delete Page removes it after asking.",
        "Print Preview shows every page as it will print; Page Setup chooses the paper."},
       0},
  };
  return lessons;
}

}  // namespace

const Lesson& LessonNumber(int number) {
  // Numbers count from 1: 1 reads entry 0, 7 reads entry 6, and 0 or 8 throws. The check trusts
  // kLessonCount, so the table must hold at least that many entries or the index would run past
  // its end.
  if (number < 1 || number > kLessonCount) throw std::out_of_range("no lesson " + std::to_string(number));
  return AllLessons()[static_cast<size_t>(number - 1)];
}

void BuildLesson(CTabloDoc& doc, const Lesson& lesson) {
  // The layout constants are computed from these same bounds, so the page has to have them for the
  // column and centre to fit.
  doc.SetBounds(kNewDocumentBounds);
  // The heading serves twice, as the page's tab text and as the title drawn on it. The callback
  // holds the lesson by reference, so the lesson must outlive the build.
  BuildDrawingPages(doc, {{lesson.heading, [&](CPicShape& root) {
                             PlaceHeadingAndInstructions(root, lesson.heading,
                                                         {lesson.steps[0], lesson.steps[1], lesson.steps[2]});
                             // Lessons 1 and 7 stop here with text alone; 0 is not a set number to
                             // look up.
                             if (lesson.clipArtSet == 0) return;
                             // A taste of the set, so the page shows what to look for.
                             const ClipArtSet& set = ClipArtSetNumber(lesson.clipArtSet);
                             // A size of 1200 reaches about 1200 twips each way, so the motif
                             // takes up roughly y 8400 to 10800. The set must have at least one
                             // motif for front() to be valid.
                             PlaceMotif(root, set.motifs.front(), {kPageCentreX, 9600}, 1200);
                           }}});
}

}  // namespace penmoor
